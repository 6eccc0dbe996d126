#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The publish panel's widgets: the bar the publish button fills, and the quality with its breakdown.
class PublishUiReference : public engine::Component {
public:
    engine::Ref<engine::View> publishView;
    engine::Ref<engine::Image> filImage;
    engine::Ref<engine::Text> percentageText;
    engine::Ref<engine::Button> publishButton;
    engine::Ref<engine::Text> videoQualityText;
    engine::Ref<engine::Text> foodText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> happinessText;
    engine::Ref<engine::Text> pcText;

    static void Reflect(engine::Reflector<PublishUiReference>& r);
};
