#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

using RoutineId = unsigned long long;

// A behaviour attached to a game object. The world calls its hooks in this order:
//   Awake      once, when its object is first active in the hierarchy (for a loaded scene: every
//              component's Awake first, by execution order then scene order);
//   OnEnable   each time it becomes enabled and its object active (after all Awakes of a load);
//   Start      once, before its first Update (for a loaded scene: after every Awake and OnEnable);
//   FixedUpdate, then trigger events, once per 0.02 s physics step;
//   Update, then delayed calls and routines, then LateUpdate, once per frame;
//   OnDisable  when disabled, deactivated or destroyed while enabled;
//   OnDestroy  when destroyed (deferred to the end of the frame), only if Awake ran.
// Deactivating the object stops the component's routines; disabling only the component does not.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs earlier in every hook pass; ties keep scene order.
    virtual int ExecutionOrder() const { return 0; }
    // Order of creation within the world; breaks execution-order ties.
    long long sceneOrder() const { return _sceneOrder; }

    // Starts a routine and runs it up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return _routines.size(); }

    // Delayed calls: run `call` after `seconds` of scaled time (0 or less: on the next update).
    void Invoke(const std::string& name, float seconds, std::function<void()> call);
    // Cancels every pending call of that name on this component.
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // For a guard that must stay (the collaborator is optional in another scene, or can die) and
    // would otherwise skip an authored mistake without a word: warns "<object path>: missing <what>"
    // the first time this component meets that `what`, and says nothing after, however often it runs.
    void ReportMissing(std::string_view what) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component without one of these three of its own reaches the base version once; the world then
    // stops calling that hook on it. Most components (images, texts, meshes, colliders) have none, and
    // checking each one's parents on every call was most of a headless frame.
    virtual void Update() { _hooksWithoutCode |= kUpdateHook; }
    virtual void LateUpdate() { _hooksWithoutCode |= kLateUpdateHook; }
    virtual void FixedUpdate() { _hooksWithoutCode |= kFixedUpdateHook; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsWorld;

    struct RunningRoutine {
        RoutineId id;
        Routine::Handle handle;
    };
    struct DelayedCall {
        std::string name;
        double dueTime;
        long long queuedFrame;
        std::function<void()> call;
        bool cancelled = false;
    };

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    // Resumes routines whose wait is over.
    void StepRoutines();
    void RunDueCalls();
    // Whether the frame's delayed-call and routine passes have anything to do here.
    bool HasDueCalls() const { return !_delayedCalls.empty(); }
    bool HasRoutines() const { return !_routines.empty(); }
    void ArmWait(Routine::Handle handle);
    void ResumeRoutine(RoutineId id);
    void DestroyRoutine(Routine::Handle handle);

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awakeDone = false;
    bool _enableDone = false;  // OnEnable ran without a matching OnDisable yet
    bool _startDone = false;
    static constexpr unsigned char kUpdateHook = 1;
    static constexpr unsigned char kLateUpdateHook = 2;
    static constexpr unsigned char kFixedUpdateHook = 4;
    unsigned char _hooksWithoutCode = 0;
    bool _startQueued = false;
    long long _sceneOrder = 0;
    std::vector<RunningRoutine> _routines;
    // Routines resumed and not yet suspended, innermost last: one may start another that stops both.
    struct ResumingRoutine {
        Routine::Handle handle;
        bool stopped = false;
    };
    std::vector<ResumingRoutine> _resuming;
    std::vector<DelayedCall> _delayedCalls;
    // What ReportMissing has already said.
    mutable std::vector<std::string> _reportedMissing;
};

}  // namespace engine
