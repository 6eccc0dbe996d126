#include "core/PcFixSo.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void PcFixSo::Reflect(engine::Reflector<PcFixSo>& r) {
    r.Field("pcFixMaxNumber", &PcFixSo::pcFixMaxNumber).Field("pcFixMinNumber", &PcFixSo::pcFixMinNumber);
}

void PcFixSo::Validate(engine::LoadContext& context) const {
    // A threshold of 0 reads as "not drawn yet" and breaks the PC at the next visit; the lower bound
    // keeps a drawn one real, so coming back from a repair never breaks the PC again at once.
    if (pcFixMinNumber < 1) {
        context.Error("pcFixMinNumber must be at least 1, not " + std::to_string(pcFixMinNumber));
    }
    if (pcFixMaxNumber <= pcFixMinNumber) {
        context.Error("pcFixMaxNumber (" + std::to_string(pcFixMaxNumber) +
                      ") must be above pcFixMinNumber (" + std::to_string(pcFixMinNumber) +
                      "): the threshold is drawn below the maximum");
    }
}
