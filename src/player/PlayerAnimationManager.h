#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/BubbleType.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"

class PlayerReferences;
class ReferenceManager;

// Places the character's model at a furniture piece for an activity, plays the matching animation,
// and puts the model back on the root when the character walks again. Also plays the short mood
// gestures of the recording game.
class PlayerAnimationManager : public engine::Component {
public:
    // World poses of the model at each piece: positions, and rotations as Euler degrees.
    glm::vec3 sleepTargetPosition{0.0f};
    glm::vec3 sleepTargetRotation{0.0f};
    glm::vec3 sitTargetPosition{0.0f};
    glm::vec3 sitTargetRotation{0.0f};
    glm::vec3 playTargetPosition{0.0f};
    glm::vec3 playTargetRotation{0.0f};
    glm::vec3 eatTargetPosition{0.0f};
    glm::vec3 eatTargetRotation{0.0f};
    glm::vec3 lastPlayerPosition{0.0f};
    glm::vec3 lastPlayerRotaton{0.0f};
    // The model took the desk's pose, or came back onto the root: the headphones go on and off.
    engine::Action SitPoseAction;
    engine::Action FollowPoseAction;

    static constexpr float kPoseDuration = 0.2f;

    static void Reflect(engine::Reflector<PlayerAnimationManager>& r);

    void StartSleepState();
    void StartSitState();
    void StartPlayState();
    void StartEatState();
    void ActiveFollowState();
    void ShowFellingAnimation(BubbleType bubbleType);
    // "happy 1"/"happy 2" for a good bubble, "sad 1"/"sad 2" otherwise, by a draw from 0 to 1.
    std::string GetFellingName(BubbleType bubbleType);
    // The same with the draw given.
    static std::string GetFellingName(BubbleType bubbleType, float draw);

protected:
    void Start() override;

private:
    // The character's parts, through the apartment's registry; null in the street, which has none.
    PlayerReferences* Parts() const;
    // Steps 1 to 5 of every pose change; `trigger` empty fires none.
    void ChangePose(glm::vec3 targetPosition, glm::vec3 targetRotation, const std::string& trigger);
    void StopPoseTweens();

    engine::Ref<ReferenceManager> _referenceManager;
    engine::Tween _modelMove;
    engine::Tween _modelTurn;
    engine::Tween _rootMove;
    engine::Tween _rootTurn;
};
