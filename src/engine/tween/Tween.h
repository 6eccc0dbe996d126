#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop carries on from where the last one ended
};

// A small value handle to a tween in a TweenManager. Copies name the same tween. Once the tween has
// finished or been killed (or its manager is gone) every setter does nothing and every query answers
// "not active".
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease);
    // `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude; `period` is Elastic's period in
    // seconds, 0 for the default.
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period);
    // `loops` -1 (or any negative) is endless, 0 counts as 1.
    Tween SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween SetDelay(float seconds);
    // true: runs on real time, ignoring the time scale.
    Tween SetUpdate(bool ignoreTimeScale);
    // The end becomes an offset from the start value read when the tween starts.
    Tween SetRelative();
    Tween OnUpdate(std::function<void()> callback);
    Tween OnStepComplete(std::function<void()> callback);
    // Fires once at the very end; never for endless loops.
    Tween OnComplete(std::function<void()> callback);

    // `complete` jumps to the end value and fires the remaining callbacks, as if the time had run out;
    // an endless tween is only killed.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const;
    // Active and not paused (also while waiting out its delay).
    bool IsPlaying() const;
    // Seconds played since the delay ended, across loops or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinite when endless).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

private:
    friend class TweenManager;

    Tween(std::shared_ptr<TweenManager*> manager, uint32_t index, uint32_t generation)
        : _manager(std::move(manager)), _index(index), _generation(generation) {}

    // Run `change` on the live record, or nothing when the tween is gone.
    template <typename Change>
    Tween Modify(Change change);
    template <typename Result, typename Read>
    Result Query(Result fallback, Read read) const;

    // The manager clears the pointer when it goes, so a handle kept longer stays harmless.
    std::shared_ptr<TweenManager*> _manager;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
