/*
 * Makes a scene's HUD widgets reachable for the rest of the game. Loading fills the references by
 * field name, and the first frame then hands the whole component to RegisterHud, from where the
 * currency code fetches it through Hud().
 */
#include "core/StatsUiReferences.h"

#include "core/Hud.h"
#include "engine/data/FieldCodec.h"

void StatsUiReferences::Start() {
    // Passes the component itself and not copies of its references, so a reader of the HUD sees
    // the widgets as they are at that moment.
    RegisterHud(*this);
}

void StatsUiReferences::Reflect(engine::Reflector<StatsUiReferences>& r) {
    // The counters, bars and effects read these without checking: a HUD is whole or it does not load.
    r.Field("coinView", &StatsUiReferences::coinView)
        .Required()
        .Field("characterView", &StatsUiReferences::characterView)
        .Required()
        .Field("coinText", &StatsUiReferences::coinText)
        .Required()
        .Field("youtubeText", &StatsUiReferences::youtubeText)
        .Required()
        .Field("foodFillImage", &StatsUiReferences::foodFillImage)
        .Required()
        .Field("energyFillImage", &StatsUiReferences::energyFillImage)
        .Required()
        .Field("happinessFillImage", &StatsUiReferences::happinessFillImage)
        .Required()
        .Field("currencyEffectParent", &StatsUiReferences::currencyEffectParent)
        .Required()
        .Field("youtubeRectTransform", &StatsUiReferences::youtubeRectTransform)
        .Required()
        .Field("coinRectTransform", &StatsUiReferences::coinRectTransform)
        .Required();
}
