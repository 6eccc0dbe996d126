#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/View.h"

// The street's tutorial views: the shop's and the street's welcome.
class OutdoorTutorialReferences : public engine::Component {
public:
    engine::Ref<engine::View> shopTutorialView;
    engine::Ref<engine::View> outdoorTutorialView;

    static void Reflect(engine::Reflector<OutdoorTutorialReferences>& r);
};
