#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The HUD of a scene: counters, need bars and the anchors of the currency effects. Registers itself
// with the ledger on its first frame, so the ledger always points at the HUD loaded last.
class StatsUiReferences : public engine::Component {
public:
    engine::Ref<engine::View> coinView;
    engine::Ref<engine::View> characterView;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> youtubeText;
    engine::Ref<engine::Image> foodFillImage;
    engine::Ref<engine::Image> energyFillImage;
    engine::Ref<engine::Image> happinessFillImage;
    engine::Ref<engine::RectTransform> currencyEffectParent;
    engine::Ref<engine::RectTransform> youtubeRectTransform;
    engine::Ref<engine::RectTransform> coinRectTransform;

    static void Reflect(engine::Reflector<StatsUiReferences>& r);

protected:
    void Start() override;
};
