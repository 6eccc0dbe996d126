/*
 * Reflects the exit button, the game-over view and the OK button as required fields, which
 * PcFixUiManager reaches through the scene's registry.
 */
#include "pcrepair/PcFixUiReference.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/View.h"

void PcFixUiReference::Reflect(engine::Reflector<PcFixUiReference>& r) {
    r.Field("gameExitButton", &PcFixUiReference::gameExitButton)
        .Required()
        .Field("gameOverView", &PcFixUiReference::gameOverView)
        .Required()
        .Field("gameOverOkButton", &PcFixUiReference::gameOverOkButton)
        .Required();
}
