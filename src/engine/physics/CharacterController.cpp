/*
 * Moves an upright capsule through the solid colliders in small steps, pushing it out of what it
 * overlaps and sliding the rest of the motion along the contact. SimpleMove adds gravity and
 * passes a displacement to Move, which writes the position, the grounded flag and the resulting
 * velocity. The grounded flag then decides when the fall speed starts again from zero.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CharacterController::Capsule CharacterController::CurrentCapsule() const {
    const glm::vec3 scale = WorldScale();
    const float worldRadius = radius * std::max(scale.x, scale.z);
    const float half = std::max(height * 0.5f * scale.y, worldRadius);
    // The centre offset turns with the object, but the axis is world y, so a tilted object still
    // has an upright capsule.
    return {transform().rotation() * (center * scale), glm::vec3(0.0f, half - worldRadius, 0.0f),
            worldRadius};
}

Shape CharacterController::Capsule::At(const glm::vec3& position) const {
    const glm::vec3 middle = position + offset;
    return Shape::Capsule(middle - axis, middle + axis, radius);
}

Shape CharacterController::WorldShape() const {
    return CurrentCapsule().At(transform().position());
}

bool CharacterController::SimpleMove(glm::vec3 velocity) {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) {
        return _isGrounded;
    }
    // Standing on ground starts every frame's fall afresh, so the controller keeps touching it.
    if (_isGrounded) {
        _fallSpeed = 0.0f;
    }
    // With gravity -9.81 and dt 0.02, a grounded frame starts at -0.196 and moves down about 0.004
    // units, enough to press on the floor again.
    _fallSpeed += gravity * dt;
    Move(glm::vec3(velocity.x, _fallSpeed, velocity.z) * dt);
    if (_isGrounded) {
        _fallSpeed = 0.0f;
    }
    return _isGrounded;
}

void CharacterController::Move(glm::vec3 motion) {
    const float dt = World::Get().time().deltaTime;
    const glm::vec3 start = transform().position();
    // The scale and turn stay put during the move, so the capsule is worked out once.
    const Capsule capsule = CurrentCapsule();

    std::vector<Shape> obstacles;
    const Transform& own = transform();
    for (const Ref<Collider>& ref : gameObject().world().Service<PhysicsWorld>().colliders()) {
        const Collider* other = ref.Get();
        // Colliders below this object travel with it and would make it collide with itself.
        if (other == nullptr || other->isTrigger || other->transform().IsChildOf(own)) {
            continue;
        }
        obstacles.push_back(other->WorldShape());
    }

    // Sub-steps shorter than half the radius, so a fast move cannot jump over a thin wall.
    const float maxStep = std::max(capsule.radius * 0.5f, 1e-3f);
    // Radius 0.5 gives a longest step of 0.25, so a motion of 1.1 takes 5 steps. Zero motion still
    // takes one, which resolves existing overlaps.
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(motion) / maxStep)), 1, 256);
    const float groundCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
    glm::vec3 position = start;
    glm::vec3 remaining = motion;
    bool grounded = false;
    for (int step = 0; step < steps; ++step) {
        // Dividing by the steps left spreads whatever the slides have not removed evenly over the
        // rest of the move.
        const glm::vec3 part = remaining / static_cast<float>(steps - step);
        position += part;
        remaining -= part;
        // Leaving one obstacle can push the capsule into another, as in a corner, so passes repeat
        // until nothing touches, four at most.
        for (int iteration = 0; iteration < 4; ++iteration) {
            bool touched = false;
            for (const Shape& obstacle : obstacles) {
                glm::vec3 normal;
                float depth = 0.0f;
                if (!capsule.At(position).Penetration(obstacle, normal, depth)) {
                    continue;
                }
                touched = true;
                position += normal * depth;
                grounded = grounded || normal.y >= groundCos;
                // What is left of the move slides along the contact plane.
                const float into = glm::dot(remaining, normal);
                // Only motion into the surface is removed: (1, -1, 0) on a floor with normal (0,
                // 1, 0) becomes (1, 0, 0).
                if (into < 0.0f) {
                    remaining -= normal * into;
                }
            }
            if (!touched) {
                break;
            }
        }
    }
    transform().SetPosition(position);
    _isGrounded = grounded;
    _velocity = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
}

void CharacterController::Reflect(Reflector<CharacterController>& r) {
    // The trigger flag is not authored: a controller is always solid.
    r.Field("center", static_cast<glm::vec3 CharacterController::*>(&CharacterController::center))
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("gravity", &CharacterController::gravity);
}

}  // namespace engine
