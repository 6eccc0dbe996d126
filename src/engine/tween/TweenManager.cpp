/*
 * Tweens live in reusable slots and move forward once per Update. The factories wrap their
 * functions in a driver and hand it to Add; Step then waits out the delay and adds the time, and
 * Apply turns the position into a loop and a progress, has the driver write the value and fires
 * callbacks. Death takes two stages: MarkDead cuts off the handles at once, and ReclaimIfIdle
 * empties the slots when _depth is back at zero. Getters, setters and callbacks may re-enter the
 * manager, so liveness is checked again after them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/tween/AdditiveDriver.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

TweenManager::TweenManager(Random& random) : _random(random), _self(std::make_shared<TweenManager*>(this)) {}

// The body runs before the members are destroyed, so a handle used by a captured object's
// destructor already finds null.
TweenManager::~TweenManager() {
    *_self = nullptr;
}

Tween TweenManager::To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<float, float>>(std::move(getter), std::move(setter), end),
               duration, Ease::Unset);
}

Tween TweenManager::To(TweenOwner owner, std::function<int()> getter, std::function<void(int)> setter,
                       int end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<int, int>>(std::move(getter), std::move(setter), end), duration,
               Ease::Unset);
}

Tween TweenManager::To(TweenOwner owner, std::function<glm::vec2()> getter,
                       std::function<void(const glm::vec2&)> setter, glm::vec2 end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<glm::vec2>>(std::move(getter), std::move(setter), end), duration,
               Ease::Unset);
}

Tween TweenManager::To(TweenOwner owner, std::function<glm::vec3()> getter,
                       std::function<void(const glm::vec3&)> setter, glm::vec3 end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<glm::vec3>>(std::move(getter), std::move(setter), end), duration,
               Ease::Unset);
}

Tween TweenManager::To(TweenOwner owner, std::function<glm::vec4()> getter,
                       std::function<void(const glm::vec4&)> setter, glm::vec4 end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<glm::vec4>>(std::move(getter), std::move(setter), end), duration,
               Ease::Unset);
}

Tween TweenManager::To(TweenOwner owner, std::function<glm::quat()> getter,
                       std::function<void(const glm::quat&)> setter, glm::quat end, float duration) {
    return Add(std::move(owner),
               std::make_unique<ValueDriver<glm::quat>>(std::move(getter), std::move(setter), end), duration,
               Ease::Unset);
}

Tween TweenManager::Additive(TweenOwner owner, std::function<void(const glm::vec3&)> addDelta,
                             glm::vec3 amount, float duration) {
    return Add(std::move(owner), std::make_unique<AdditiveDriver>(std::move(addDelta), amount), duration,
               Ease::Unset);
}

Tween TweenManager::Shake(TweenOwner owner, std::function<glm::vec3()> getter,
                          std::function<void(const glm::vec3&)> setter, float duration, glm::vec3 strength,
                          int vibrato, float randomness, bool fadeOut) {
    ShakePath path = ShakePath::Make(_random, duration, strength, vibrato, randomness, fadeOut);
    return Add(std::move(owner),
               std::make_unique<ShakeDriver>(std::move(getter), std::move(setter), std::move(path)), duration,
               Ease::Linear);
}

// A reused slot was reset to a fresh Record when it was reclaimed, so only what differs from the
// defaults is set here. Its generation is kept, since that tells the new tween from handles to the
// old one.
Tween TweenManager::Add(TweenOwner owner, std::unique_ptr<TweenDriver> driver, float duration, Ease ease) {
    // Without an owner nothing stops the tween when what its setter writes to is freed.
    assert(owner.IsNamed() &&
           "a tween needs an owner: pass the object it animates (or the component that starts it) as "
           "the first argument, so the tween dies with it");
    uint32_t index = 0;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Slot& slot = _slots[index];
    slot.live = true;
    slot.record.owner = std::move(owner);
    slot.record.driver = std::move(driver);
    slot.record.duration = std::max(0.0f, duration);
    slot.record.curve.ease = ease;
    // A free slot may lie ahead of the running walk, say slot 7 while Update is at 3, so the fixed
    // count in Update is not enough to hold the new tween back.
    if (_updating) {
        slot.record.pending = true;
        _pending.push_back(index);
    }
    ++_activeCount;
    return Tween(_self, index, slot.generation);
}

TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) {
    return IsLive(index, generation) ? &_slots[index].record : nullptr;
}

const TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) const {
    return IsLive(index, generation) ? &_slots[index].record : nullptr;
}

bool TweenManager::IsLive(uint32_t index, uint32_t generation) const {
    return index < _slots.size() && _slots[index].live && _slots[index].generation == generation;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    assert(!_updating && "TweenManager::Update called from inside a tween callback");
    _updating = true;
    ++_depth;
    const auto count = static_cast<uint32_t>(_slots.size());
    for (uint32_t index = 0; index < count; ++index) {
        Step(index, scaledDelta, unscaledDelta);
    }
    for (const uint32_t index : _pending) {
        _slots[index].record.pending = false;
    }
    _pending.clear();
    // Cleared before reclaiming, so a tween made by a destructor there is not marked pending and
    // held back through the next Update.
    _updating = false;
    --_depth;
    ReclaimIfIdle();
}

void TweenManager::Step(uint32_t index, float scaledDelta, float unscaledDelta) {
    Slot& slot = _slots[index];
    Record& record = slot.record;
    if (!slot.live || record.pending) {
        return;
    }
    // Checked before the pause, so a paused tween also goes when its owner does.
    if (record.owner.IsGone()) {
        MarkDead(index);
        return;
    }
    if (record.paused) {
        return;
    }
    double delta = std::max(0.0f, record.ignoreTimeScale ? unscaledDelta : scaledDelta);
    if (!record.started) {
        // With a delay of 0.5 and 0.4 already waited, a step of 0.2 reaches 0.6 and leaves 0.1 to
        // play.
        record.delayElapsed += delta;
        if (record.delayElapsed < record.delay) {
            return;
        }
        // The part of this frame past the delay already counts as playing time.
        delta = record.delayElapsed - record.delay;
        // Set before the getter runs, so a completing Kill from inside it does not start the
        // driver again.
        record.started = true;
        const uint32_t generation = slot.generation;
        record.driver->Start(record.relative);
        if (!StillRuns(index, generation)) {
            return;
        }
    }
    record.position += delta;
    Apply(index);
}

void TweenManager::Apply(uint32_t index) {
    Slot& slot = _slots[index];
    Record& record = slot.record;
    const uint32_t generation = slot.generation;
    const bool endless = record.loops < 0;
    const double duration = record.duration;

    long long loopIndex = 0;
    double progress = 1.0;
    long long completed = record.completedLoops;
    bool finished = false;
    if (duration <= 0.0) {
        if (endless) {
            // Only reachable with asserts off: hold the end value and count one loop per update.
            completed = record.completedLoops + 1;
        } else {
            finished = true;
        }
    } else if (!endless && record.position >= duration * record.loops) {
        finished = true;
    } else {
        // A loop boundary belongs to the loop it opens.
        loopIndex = static_cast<long long>(std::floor(record.position / duration));
        // With a duration of 2, four loops and a position of 5, the loop index is 2, progress is
        // 0.5 and two loops count as completed.
        progress =
            std::clamp((record.position - static_cast<double>(loopIndex) * duration) / duration, 0.0, 1.0);
        completed = loopIndex;
    }
    if (finished) {
        // Stays on the last loop instead of opening another: with three loops the index is 2,
        // progress 1 and the completed count 3, however far the position ran past the end.
        loopIndex = record.loops - 1;
        progress = 1.0;
        completed = record.loops;
    }

    // A finished Yoyo of two loops ends on index 1 with 0 shown, back at the start value.
    const bool backwards = record.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const auto shown = static_cast<float>(backwards ? 1.0 - progress : progress);
    // An incremental tween from 0 to 10 with three loops ends with 2 increments, its last loop
    // running from 20 to 30.
    const long long increments = record.loopType == LoopType::Incremental ? loopIndex : 0;
    record.driver->Apply(shown, record.duration, increments, record.curve);

    if (!StillRuns(index, generation) || !Fire(index, generation, &Record::onUpdate)) {
        return;
    }
    // One long step can cross several loops: in an endless tween of duration 1, going from 0.5 to
    // 3.2 writes the value once but runs the callback three times. The count goes up first, so the
    // callback sees its own loop included.
    while (record.completedLoops < completed) {
        ++record.completedLoops;
        if (!Fire(index, generation, &Record::onStepComplete)) {
            return;
        }
    }
    if (finished) {
        // Dead before its completion runs, so the callback cannot complete it a second time.
        MarkDead(index);
        // The record is still there to read because Update and Kill hold _depth above zero while
        // Apply runs.
        Fire(index, generation, &Record::onComplete);
    }
}

// Needs an index already known to be live. An endless tween has no end value to jump to, and a
// destroyed owner must not be written to, so both are only marked dead.
void TweenManager::Kill(uint32_t index, bool complete) {
    ++_depth;
    Record& record = _slots[index].record;
    const uint32_t generation = _slots[index].generation;
    if (!complete || record.loops < 0 || record.owner.IsGone()) {
        MarkDead(index);
    } else {
        // A tween still in its delay has not read its start value, and a relative end is worked
        // out from that.
        if (!record.started && IsLive(index, generation)) {
            record.started = true;
            record.driver->Start(record.relative);
        }
        if (StillRuns(index, generation)) {
            // Exactly the total that Apply tests for, 6 for 2 seconds times 3 loops, so it takes
            // the finishing path and fires the steps still owed.
            record.position = static_cast<double>(record.duration) * record.loops;
            Apply(index);
        }
    }
    --_depth;
    ReclaimIfIdle();
}

void TweenManager::KillAll(bool complete) {
    ++_depth;
    const auto count = static_cast<uint32_t>(_slots.size());
    for (uint32_t index = 0; index < count; ++index) {
        if (_slots[index].live) {
            Kill(index, complete);
        }
    }
    --_depth;
    ReclaimIfIdle();
}

void TweenManager::MarkDead(uint32_t index) {
    Slot& slot = _slots[index];
    // A second call must change nothing: listed twice in _dead, the slot would later be handed out
    // to two tweens.
    if (!slot.live) {
        return;
    }
    slot.live = false;
    ++slot.generation;
    --_activeCount;
    _dead.push_back(index);
}

bool TweenManager::Fire(uint32_t index, uint32_t generation, std::function<void()> Record::*callback) {
    std::function<void()>& stored = _slots[index].record.*callback;
    if (stored) {
        // Moved out while it runs, so a callback that replaces itself does not destroy the running code.
        std::function<void()> running = std::move(stored);
        // A moved-from std::function may still hold something, so it is emptied to let the test
        // below tell whether the callback set a new one.
        stored = nullptr;
        ++_depth;
        running();
        --_depth;
        std::function<void()>& now = _slots[index].record.*callback;
        if (!now) {
            now = std::move(running);
        }
    }
    return StillRuns(index, generation);
}

bool TweenManager::StillRuns(uint32_t index, uint32_t generation) {
    if (IsLive(index, generation) && _slots[index].record.owner.IsGone()) {
        MarkDead(index);
    }
    return IsLive(index, generation);
}

void TweenManager::ReclaimIfIdle() {
    if (_depth > 0 || _dead.empty()) {
        return;
    }
    // Records are destroyed after the lists are settled, in case a captured object's destructor comes
    // back into the manager.
    std::vector<uint32_t> dead;
    // Emptying _dead first means a nested call from a destructor does not free these slots a
    // second time.
    dead.swap(_dead);
    std::vector<Record> released;
    released.reserve(dead.size());
    for (const uint32_t index : dead) {
        released.push_back(std::move(_slots[index].record));
        _slots[index].record = Record{};
        _free.push_back(index);
    }
}

}  // namespace engine
