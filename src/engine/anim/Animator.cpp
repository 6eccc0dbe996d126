/*
 * Drives the posing of child bones, turning fired triggers, bools and elapsed time into a current
 * state and then into local positions and rotations. LateUpdate is the per-frame path: it advances
 * the clocks, lets TakeTransitions and the timed exit change the state, then has ApplyPose write
 * the bones. Changes of state go through Enter, which records where the bones stand so that
 * ApplyPose can blend from there. Prepare has to run first, because it collects the bones and
 * their rest pose before anything has moved them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    CheckParameter(name);
    // Firing the same trigger twice before an evaluation counts once and keeps its first place in
    // the queue.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) {
        _triggers.push_back(name);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(_triggers, name);
}

void Animator::SetBool(const std::string& name, bool value) {
    CheckParameter(name);
    _bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

std::string Animator::CurrentStateName() const {
    return _current >= 0 && _current < static_cast<int>(states.size())
               ? states[static_cast<size_t>(_current)].name
               : std::string();
}

void Animator::CheckParameter(const std::string& name) {
    // Only names that were warned about are remembered, so a misspelt parameter set every frame
    // logs a single warning.
    if (transitions.empty() || _warnedParameters.count(name) != 0) {
        return;
    }
    const bool used = std::any_of(transitions.begin(), transitions.end(), [&](const AnimatorTransition& t) {
        return t.trigger == name || t.boolName == name;
    });
    if (!used) {
        _warnedParameters.insert(name);
        Log::Warning("Animator on '" + gameObject().Path() + "': no transition uses the parameter '" + name +
                     "'");
    }
}

// Returns the index of the first state with this name, so a later duplicate can't be reached by
// name; -1 means none.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Start() {
    Prepare();
}

void Animator::Prepare() {
    if (_prepared) {
        return;
    }
    // Set before the work, so a missing bone is reported once and not looked up again. Bones or
    // states added afterwards get no rig entry.
    _prepared = true;
    const std::string where = "Animator on '" + gameObject().Path() + "'";
    auto addBone = [&](const std::string& path) {
        // A bone named by several states gets one entry, and so one rest pose and one blend start.
        if (std::any_of(_rig.begin(), _rig.end(), [&](const RigBone& b) { return b.path == path; })) {
            return;
        }
        Transform* bone = transform().Find(path);
        if (bone == nullptr) {
            Log::Warning(where + ": no bone at '" + path + "'");
            return;
        }
        RigBone entry;
        entry.path = path;
        entry.object = &bone->gameObject();
        entry.restPosition = bone->localPosition;
        entry.restRotation = bone->localRotation;
        _rig.push_back(entry);
    };
    for (const AnimatorState& state : states) {
        for (const BonePose& pose : state.bones) {
            addBone(pose.bone);
        }
        for (const BoneSwing& swing : state.swings) {
            addBone(swing.bone);
        }
        if (!state.exitTo.empty() && FindState(state.exitTo) < 0) {
            Log::Error(where + ": state '" + state.name + "' exits to unknown state '" + state.exitTo + "'");
        }
    }
    for (const AnimatorTransition& t : transitions) {
        if (FindState(t.to) < 0) {
            Log::Error(where + ": a transition goes to unknown state '" + t.to + "'");
        } else if (t.trigger.empty() && t.boolName.empty() && t.from.empty()) {
            Log::Error(where + ": the transition to '" + t.to + "' has no condition and is ignored");
        }
    }
    if (states.empty()) {
        return;
    }
    int first = defaultState.empty() ? 0 : FindState(defaultState);
    if (first < 0) {
        Log::Error(where + ": unknown default state '" + defaultState + "'");
        first = 0;
    }
    // Enter comes after the rig is filled because it snapshots every bone in it. A duration of 0
    // makes the first pose apply at full weight.
    Enter(first, 0.0f);
}

bool Animator::Allows(const AnimatorTransition& t) const {
    // A transition with only `from` set passes this test, so it is taken without any condition
    // once that state is current.
    if (FindState(t.to) < 0 || (t.trigger.empty() && t.boolName.empty() && t.from.empty())) {
        return false;
    }
    if (!t.from.empty() && t.from != CurrentStateName()) {
        return false;
    }
    // A bool never set reads as false, so a transition wanting `boolValue` false holds from the
    // start.
    return t.boolName.empty() || GetBool(t.boolName) == t.boolValue;
}

// Snapshots the bones as they stand now, even halfway through another blend, so an interrupted
// change continues without a jump.
void Animator::Enter(int state, float duration) {
    for (RigBone& bone : _rig) {
        if (GameObject* object = bone.object.Get()) {
            bone.fromPosition = object->transform().localPosition;
            bone.fromRotation = object->transform().localRotation;
        }
    }
    _current = state;
    _stateTime = 0.0f;
    _blendElapsed = 0.0f;
    _blendDuration = std::max(0.0f, duration);
}

void Animator::TakeTransitions() {
    // The queue is emptied up front, so triggers nobody takes are gone too. Allows reads the
    // current state, so when the first trigger moves A to B, the second is tested from B.
    const std::vector<std::string> fired = std::move(_triggers);
    _triggers.clear();
    for (const std::string& trigger : fired) {
        for (const AnimatorTransition& t : transitions) {
            if (t.trigger == trigger && Allows(t)) {
                Enter(FindState(t.to), t.duration < 0.0f ? blendTime : t.duration);
                break;
            }
        }
    }
    // Runs from whatever state the triggers left. With conditions met for A to B and B to C,
    // reaching C takes two frames.
    for (const AnimatorTransition& t : transitions) {
        // A bool that holds keeps holding; re-entering the state every frame would freeze it.
        if (t.trigger.empty() && Allows(t) && FindState(t.to) != _current) {
            Enter(FindState(t.to), t.duration < 0.0f ? blendTime : t.duration);
            break;
        }
    }
}

void Animator::LateUpdate() {
    Prepare();
    if (_current < 0) {
        _triggers.clear();
        return;
    }
    const float dt = gameObject().world().time().deltaTime;
    // Clocks advance before transitions are taken, so a state entered in this frame is posed at
    // time 0, and a blended one starts at weight 0.
    _stateTime += dt;
    _blendElapsed += dt;
    TakeTransitions();
    const AnimatorState& state = states[static_cast<size_t>(_current)];
    // A transition taken just above has reset the state time to 0, so it can't be followed by a
    // timed exit in the same frame. An unknown `exitTo` leaves the state running.
    if (state.exitTime > 0.0f && _stateTime >= state.exitTime) {
        if (const int next = FindState(state.exitTo); next >= 0) {
            Enter(next, blendTime);
        }
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState& state = states[static_cast<size_t>(_current)];
    float weight = 1.0f;
    if (_blendDuration > 0.0f && _blendElapsed < _blendDuration) {
        const float t = _blendElapsed / _blendDuration;
        // Smoothstep eases both ends of the blend: 0.05 s into a 0.2 s blend, t is 0.25 and the
        // weight 0.0625 x 2.5, about 0.156.
        weight = t * t * (3.0f - 2.0f * t);
    }
    for (RigBone& bone : _rig) {
        GameObject* object = bone.object.Get();
        if (object == nullptr) {
            continue;
        }
        // Starting from rest is what brings back bones this state doesn't name. If a state names a
        // bone twice, the later pose's rotation wins, while swings add up.
        glm::vec3 position = bone.restPosition;
        glm::quat rotation = bone.restRotation;
        for (const BonePose& pose : state.bones) {
            if (pose.bone == bone.path) {
                rotation = pose.rotation;
                if (pose.hasPosition) {
                    position = pose.position;
                }
            }
        }
        for (const BoneSwing& swing : state.swings) {
            if (swing.bone == bone.path) {
                // With frequency 2 and phase 0.25 the wave starts at sin(pi/2) = 1 and crosses 0
                // after 0.125 s.
                const float wave =
                    std::sin(2.0f * std::numbers::pi_v<float> * (swing.frequency * _stateTime + swing.phase));
                // Multiplying on the right turns the bone about its own posed axes, not its
                // parent's.
                rotation = rotation * Transform::QuaternionFromEuler(swing.amplitude * wave);
            }
        }
        Transform& t = object->transform();
        // Blends from the fixed snapshot, not last frame's result, so the weight alone sets the
        // progress. Other code's changes to these two values are overwritten here.
        t.localPosition = glm::mix(bone.fromPosition, position, weight);
        t.localRotation = glm::slerp(bone.fromRotation, rotation, weight);
    }
}

void BonePose::Reflect(Reflector<BonePose>& r) {
    r.Field("bone", &BonePose::bone)
        .Field("rotation", &BonePose::rotation)
        .Field("hasPosition", &BonePose::hasPosition)
        .Field("position", &BonePose::position);
}

void BoneSwing::Reflect(Reflector<BoneSwing>& r) {
    r.Field("bone", &BoneSwing::bone)
        .Field("amplitude", &BoneSwing::amplitude)
        .Field("frequency", &BoneSwing::frequency)
        .Field("phase", &BoneSwing::phase);
}

void AnimatorState::Reflect(Reflector<AnimatorState>& r) {
    r.Field("name", &AnimatorState::name)
        .Field("bones", &AnimatorState::bones)
        .Field("swings", &AnimatorState::swings)
        .Field("exitTime", &AnimatorState::exitTime)
        .Field("exitTo", &AnimatorState::exitTo);
}

void AnimatorTransition::Reflect(Reflector<AnimatorTransition>& r) {
    r.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("boolName", &AnimatorTransition::boolName)
        .Field("boolValue", &AnimatorTransition::boolValue)
        .Field("duration", &AnimatorTransition::duration);
}

// Only authored fields are registered; the rig, clocks and parameters are run-time state.
void Animator::Reflect(Reflector<Animator>& r) {
    r.Field("defaultState", &Animator::defaultState)
        .Field("blendTime", &Animator::blendTime)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions);
}

}  // namespace engine
