/*
 * Emits a set of particles at once and moves them each frame until their lifetimes run out, then
 * stops or, when looping, emits again. Positions are kept in world space or in the object's space
 * depending on simulateInWorldSpace, and both Emit and WorldPosition must go by that same flag.
 */
#include "engine/fx/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

// Restarts the effect: Emit drops particles still alive from an earlier burst.
void ParticleBurst::Play() {
    _playing = true;
    Emit();
}

void ParticleBurst::Stop() {
    _playing = false;
    _particles.clear();
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleBurst::OnDisable() {
    Stop();
}

void ParticleBurst::Update() {
    Simulate(Time::deltaTime());
}

float ParticleBurst::SizeOf(const Particle& particle) const {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero. With startSize 1,
    // endSize 0, age 0.5 and lifetime 2, t is 0.25 and the size 0.75.
    const float t =
        particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = startSize + (endSize - startSize) * t;
    if (!scaleWithObject) {
        return size;
    }
    const glm::mat4 world = transform().localToWorldMatrix();
    // The lengths of the first three columns are the world scale along each axis; the largest one
    // is used.
    return size * std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                            glm::length(glm::vec3(world[2]))});
}

glm::vec3 ParticleBurst::WorldPosition(const Particle& particle) const {
    return simulateInWorldSpace ? particle.position : transform().TransformPoint(particle.position);
}

void ParticleBurst::Emit() {
    _particles.clear();
    // A negative count would become a huge size in the cast below.
    const int total = std::max(count, 0);
    _particles.reserve(static_cast<size_t>(total));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Normalizing a zero vector gives NaN, so a direction without length falls back to up.
    const glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // Two axes across the main direction, to turn random angles into directions around it.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The helper is never parallel to the axis, which would make this cross product zero.
    const glm::vec3 across = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 across2 = glm::cross(axis, across);
    // 0 degrees gives 1, so all particles follow the axis; 180 gives -1, the whole sphere.
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    const glm::vec3 origin = simulateInWorldSpace ? transform().position() : glm::vec3(0.0f);
    for (int i = 0; i < total; ++i) {
        // Uniform over the spherical cap within the spread angle.
        const float cosTheta = 1.0f - unit(_random) * (1.0f - cosSpread);
        // Rounding can push the difference just below zero, hence the clamp before the root.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = unit(_random) * glm::two_pi<float>();
        const glm::vec3 heading =
            axis * cosTheta + (across * std::cos(phi) + across2 * std::sin(phi)) * sinTheta;
        const float speed = speedMin + (speedMax - speedMin) * unit(_random);
        Particle particle;
        particle.position = origin;
        particle.velocity = heading * speed;
        // Variation only shortens: lifetime 2 with variation 0.25 gives 1.5 to 2.
        particle.lifetime =
            std::max(lifetime * (1.0f - std::clamp(lifetimeVariation, 0.0f, 1.0f) * unit(_random)), 1e-4f);
        _particles.push_back(particle);
    }
}

void ParticleBurst::Simulate(float seconds) {
    if (!_playing || seconds <= 0.0f) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Velocity changes before position, so the new speed already counts in this step.
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_particles.empty()) {
        // Without the count test, an empty looping burst would keep playing forever.
        if (loop && count > 0) {
            Emit();
        } else {
            _playing = false;
        }
    }
}

void ParticleBurst::Reflect(Reflector<ParticleBurst>& r) {
    r.Field("count", &ParticleBurst::count)
        .Field("lifetime", &ParticleBurst::lifetime)
        .Field("lifetimeVariation", &ParticleBurst::lifetimeVariation)
        .Field("speedMin", &ParticleBurst::speedMin)
        .Field("speedMax", &ParticleBurst::speedMax)
        .Field("direction", &ParticleBurst::direction)
        .Field("spreadAngle", &ParticleBurst::spreadAngle)
        .Field("gravity", &ParticleBurst::gravity)
        .Field("startSize", &ParticleBurst::startSize)
        .Field("endSize", &ParticleBurst::endSize)
        .Field("color", &ParticleBurst::color)
        .Field("texture", &ParticleBurst::texture)
        .Field("playOnEnable", &ParticleBurst::playOnEnable)
        .Field("loop", &ParticleBurst::loop)
        .Field("simulateInWorldSpace", &ParticleBurst::simulateInWorldSpace)
        .Field("scaleWithObject", &ParticleBurst::scaleWithObject);
}

}  // namespace engine
