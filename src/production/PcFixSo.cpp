/*
 * Exposes the two bounds between which MiniGameManager draws how many visits the PC survives.
 */
#include "production/PcFixSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void PcFixSo::Reflect(engine::Reflector<PcFixSo>& r) {
    r.Field("pcFixMaxNumber", &PcFixSo::pcFixMaxNumber).Field("pcFixMinNumber", &PcFixSo::pcFixMinNumber);
}

void PcFixSo::Validate(engine::LoadContext& context) const {
    (void)context;
}
