/*
 * Exposes the repair scene's widget references to reflection; none is marked required, so
 * PcFixUiManager tests them before use.
 */
#include "pcrepair/PcFixUiReference.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/View.h"

void PcFixUiReference::Reflect(engine::Reflector<PcFixUiReference>& r) {
    r.Field("gameExitButton", &PcFixUiReference::gameExitButton)
        .Field("gameOverView", &PcFixUiReference::gameOverView)
        .Field("gameOverOkButton", &PcFixUiReference::gameOverOkButton);
}
