#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "player/PlayerMovementManager.h"

// The character's activity state: free walking, or one of the four furniture activities. Sits on
// the character's root beside its movement.
class PlayerManager : public engine::Component {
public:
    bool isSleepingState = false;
    bool isPlayingState = false;
    bool isSittings = false;
    bool isEating = false;
    engine::Ref<PlayerMovementManager> playerMovementManager;

    static void Reflect(engine::Reflector<PlayerManager>&) {}

protected:
    void Awake() override;
};
