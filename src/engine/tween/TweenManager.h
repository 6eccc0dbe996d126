#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenOwner.h"

namespace engine {

// Owns every running tween and steps each once per Update. Tweens never stop one another: two tweens
// on the same value both write it, the one stepped later wins the frame.
//
// Every tween is made for an owner (the object it animates, or the one that started it) and dies
// silently, without callbacks, once that owner is destroyed, so no getter or setter ever reaches a
// freed object.
//
// Stepping is safe against anything a callback does: tweens created during an Update wait for the next
// one, killed tweens stop at once but are only freed once no callback is running, and no list is
// reshaped while it is walked.
class TweenManager {
public:
    // Shakes draw their angles from `random`.
    explicit TweenManager(Random& random);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every tween by the scaled time, or by the real time for tweens set to ignore the time scale.
    void Update(float scaledDelta, float unscaledDelta);

    // Every tween reads its start value on its first update after its delay, not here.
    Tween To(TweenOwner owner, std::function<float()> getter, std::function<void(float)> setter, float end,
             float duration);
    Tween To(TweenOwner owner, std::function<int()> getter, std::function<void(int)> setter, int end,
             float duration);
    Tween To(TweenOwner owner, std::function<glm::vec2()> getter,
             std::function<void(const glm::vec2&)> setter, glm::vec2 end, float duration);
    // Also the "beyond 360" Euler rotation: the angles move straight to the end, no wrapping.
    Tween To(TweenOwner owner, std::function<glm::vec3()> getter,
             std::function<void(const glm::vec3&)> setter, glm::vec3 end, float duration);
    Tween To(TweenOwner owner, std::function<glm::vec4()> getter,
             std::function<void(const glm::vec4&)> setter, glm::vec4 end, float duration);
    // Rotates the shortest way. Relative ends are rotations applied after the start.
    Tween To(TweenOwner owner, std::function<glm::quat()> getter,
             std::function<void(const glm::quat&)> setter, glm::quat end, float duration);
    // Hands `addDelta` the change of every step until `amount` (Euler degrees) has been added in all, for
    // spinning an object about its own axes.
    Tween Additive(TweenOwner owner, std::function<void(const glm::vec3&)> addDelta, glm::vec3 amount,
                   float duration);
    // Zig-zags around the start value and ends exactly on it. Segments are linear unless an ease is set,
    // which then shapes each segment.
    Tween Shake(TweenOwner owner, std::function<glm::vec3()> getter,
                std::function<void(const glm::vec3&)> setter, float duration, glm::vec3 strength,
                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    void KillAll(bool complete = false);
    int ActiveCount() const { return _activeCount; }

private:
    friend class Tween;

    struct Record {
        std::unique_ptr<TweenDriver> driver;
        EaseCurve curve;
        float duration = 0.0f;
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool ignoreTimeScale = false;
        bool relative = false;
        bool paused = false;
        bool started = false;
        // Created during the running Update; first stepped by the next one.
        bool pending = false;
        double delayElapsed = 0.0;
        // Seconds played since the delay ended.
        double position = 0.0;
        long long completedLoops = 0;
        TweenOwner owner = nullptr;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
    };

    struct Slot {
        Record record;
        uint32_t generation = 1;
        bool live = false;
    };

    Tween Add(TweenOwner owner, std::unique_ptr<TweenDriver> driver, float duration, Ease ease);
    Record* Find(uint32_t index, uint32_t generation);
    const Record* Find(uint32_t index, uint32_t generation) const;
    bool IsLive(uint32_t index, uint32_t generation) const;
    // After code that may have destroyed the owner: kills the tween silently when it did.
    bool StillRuns(uint32_t index, uint32_t generation);

    void Step(uint32_t index, float scaledDelta, float unscaledDelta);
    // Writes the value for the record's position and fires what it reached.
    void Apply(uint32_t index);
    void Kill(uint32_t index, bool complete);
    void MarkDead(uint32_t index);
    // Returns whether the tween is still live, its owner too, after the call.
    bool Fire(uint32_t index, uint32_t generation, std::function<void()> Record::*callback);
    void ReclaimIfIdle();

    Random& _random;
    std::shared_ptr<TweenManager*> _self;
    // A deque keeps records in place while callbacks add more.
    std::deque<Slot> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _dead;
    std::vector<uint32_t> _pending;
    int _activeCount = 0;
    // Updates and callbacks under way; records are freed only at zero.
    int _depth = 0;
    bool _updating = false;
};

}  // namespace engine
