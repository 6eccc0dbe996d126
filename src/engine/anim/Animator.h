#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

class GameObject;

// Where a state puts one bone: a child transform named by its path below the animator's object.
struct BonePose {
    std::string bone;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // local; authored as Euler degrees
    bool hasPosition = false;
    glm::vec3 position{0.0f};  // local, used when hasPosition

    static void Reflect(Reflector<BonePose>& r);
};

// A looping swing on top of a bone's pose (legs and arms while walking): a rotation of
// `amplitude` x sin(2 pi (frequency x t + phase)) Euler degrees, t being the time in the state.
struct BoneSwing {
    std::string bone;
    glm::vec3 amplitude{0.0f};
    float frequency = 1.0f;  // cycles per second
    float phase = 0.0f;      // fraction of a cycle

    static void Reflect(Reflector<BoneSwing>& r);
};

// A procedural pose. Bones the state does not name go back to where they stood when the animator
// started. With `exitTime` above 0 the state moves on to `exitTo` after that many seconds (a short
// gesture returning to idle).
struct AnimatorState {
    std::string name;
    std::vector<BonePose> bones;
    std::vector<BoneSwing> swings;
    float exitTime = 0.0f;
    std::string exitTo;

    static void Reflect(Reflector<AnimatorState>& r);
};

// A way into state `to`, from state `from` (empty: from any state). It needs `trigger` fired (when
// named) and the bool parameter `boolName` equal to `boolValue` (when named). `duration` below 0
// takes the animator's `blendTime`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    float duration = -1.0f;

    static void Reflect(Reflector<AnimatorTransition>& r);
};

// Drives the character's child transforms through authored states from named trigger and bool
// parameters, blending each change over a short time of scaled game time. Evaluated in LateUpdate,
// so parameters set during the frame's updates show in the same frame.
//
// Triggers are taken in the order they were fired, each by the first transition (in authored order)
// that it satisfies from the current state; a trigger no transition takes is dropped at that
// evaluation, so a stale trigger never fires a transition long after it was meant. Bool transitions
// are then checked, one step per frame.
class Animator : public Component {
public:
    std::string defaultState;  // empty: the first state
    float blendTime = 0.15f;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    static void Reflect(Reflector<Animator>& r);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    // False for a bool never set.
    bool GetBool(const std::string& name) const;

    // Empty before the first evaluation or with no states.
    std::string CurrentStateName() const;
    bool IsInTransition() const { return _blendDuration > 0.0f && _blendElapsed < _blendDuration; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct RigBone {
        std::string path;
        Ref<GameObject> object;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 fromPosition{0.0f};
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Prepare();
    int FindState(const std::string& name) const;
    bool Allows(const AnimatorTransition& transition) const;
    void Enter(int state, float duration);
    void TakeTransitions();
    void ApplyPose();
    void CheckParameter(const std::string& name);

    bool _prepared = false;
    int _current = -1;
    float _stateTime = 0.0f;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    std::vector<RigBone> _rig;
    std::map<std::string, bool> _bools;
    std::vector<std::string> _triggers;
    std::set<std::string> _warnedParameters;
};

}  // namespace engine
