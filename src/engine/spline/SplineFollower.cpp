/*
 * Moves an object along a spline by keeping a travelled distance and turning it into a pose.
 * Update feeds frame time to Advance, which steps the distance, folds it back into the path's
 * length by wrap mode, then asks the path for the point there. The direction is carried between
 * calls, because in ping-pong a distance alone does not tell which way the follower is heading.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

void SplineFollower::Update() {
    if (isFollowing) {
        Advance(Time::deltaTime());
    }
}

void SplineFollower::Advance(float seconds) {
    SplinePath* spline = path.Get();
    if (spline == nullptr) {
        return;
    }
    const float total = spline->length();
    const float step = speed * seconds;
    if (total <= 0.0f) {
        distance = 0.0f;
    } else if (wrapMode == SplineWrapMode::Loop) {
        // On a path of length 10, 9 + 3 wraps to 2. fmod keeps the sign of its input, so with a
        // negative speed 1 - 3 gives -2, which is lifted to 8.
        distance = std::fmod(distance + step, total);
        if (distance < 0.0f) {
            distance += total;
        }
    } else if (wrapMode == SplineWrapMode::Clamp) {
        distance = std::clamp(distance + step, 0.0f, total);
    } else {
        // Unfolded onto one there-and-back lap of 2 x length, so any overflow reflects exactly.
        const float lap = 2.0f * total;
        const float current = std::clamp(distance, 0.0f, total);
        // The way back occupies the second half of the lap. With length 10, distance 9 and step 3,
        // the phase becomes 12, which reads as distance 8 with direction -1; the next call starts
        // again from 20 - 8 = 12.
        float phase = _direction > 0.0f ? current : lap - current;
        phase = std::fmod(phase + step, lap);
        if (phase < 0.0f) {
            phase += lap;
        }
        _direction = phase < total ? 1.0f : -1.0f;
        distance = phase <= total ? phase : lap - phase;
    }
    const SplinePoint point = spline->Evaluate(distance);
    transform().SetPosition(point.position);
    if (followRotation) {
        // The tangent points toward growing distance, so it is flipped on the way back to face the
        // travel.
        transform().SetForward(point.tangent * (wrapMode == SplineWrapMode::PingPong ? _direction : 1.0f));
    }
}

void SplineFollower::Reflect(Reflector<SplineFollower>& r) {
    r.Field("path", &SplineFollower::path)
        .Field("speed", &SplineFollower::speed)
        .Field("wrapMode", &SplineFollower::wrapMode)
        .Field("distance", &SplineFollower::distance)
        .Field("followRotation", &SplineFollower::followRotation)
        .Field("isFollowing", &SplineFollower::isFollowing);
}

}  // namespace engine
