#pragma once

#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

// The world's colliders, its trigger overlaps and its ray casts.
//
// Triggers. A pair is watched when at least one side is a trigger and at least one side is a moving
// body (a collider on a Rigidbody or a CharacterController object), and the two belong to different
// bodies. Each fixed step, after the fixed updates, the pairs are tested at the colliders' current
// poses and the messages go out: first exits, then enters, then stays. A pair that starts to
// overlap gets its enter and its first stay in the same step, and a stay on every step after that
// while it overlaps. Each message goes to every component of both objects (disabled ones too, so a
// behaviour can switch itself on from a contact), with the other side's collider as argument; the
// trigger's object hears first.
//
// Leaving by deactivation or destruction. When a collider stops being listed (its component is
// disabled, its object deactivated, or it is destroyed), its partners that are still active get
// their exit at once, from the disable hook, with it as argument; it gets no more messages itself,
// not even an exit: its components are being switched off, and a door or a furniture piece must not
// run its leave reaction from an object that is gone. Becoming active again inside a volume is a new
// enter for both sides. A collider marked for destruction sends no stay while it waits for the end
// of the frame. A scene load destroys both sides, so nothing is sent for its pairs.
class PhysicsWorld : public WorldService {
public:
    // Every enabled collider on an active object. An index keeps naming its collider for as long as
    // the collider stays enabled; afterwards its slot reads null and a later collider may reuse it.
    const std::vector<Ref<Collider>>& colliders() const { return _colliders; }
    // Null when the index is out of range or its collider is gone.
    Collider* ColliderAt(int index) const;

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const;

    void FixedStep() override;

    // Number of trigger pairs overlapping after the last step.
    size_t overlapCount() const { return _pairs.size(); }

private:
    friend class Collider;

    struct Pair {
        int first = -1;  // the trigger (the lower index when both are)
        int second = -1;
        Ref<Collider> firstRef;
        Ref<Collider> secondRef;

        bool SameAs(const Pair& other) const { return first == other.first && second == other.second; }
    };
    enum class Message { Enter, Stay, Exit };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    static bool Watched(const Collider& a, const GameObject* bodyA, const Collider& b,
                        const GameObject* bodyB);
    bool Contains(const Pair& pair) const;
    void Deliver(const Pair& pair, Message message);
    static void Send(Collider& receiver, Collider& other, Message message);

    std::vector<Ref<Collider>> _colliders;
    std::vector<int> _freeSlots;
    std::vector<Pair> _pairs;
};

}  // namespace engine
