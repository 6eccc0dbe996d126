#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/physics/CharacterController.h"

// The parts of the character that others move or animate; sits on the character's root.
class PlayerReferences : public engine::Component {
public:
    // Turned towards the direction of travel.
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::CharacterController> characterController;
    // The visible model, a child of the root; activities move it away and back.
    engine::Ref<engine::GameObject> characterModel;
    engine::Ref<engine::GameObject> headPhoneParent;

    static void Reflect(engine::Reflector<PlayerReferences>& r);
};
