/*
 * Drives a component through awake, enable, start and disable, and runs its coroutines and delayed
 * calls on the world's clock. The Run methods guard each callback with a flag, so repeated
 * requests from outside do no harm. A routine runs at once up to its first suspension, then
 * ArmWait records when it is due and StepRoutines resumes it in a later frame; RunDueCalls does
 * the same for calls queued by Invoke. Game code may stop, start or cancel work from inside these
 * callbacks, so entries are looked up again by id or marked rather than erased mid-loop.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Shared by all components, so an id is not repeated between them; it starts at 1 because
// StartRoutine returns 0 for failure.
RoutineId g_nextRoutineId = 1;
}

Component::~Component() {
    // The handles in the list are owned here, and a suspended coroutine's frame is freed only by
    // an explicit destroy.
    for (auto& running : _routines) {
        running.handle.destroy();
    }
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before Awake only the flag changes; RunEnable reads it when it is called later.
    if (!_awakeDone || IsDestroyed()) {
        return;
    }
    if (enabled && _gameObject->activeInHierarchy()) {
        RunEnable();
        _gameObject->world().QueueStart(*this);
    } else if (!enabled) {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (_awakeDone || IsDestroyed()) {
        return;
    }
    _awakeDone = true;
    Awake();
}

void Component::RunEnable() {
    if (_enableDone || !_enabled || IsDestroyed() || !_gameObject->activeInHierarchy()) {
        return;
    }
    // Set before the callback, so a nested RunEnable returns early, and RunDisable calls OnDisable
    // only after a matching enable.
    _enableDone = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!_enableDone) {
        return;
    }
    _enableDone = false;
    OnDisable();
}

void Component::RunStart() {
    // Cleared even when Start is then skipped, so the flag never outlasts the queue entry being
    // handled.
    _startQueued = false;
    if (_startDone || IsDestroyed()) {
        return;
    }
    _startDone = true;
    Start();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Release hands over the coroutine, so every path from here must store the handle or destroy
    // it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return 0;
    }
    if (!_gameObject->activeInHierarchy() || IsDestroyed()) {
        // It would run on an object that is not there; the caller's mistake, reported like one.
        Log::Error("A routine cannot start on '" + _gameObject->Path() + "': the object is inactive");
        handle.destroy();
        return 0;
    }
    const RoutineId id = g_nextRoutineId++;
    _routines.push_back({id, handle});
    // The first stretch runs inside this call, so the routine may already have finished when the
    // caller gets its id; stopping that id then does nothing.
    ResumeRoutine(id);
    return id;
}

void Component::ResumeRoutine(RoutineId id) {
    auto find = [&] {
        return std::find_if(_routines.begin(), _routines.end(), [&](const auto& r) { return r.id == id; });
    };
    auto it = find();
    if (it == _routines.end()) {
        return;
    }
    Routine::Handle handle = it->handle;
    // A stack, because a running routine can start another on the same component; each resume pops
    // its own entry.
    _resuming.push_back({handle});
    handle.resume();
    const bool stopped = _resuming.back().stopped;
    _resuming.pop_back();
    if (stopped) {
        // It was stopped while it ran (often by deactivating its own object); it is suspended now.
        handle.destroy();
        return;
    }
    // The body may have added or removed routines, which invalidates the earlier iterator. The
    // entry still exists, since removing it would have set the stopped flag.
    it = find();
    if (handle.done()) {
        handle.destroy();
        _routines.erase(it);
    } else {
        ArmWait(handle);
    }
}

// Destroying a coroutine that is not suspended is undefined behaviour, so one that is still
// running is only marked and ResumeRoutine frees it afterwards.
void Component::DestroyRoutine(Routine::Handle handle) {
    for (ResumingRoutine& resuming : _resuming) {
        if (resuming.handle == handle) {
            resuming.stopped = true;  // destroyed once it suspends
            return;
        }
    }
    handle.destroy();
}

void Component::ArmWait(Routine::Handle handle) {
    auto& promise = handle.promise();
    const TimeState& time = _gameObject->world().time();
    promise.queuedFrame = time.frameCount;
    switch (promise.waitKind) {
        case Routine::WaitKind::NextFrame:
            promise.resumeAt = time.time;
            break;
        case Routine::WaitKind::ScaledSeconds:
            // With the time at 10.0 and a wait of 0.5, the routine resumes in the first later
            // frame whose time is at least 10.5.
            promise.resumeAt = time.time + promise.waitSeconds;
            break;
        case Routine::WaitKind::RealSeconds:
            promise.resumeAt = time.unscaledTime + promise.waitSeconds;
            break;
    }
    promise.waitArmed = true;
}

void Component::StepRoutines() {
    if (_routines.empty()) {
        return;
    }
    const TimeState& time = _gameObject->world().time();
    // Ids are gathered first because resuming can change the list; one stopped by an earlier
    // routine in this pass is simply not found by ResumeRoutine.
    std::vector<RoutineId> due;
    for (const auto& running : _routines) {
        const auto& promise = running.handle.promise();
        // Even a wait of zero seconds lasts until a later frame, so a looping routine cannot run
        // twice in one.
        if (!promise.waitArmed || time.frameCount <= promise.queuedFrame) {
            continue;
        }
        const double now = promise.waitKind == Routine::WaitKind::RealSeconds ? time.unscaledTime : time.time;
        if (now >= promise.resumeAt) {
            due.push_back(running.id);
        }
    }
    for (RoutineId id : due) {
        if (IsDestroyed()) {
            return;
        }
        ResumeRoutine(id);
    }
}

void Component::StopRoutine(RoutineId id) {
    auto it = std::find_if(_routines.begin(), _routines.end(), [&](const auto& r) { return r.id == id; });
    if (it == _routines.end()) {
        return;
    }
    Routine::Handle handle = it->handle;
    _routines.erase(it);
    DestroyRoutine(handle);
}

void Component::StopAllRoutines() {
    // Emptied before anything is destroyed, so destructors of a routine's locals that reach back
    // into this component do not disturb the loop.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& running : routines) {
        DestroyRoutine(running.handle);
    }
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> call) {
    const TimeState& time = _gameObject->world().time();
    // A negative delay counts as zero, and the stored frame number still holds the call back until
    // a later frame.
    _delayedCalls.push_back({name, time.time + std::max(0.0f, seconds), time.frameCount, std::move(call)});
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& delayed : _delayedCalls) {
        if (delayed.name == name) {
            // Only marked, since RunDueCalls may be walking the list; it erases the entry at the
            // end of its pass.
            delayed.cancelled = true;
        }
    }
}

void Component::CancelInvoke() {
    for (auto& delayed : _delayedCalls) {
        delayed.cancelled = true;
    }
}

bool Component::IsInvoking(const std::string& name) const {
    return std::any_of(_delayedCalls.begin(), _delayedCalls.end(),
                       [&](const auto& d) { return d.name == name && !d.cancelled; });
}

void Component::ReportMissing(std::string_view what) const {
    // Each distinct text is logged once per component, so a check made every frame does not flood
    // the log.
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), what) != _reportedMissing.end()) {
        return;
    }
    _reportedMissing.emplace_back(what);
    Log::Warning(_gameObject->Path() + ": missing " + std::string(what));
}

void Component::RunDueCalls() {
    if (_delayedCalls.empty()) {
        return;
    }
    const TimeState& time = _gameObject->world().time();
    // Calls scheduled while these run land at the end and wait for a later frame.
    const size_t count = _delayedCalls.size();
    for (size_t i = 0; i < count && i < _delayedCalls.size(); ++i) {
        if (IsDestroyed()) {
            return;
        }
        DelayedCall& delayed = _delayedCalls[i];
        if (delayed.cancelled || time.frameCount <= delayed.queuedFrame || time.time < delayed.dueTime) {
            continue;
        }
        // Marked before the call, so IsInvoking no longer counts it and the handler can schedule
        // the same name again.
        delayed.cancelled = true;
        // Moved to a local because the handler may call Invoke, which can reallocate the list and
        // leave the reference dangling.
        auto call = std::move(delayed.call);
        call();
    }
    std::erase_if(_delayedCalls, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace engine
