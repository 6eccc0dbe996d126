#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/spline/SplinePath.h"

namespace engine {

// Loop: past the end starts again at the beginning. PingPong: the overflow at an end is reflected
// and the follower goes back. Clamp: stops at the end.
enum class SplineWrapMode { Loop, PingPong, Clamp };

template <>
struct EnumTraits<SplineWrapMode> {
    static constexpr std::array names{"Loop", "PingPong", "Clamp"};
};

// Moves its object along `path` at `speed` world units per second of scaled time, each Update.
class SplineFollower : public Component {
public:
    Ref<SplinePath> path;
    float speed = 1.0f;
    SplineWrapMode wrapMode = SplineWrapMode::Loop;
    float distance = 0.0f;  // along the path, 0..length
    bool followRotation = true;
    bool isFollowing = true;

    static void Reflect(Reflector<SplineFollower>& r);

    // +1 while the distance grows, -1 on the way back of a ping-pong.
    float direction() const { return _direction; }
    // Advances by `seconds` of travel and places the object; Update calls it with the frame time.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    float _direction = 1.0f;
};

}  // namespace engine
