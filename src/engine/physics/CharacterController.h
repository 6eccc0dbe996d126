#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule that moves its object with collisions: it never passes into solid
// (non-trigger) colliders, slides along what it touches, and falls while nothing holds it. It is a
// collider itself (never a trigger), so trigger volumes hear it and ray casts hit it.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;       // end to end, caps included
    float slopeLimit = 45.0f;  // degrees; steeper contacts are walls, not ground
    float gravity = -9.81f;    // units per second squared, along world y

    static void Reflect(Reflector<CharacterController>& r);

    // Once per frame: moves by `velocity` for this frame's scaled time, with the vertical part of
    // `velocity` ignored and the fall speed gathered from gravity while airborne. Returns isGrounded.
    bool SimpleMove(glm::vec3 velocity);
    // Moves by `motion` with collisions and slides; updates isGrounded.
    void Move(glm::vec3 motion);

    bool isGrounded() const { return _isGrounded; }
    // The speed of the last move, as it happened (after collisions).
    glm::vec3 velocity() const { return _velocity; }

    Shape WorldShape() const override;

private:
    // The capsule relative to the object's position.
    struct Capsule {
        glm::vec3 offset;  // from the position to the middle
        glm::vec3 axis;    // from the middle to the top end of the core
        float radius;

        Shape At(const glm::vec3& position) const;
    };

    Capsule CurrentCapsule() const;

    bool _isGrounded = false;
    float _fallSpeed = 0.0f;
    glm::vec3 _velocity{0.0f};
};

}  // namespace engine
