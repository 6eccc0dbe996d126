/*
 * Publishes a scene's HUD through RegisterHud when the component starts, and binds its widget
 * references to data names. None of them is marked Required, so the code that writes counters or
 * flies icons tests the reference it needs and skips its work when that is empty.
 */
#include "core/StatsUiReferences.h"

#include "core/Hud.h"
#include "engine/data/FieldCodec.h"

void StatsUiReferences::Start() {
    RegisterHud(*this);
}

void StatsUiReferences::Reflect(engine::Reflector<StatsUiReferences>& r) {
    r.Field("coinView", &StatsUiReferences::coinView)
        .Field("characterView", &StatsUiReferences::characterView)
        .Field("coinText", &StatsUiReferences::coinText)
        .Field("youtubeText", &StatsUiReferences::youtubeText)
        .Field("foodFillImage", &StatsUiReferences::foodFillImage)
        .Field("energyFillImage", &StatsUiReferences::energyFillImage)
        .Field("happinessFillImage", &StatsUiReferences::happinessFillImage)
        .Field("currencyEffectParent", &StatsUiReferences::currencyEffectParent)
        .Field("youtubeRectTransform", &StatsUiReferences::youtubeRectTransform)
        .Field("coinRectTransform", &StatsUiReferences::coinRectTransform);
}
