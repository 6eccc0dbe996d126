/*
 * Each call on a handle looks its tween up afresh by slot index and generation, so a handle never
 * holds a pointer to a record. Setters pass a lambda through Modify and return a copy of the
 * handle for chaining; questions go through Query with the answer to give when the tween is gone.
 * Kill hands over to the manager, because ending a tween can fire callbacks and free records.
 */
#include "engine/tween/Tween.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

template <typename Change>
Tween Tween::Modify(Change change) {
    // A default-made handle holds no shared pointer, and one that outlived its manager holds a
    // pointer to null; both come out as null here.
    TweenManager* manager = _manager ? *_manager : nullptr;
    if (manager != nullptr) {
        if (TweenManager::Record* record = manager->Find(_index, _generation)) {
            change(*record);
        }
    }
    return *this;
}

template <typename Result, typename Read>
Result Tween::Query(Result fallback, Read read) const {
    const TweenManager* manager = _manager ? *_manager : nullptr;
    const TweenManager::Record* record = manager != nullptr ? manager->Find(_index, _generation) : nullptr;
    return record != nullptr ? read(*record) : fallback;
}

Tween Tween::SetEase(Ease ease) {
    return SetEase(ease, kDefaultOvershoot, 0.0f);
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    return Modify([&](auto& record) { record.curve = EaseCurve{ease, overshootOrAmplitude, period}; });
}

Tween Tween::SetLoops(int loops, LoopType loopType) {
    return Modify([&](auto& record) {
        // Zero becomes 1 and -5 becomes -1, so readers of the record can test for below zero and
        // otherwise multiply by at least 1.
        record.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        record.loopType = loopType;
        assert((record.loops > 0 || record.duration > 0.0f) &&
               "an endless tween needs a duration above zero, or it would loop forever in one frame");
    });
}

Tween Tween::SetDelay(float seconds) {
    // The delay is compared only until the tween has started, so a later change has no effect.
    return Modify([&](auto& record) { record.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween Tween::SetUpdate(bool ignoreTimeScale) {
    return Modify([&](auto& record) { record.ignoreTimeScale = ignoreTimeScale; });
}

Tween Tween::SetRelative() {
    return Modify([](auto& record) { record.relative = true; });
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    return Modify([&](auto& record) { record.onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
    return Modify([&](auto& record) { record.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) {
    return Modify([&](auto& record) { record.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) {
    TweenManager* manager = _manager ? *_manager : nullptr;
    // The manager's Kill takes a bare index, so the generation must match here, or an old handle
    // would end the tween now using the slot.
    if (manager != nullptr && manager->Find(_index, _generation) != nullptr) {
        manager->Kill(_index, complete);
    }
}

void Tween::Pause() {
    Modify([](auto& record) { record.paused = true; });
}

void Tween::Play() {
    Modify([](auto& record) { record.paused = false; });
}

bool Tween::IsActive() const {
    return Query(false, [](const auto&) { return true; });
}

bool Tween::IsPlaying() const {
    return Query(false, [](const auto& record) { return !record.paused; });
}

float Tween::Elapsed(bool includeLoops) const {
    return Query(0.0f, [&](const auto& record) {
        if (includeLoops || record.duration <= 0.0f) {
            return static_cast<float>(record.position);
        }
        // With a duration of 2 and a position of 5, two whole loops (4 seconds) come off and leave
        // 1; a position of exactly 4 gives 0.
        const double duration = record.duration;
        return static_cast<float>(record.position - std::floor(record.position / duration) * duration);
    });
}

float Tween::Duration(bool includeLoops) const {
    return Query(0.0f, [&](const auto& record) {
        if (!includeLoops) {
            return record.duration;
        }
        if (record.loops < 0) {
            return std::numeric_limits<float>::infinity();
        }
        return record.duration * static_cast<float>(record.loops);
    });
}

int Tween::CompletedLoops() const {
    // Inside OnStepComplete this already includes the loop just ended; once the tween has finished
    // it answers 0.
    return Query(0, [](const auto& record) { return static_cast<int>(record.completedLoops); });
}

}  // namespace engine
