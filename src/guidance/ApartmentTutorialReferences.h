#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/View.h"

// The apartment's tutorial views: one for each mini-game, the welcome, and one for each usable piece.
class ApartmentTutorialReferences : public engine::Component {
public:
    engine::Ref<engine::View> recordMiniGame;
    engine::Ref<engine::View> editMiniGame;
    engine::Ref<engine::View> commentMiniGame;
    engine::Ref<engine::View> apartmentView;
    engine::Ref<engine::View> bedView;
    engine::Ref<engine::View> fridgeView;
    engine::Ref<engine::View> arcadeView;

    static void Reflect(engine::Reflector<ApartmentTutorialReferences>& r);
};
