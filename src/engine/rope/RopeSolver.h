#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

struct RopeContact {
    int particleIndex = 0;
    int colliderIndex = 0;  // into PhysicsWorld::colliders()
    // Gap between the particle's surface and the collider's before the step pushed anything apart:
    // positive apart, zero touching, negative overlapping.
    float distance = 0.0f;
};

// A verlet rope: a chain of particles kept `length / (particleCount - 1)` apart, pulled by gravity,
// its first particle pinned to `startAnchor` and, when set, its last to `endAnchor` (the end the
// player drags). Steps once per fixed step. Particles collide with the PhysicsWorld colliders on
// `collisionMask` layers, except those of the anchors' own objects: solid ones push them out,
// triggers only report. Each step ends with one collision event listing every particle within
// `contactMargin` of a collider (so contacts may be speculative: a listener wants a threshold).
class RopeSolver : public Component {
public:
    using CollisionHandler = std::function<void(RopeSolver&, const std::vector<RopeContact>&)>;
    using HandlerId = uint64_t;

    Ref<GameObject> startAnchor;
    Ref<GameObject> endAnchor;
    int particleCount = 16;
    float length = 0.0f;  // 0: the distance between the anchors when the rope is first laid out
    float particleRadius = 0.05f;
    float contactMargin = 0.05f;
    int iterations = 8;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float damping = 0.02f;  // share of the velocity lost per step
    // 0 folds freely, like a chain; towards 1 the rope keeps to smooth curves like a cable: each
    // iteration undoes that share of how far any particle's two neighbours have come closer than two
    // segments apart.
    float bendStiffness = 0.0f;
    int collisionMask = ~0;
    // Where the middle of a rope longer than the way between its anchors is laid out towards, so it
    // starts as a bow of its own length instead of bunched on the straight line; zero lays it straight.
    glm::vec3 slackBow{0.0f};
    // How many arches that bow has, alternating sides: more arches lie closer to the straight line.
    int slackArches = 1;

    static void Reflect(Reflector<RopeSolver>& r);

    // Handlers run in the order added; adding or removing during the event is safe (a removed one
    // does not run afterwards). Id 0 removes nothing.
    HandlerId AddCollisionHandler(CollisionHandler handler);
    bool RemoveCollisionHandler(HandlerId id);

    // One simulation step of `dt` seconds, its contacts and its collision event.
    void Step(float dt);
    // Lays the particles out again between the anchors, at rest: on the straight line, or bowed
    // towards `slackBow` when the rope is longer than that line.
    void ResetParticles();

    const std::vector<glm::vec3>& positions() const { return _positions; }
    const std::vector<RopeContact>& lastContacts() const { return _contacts; }
    float segmentLength() const { return _segmentLength; }

protected:
    void FixedUpdate() override;

private:
    struct Handler {
        HandlerId id = 0;
        std::shared_ptr<const CollisionHandler> function;
    };

    void Pin();
    void BowSlack(const glm::vec3& start, const glm::vec3& end);
    void SolveSegments();
    void SolveBending();
    void RaiseCollision();

    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _previous;
    std::vector<RopeContact> _contacts;
    float _segmentLength = 0.0f;
    std::vector<Handler> _handlers;
    HandlerId _nextId = 1;
};

}  // namespace engine
