/*
 * Simulates a rope as a chain of particles with Verlet integration: speed is not stored but read
 * from the difference between _positions and _previous. Each Step moves the particles, puts
 * anchored ends back, gathers nearby colliders, then repeats bending, segment length and collision
 * corrections so that they settle together. Handlers run last and get the contacts measured before
 * those corrections. ResetParticles lays the chain out and fixes the segment length, and Step
 * calls it whenever the particle count no longer matches.
 */
#include "engine/rope/RopeSolver.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// An empty handler is refused with 0. The function is held by shared pointer so that
// RaiseCollision's copy of the list keeps it alive even if it is removed while running.
RopeSolver::HandlerId RopeSolver::AddCollisionHandler(CollisionHandler handler) {
    if (!handler) {
        return 0;
    }
    _handlers.push_back({_nextId, std::make_shared<const CollisionHandler>(std::move(handler))});
    return _nextId++;
}

bool RopeSolver::RemoveCollisionHandler(HandlerId id) {
    return std::erase_if(_handlers, [id](const Handler& h) { return h.id == id; }) > 0;
}

void RopeSolver::FixedUpdate() {
    Step(Time::fixedDeltaTime);
}

// Lays the particles evenly from start to end and derives the segment length: a length of 2 with 5
// particles gives 4 segments of 0.5. A length of zero or less takes the distance between the ends
// instead, or 1 when there is no end anchor.
void RopeSolver::ResetParticles() {
    const int count = std::max(particleCount, 2);
    const glm::vec3 start = startAnchor ? startAnchor->transform().position() : transform().position();
    const float restLength = length > 0.0f ? length : 1.0f;
    glm::vec3 end = start + glm::vec3(0.0f, -restLength, 0.0f);  // a free end hangs straight down
    if (endAnchor) {
        end = endAnchor->transform().position();
    }
    _segmentLength = (length > 0.0f ? length : glm::length(end - start)) / static_cast<float>(count - 1);
    _positions.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        _positions[static_cast<size_t>(i)] =
            start + (end - start) * (static_cast<float>(i) / static_cast<float>(count - 1));
    }
    if (endAnchor && length > 0.0f) {
        BowSlack(start, end);
    }
    // Equal positions mean zero velocity, so the rope starts at rest.
    _previous = _positions;
}

void RopeSolver::BowSlack(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 line = end - start;
    const float straight = glm::length(line);
    // Keeps just the part of slackBow at right angles to the line between the ends. The floor on
    // the divisor avoids dividing by zero when both ends coincide.
    glm::vec3 side = slackBow - line * (glm::dot(slackBow, line) / std::max(glm::dot(line, line), 1e-12f));
    if (straight < 1e-6f || length <= straight || glm::length(side) < 1e-6f) {
        return;
    }
    side = glm::normalize(side);
    const size_t count = _positions.size();
    const float arches = static_cast<float>(std::max(slackArches, 1));
    const auto lay = [&](float height) {
        float along = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(count - 1);
            _positions[i] = start + line * u + side * (height * std::sin(glm::pi<float>() * arches * u));
            if (i > 0) {
                along += glm::length(_positions[i] - _positions[i - 1]);
            }
        }
        return along;
    };
    // The bow's height is found by halving until the laid-out chain is as long as the rope.
    float low = 0.0f;
    // A higher bow gives a longer chain, which is what makes halving work. Forty halvings narrow
    // the range to about the limit of float precision.
    float high = length;
    for (int step = 0; step < 40; ++step) {
        const float middle = 0.5f * (low + high);
        (lay(middle) < length ? low : high) = middle;
    }
    lay(0.5f * (low + high));
    // The sine at the far end is not exactly zero in floating point, so the last particle is set
    // to the end itself.
    _positions.back() = end;
}

void RopeSolver::Pin() {
    if (startAnchor) {
        _positions.front() = startAnchor->transform().position();
    }
    if (endAnchor) {
        _positions.back() = endAnchor->transform().position();
    }
}

// Walks the chain once, moving each pair toward _segmentLength. With a segment length of 0.5 and a
// pair 0.7 apart, two free particles move 0.1 each, while next to a pinned end the free one moves
// 0.2. Correcting one pair disturbs its neighbour, hence the repeated passes in Step. Needs at
// least two particles, as ResetParticles provides.
void RopeSolver::SolveSegments() {
    const size_t last = _positions.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // Pinned ends do not give way; the free side takes the whole correction.
        const float weightA = (i == 0 && startAnchor) ? 0.0f : 1.0f;
        const float weightB = (i + 1 == last && endAnchor) ? 0.0f : 1.0f;
        const float weights = weightA + weightB;
        if (weights == 0.0f) {
            continue;
        }
        const glm::vec3 delta = _positions[i + 1] - _positions[i];
        const float current = glm::length(delta);
        if (current < 1e-6f) {
            continue;
        }
        const glm::vec3 correction = delta * ((current - _segmentLength) / (current * weights));
        _positions[i] += correction * weightA;
        _positions[i + 1] -= correction * weightB;
    }
}

void RopeSolver::SolveBending() {
    const size_t last = _positions.size() - 1;
    const float straight = 2.0f * _segmentLength;
    for (size_t i = 0; i + 2 <= last; ++i) {
        const float weightA = (i == 0 && startAnchor) ? 0.0f : 1.0f;
        const float weightB = (i + 2 == last && endAnchor) ? 0.0f : 1.0f;
        const float weights = weightA + weightB;
        const glm::vec3 delta = _positions[i + 2] - _positions[i];
        const float current = glm::length(delta);
        // Only a fold is undone: neighbours further apart than a straight pair are the segments'
        // business.
        if (weights == 0.0f || current < 1e-6f || current >= straight) {
            continue;
        }
        // The factor is negative here, so the outer two particles are pushed apart and the middle
        // one stays. With a straight length of 1, a distance of 0.6 and a stiffness of 0.5, each
        // free one moves 0.1, giving 0.8.
        const glm::vec3 correction = delta * (bendStiffness * (current - straight) / (current * weights));
        _positions[i] += correction * weightA;
        _positions[i + 2] -= correction * weightB;
    }
}

void RopeSolver::Step(float dt) {
    // The minimum of 2 must match the one in ResetParticles, or a smaller particleCount would
    // reset the rope on every step.
    if (_positions.size() != static_cast<size_t>(std::max(particleCount, 2))) {
        ResetParticles();
    }
    for (size_t i = 0; i < _positions.size(); ++i) {
        // This is movement per step, not per second, so dt appears only with gravity. A damping of
        // 0.1 keeps 90% of the movement.
        const glm::vec3 velocity = (_positions[i] - _previous[i]) * (1.0f - damping);
        _previous[i] = _positions[i];
        _positions[i] += velocity + gravity * dt * dt;
    }
    Pin();

    struct Obstacle {
        int index;
        bool solid;
        Shape shape;
    };
    std::vector<Obstacle> obstacles;
    const auto& colliders = gameObject().world().Service<PhysicsWorld>().colliders();
    for (size_t c = 0; c < colliders.size(); ++c) {
        const Collider* collider = colliders[c].Get();
        if (collider == nullptr) {
            continue;
        }
        const int layer = collider->layer();
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // more than 31 is undefined. A mask of 5 accepts layers 0 and 2.
        if (layer < 0 || layer > 31 || (static_cast<unsigned>(collisionMask) & (1u << layer)) == 0) {
            continue;
        }
        const Transform& owner = collider->transform();
        // Colliders belonging to an anchor's hierarchy are skipped, so the rope is not pushed away
        // from what it is tied to.
        if ((startAnchor && owner.IsChildOf(startAnchor->transform())) ||
            (endAnchor && owner.IsChildOf(endAnchor->transform()))) {
            continue;
        }
        obstacles.push_back({static_cast<int>(c), !collider->isTrigger, collider->WorldShape()});
    }

    // Contacts are measured here, before anything is pushed apart.
    _contacts.clear();
    // Points into obstacles, which therefore must not grow from here on. Triggers are reported as
    // contacts but left out of this list, so they never push the rope.
    std::vector<std::pair<size_t, const Shape*>> solidContacts;
    for (size_t i = 0; i < _positions.size(); ++i) {
        for (const Obstacle& obstacle : obstacles) {
            glm::vec3 normal;
            // A gap is measured from the particle's surface: a distance of 0.12 with a radius of
            // 0.05 leaves 0.07. Contacts within the margin count before they touch, because the
            // corrections below may still drive the particle in.
            const float gap = obstacle.shape.SignedDistance(_positions[i], normal) - particleRadius;
            if (gap < contactMargin) {
                _contacts.push_back({static_cast<int>(i), obstacle.index, gap});
                if (obstacle.solid) {
                    solidContacts.emplace_back(i, &obstacle.shape);
                }
            }
        }
    }

    const size_t last = _positions.size() - 1;
    for (int iteration = 0; iteration < std::max(iterations, 1); ++iteration) {
        if (bendStiffness > 0.0f) {
            SolveBending();
        }
        SolveSegments();
        for (const auto& [i, shape] : solidContacts) {
            if ((i == 0 && startAnchor) || (i == last && endAnchor)) {
                continue;
            }
            glm::vec3 normal;
            // Measured again because the passes above have moved the particle. A negative gap of
            // -0.02 moves it 0.02 along the normal.
            const float gap = shape->SignedDistance(_positions[i], normal) - particleRadius;
            if (gap < 0.0f) {
                _positions[i] -= normal * gap;
            }
        }
    }
    Pin();
    RaiseCollision();
}

void RopeSolver::RaiseCollision() {
    // Handlers may add or remove handlers while running, so the loop walks a copy. One removed by
    // an earlier handler is skipped, and one added now waits for the next step.
    const std::vector<Handler> snapshot = _handlers;
    const Ref<RopeSolver> self(this);
    for (const Handler& handler : snapshot) {
        const bool stillAdded = std::any_of(_handlers.begin(), _handlers.end(),
                                            [&](const Handler& h) { return h.id == handler.id; });
        if (!self) {
            return;
        }
        if (stillAdded) {
            (*handler.function)(*this, _contacts);
        }
    }
}

void RopeSolver::Reflect(Reflector<RopeSolver>& r) {
    // Neither particleCount nor iterations has a limit here; the solver raises them to 2 and 1
    // where it uses them.
    r.Field("startAnchor", &RopeSolver::startAnchor)
        .Field("endAnchor", &RopeSolver::endAnchor)
        .Field("particleCount", &RopeSolver::particleCount)
        .Field("length", &RopeSolver::length)
        .Field("particleRadius", &RopeSolver::particleRadius)
        .Field("contactMargin", &RopeSolver::contactMargin)
        .Field("iterations", &RopeSolver::iterations)
        .Field("gravity", &RopeSolver::gravity)
        .Field("damping", &RopeSolver::damping)
        .Field("bendStiffness", &RopeSolver::bendStiffness)
        .Range(0, 1)
        .Field("collisionMask", &RopeSolver::collisionMask)
        .Field("slackBow", &RopeSolver::slackBow)
        .Field("slackArches", &RopeSolver::slackArches)
        .Min(1);
}

}  // namespace engine
