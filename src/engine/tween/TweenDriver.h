#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// What a tween animates. The manager owns the timing; a driver only reads the start value and writes the
// value for a point of a loop.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Called once, on the tween's first update after its delay. `relative` makes the end an offset from
    // the start just read.
    virtual void Start(bool relative) = 0;

    // Writes the value at `progress` (0..1, already reversed for backward loops) of one loop of
    // `duration` seconds, after `increments` whole start-to-end changes added by incremental loops.
    virtual void Apply(float progress, float duration, long long increments, const EaseCurve& curve) = 0;
};

}  // namespace engine
