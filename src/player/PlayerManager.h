#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "player/PlayerMovementManager.h"

class PlayerAnimationManager;

// The character's activity state: free walking, or one of the four furniture activities. Sits on
// the character's root beside its movement and its pose changes.
class PlayerManager : public engine::Component {
public:
    bool isSleepingState = false;
    bool isPlayingState = false;
    bool isSittings = false;
    bool isEating = false;
    engine::Ref<PlayerMovementManager> playerMovementManager;
    engine::Ref<PlayerAnimationManager> playerAnimationManager;
    // The character lay down in the bed, or began playing at the arcade machine: the activity's
    // refill starts.
    engine::Action SleepStartedAction;
    engine::Action PlayStartedAction;
    // The character walks again, every flag cleared and the pose returned: the furniture icons show.
    engine::Action FollowStateAction;

    static void Reflect(engine::Reflector<PlayerManager>&) {}

    void StartPlayerSleepState();
    void StartPlayerSittingState();
    void StartArcadePlayState();
    void StartEatingState();
    // Back to walking: the follow camera, movement on, every flag cleared, the pose returned and
    // every furniture icon shown again.
    void ActiveFollowState();

protected:
    void Awake() override;

private:
    // Both companions were found at creation (reported there when not).
    bool HasParts() const;
};
