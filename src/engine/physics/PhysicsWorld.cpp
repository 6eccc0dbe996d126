/*
 * Tracks enabled colliders in numbered slots and turns their overlaps into trigger messages. Each
 * fixed step finds the watched pairs that overlap, compares them with the pairs kept from the step
 * before, and sends exits, then enters, then stays. The new pair list is stored before any message
 * goes, so the checks made during delivery see what handlers have changed. Removing a collider
 * ends its pairs at once, without waiting for a step, and ray casts scan the same slots.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Collider* PhysicsWorld::ColliderAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _colliders.size()) {
        return nullptr;
    }
    return _colliders[static_cast<size_t>(index)].Get();
}

void PhysicsWorld::Add(Collider& collider) {
    // An index of zero or more means the collider is already listed; adding it again would give it
    // a second slot.
    if (collider._physicsIndex >= 0) {
        return;
    }
    if (!_freeSlots.empty()) {
        collider._physicsIndex = _freeSlots.back();
        _freeSlots.pop_back();
        _colliders[static_cast<size_t>(collider._physicsIndex)] = Ref<Collider>(&collider);
    } else {
        collider._physicsIndex = static_cast<int>(_colliders.size());
        _colliders.emplace_back(&collider);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = collider._physicsIndex;
    if (index < 0) {
        return;
    }
    // Cleared before any message goes, so a handler that leads back here for the same collider
    // returns at the check above.
    collider._physicsIndex = -1;
    // The slot is emptied, not erased, because other colliders and the stored pairs hold indices
    // into this list.
    _colliders[static_cast<size_t>(index)].Reset();
    _freeSlots.push_back(index);

    // Taken out before any message goes, so handlers that switch more colliders off see a
    // consistent list.
    std::vector<Pair> ended;
    std::erase_if(_pairs, [&](const Pair& pair) {
        if (pair.first == index || pair.second == index) {
            ended.push_back(pair);
            return true;
        }
        return false;
    });
    for (const Pair& pair : ended) {
        // Only the partner hears of the exit: when slot 3 is removed from the pair (3, 7), the
        // collider in slot 7 is told.
        Collider* partner = (pair.first == index ? pair.secondRef : pair.firstRef).Get();
        if (partner != nullptr && partner->gameObject().activeInHierarchy()) {
            Send(*partner, collider, Message::Exit);
        }
    }
}

// A pair counts when at least one side is a trigger, the objects differ, and at least one side has
// a moving body that is not also the other's. Two triggers under one Rigidbody are ignored, as is
// a static trigger against a static wall.
bool PhysicsWorld::Watched(const Collider& a, const GameObject* bodyA, const Collider& b,
                           const GameObject* bodyB) {
    if (!a.isTrigger && !b.isTrigger) {
        return false;
    }
    if (&a.gameObject() == &b.gameObject()) {
        return false;
    }
    if (bodyA == nullptr && bodyB == nullptr) {
        return false;
    }
    return bodyA != bodyB;
}

bool PhysicsWorld::Contains(const Pair& pair) const {
    return std::any_of(_pairs.begin(), _pairs.end(), [&](const Pair& p) { return p.SameAs(pair); });
}

void PhysicsWorld::FixedStep() {
    // Shapes and bodies once per step (finding a body walks the hierarchy); a destroyed collider
    // (still listed until its disable hook) is left out.
    std::vector<int> live;
    std::vector<Shape> shapes;
    std::vector<const GameObject*> bodies;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        if (const Collider* collider = _colliders[i].Get()) {
            live.push_back(static_cast<int>(i));
            shapes.push_back(collider->WorldShape());
            bodies.push_back(collider->bodyObject());
        }
    }

    std::vector<Pair> overlapping;
    for (size_t i = 0; i < live.size(); ++i) {
        Collider& a = *_colliders[static_cast<size_t>(live[i])];
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider& b = *_colliders[static_cast<size_t>(live[j])];
            if (!Watched(a, bodies[i], b, bodies[j]) || !shapes[i].Overlaps(shapes[j])) {
                continue;
            }
            // The trigger goes first: a solid in slot 2 and a trigger in slot 5 become (5, 2).
            // With two triggers the lower slot leads, so the order holds from step to step.
            const bool aFirst = a.isTrigger;
            Pair pair;
            pair.first = aFirst ? live[i] : live[j];
            pair.second = aFirst ? live[j] : live[i];
            pair.firstRef = aFirst ? &a : &b;
            pair.secondRef = aFirst ? &b : &a;
            overlapping.push_back(pair);
        }
    }

    std::vector<Pair> exits;
    std::vector<Pair> next = overlapping;
    for (const Pair& old : _pairs) {
        if (!old.firstRef || !old.secondRef) {
            next.push_back(old);  // its disable hook ends it at the end of the frame
        } else if (std::none_of(overlapping.begin(), overlapping.end(),
                                [&](const Pair& p) { return p.SameAs(old); })) {
            exits.push_back(old);
        }
    }
    std::vector<Pair> enters;
    for (const Pair& pair : overlapping) {
        // _pairs still holds the previous step's pairs here, so this must run before the list is
        // replaced below.
        if (!Contains(pair)) {
            enters.push_back(pair);
        }
    }
    _pairs = std::move(next);

    // Handlers may deactivate, destroy or create anything; each delivery re-checks its pair.
    for (const Pair& pair : exits) {
        // Ended pairs are already out of _pairs, so a handler that removes one of their colliders
        // does not cause a second exit through Remove.
        if (!Contains(pair)) {
            Deliver(pair, Message::Exit);
        }
    }
    for (const Pair& pair : enters) {
        // A handler that disables a collider drops its pairs through Remove, so their remaining
        // enters and stays are skipped.
        if (Contains(pair)) {
            Deliver(pair, Message::Enter);
        }
    }
    // New pairs are in this list too, so they get Enter and their first Stay in the same step.
    for (const Pair& pair : overlapping) {
        if (Contains(pair)) {
            Deliver(pair, Message::Stay);
        }
    }
}

void PhysicsWorld::Deliver(const Pair& pair, Message message) {
    Collider* first = pair.firstRef.Get();
    Collider* second = pair.secondRef.Get();
    if (first == nullptr || second == nullptr) {
        return;
    }
    if (first->gameObject().activeInHierarchy()) {
        Send(*first, *second, message);
    }
    // The first side's handlers may have ended the pair.
    first = pair.firstRef.Get();
    second = pair.secondRef.Get();
    // Exit skips the membership test because its pair has already left the list; with the test,
    // the second side would not be told.
    if (first == nullptr || second == nullptr || (message != Message::Exit && !Contains(pair))) {
        return;
    }
    if (second->gameObject().activeInHierarchy()) {
        Send(*second, *first, message);
    }
}

void PhysicsWorld::Send(Collider& receiver, Collider& other, Message message) {
    // Handlers may add or remove components, which could break a loop over the live list, so the
    // targets are copied as Refs first.
    std::vector<Ref<Component>> targets;
    for (const auto& component : receiver.gameObject().components()) {
        targets.emplace_back(component.get());
    }
    const Ref<GameObject> receiverObject(&receiver.gameObject());
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // Tested before each call: once a handler deactivates or destroys the object, its
        // remaining components hear nothing.
        if (component == nullptr || !receiverObject || !receiverObject->activeInHierarchy()) {
            continue;
        }
        switch (message) {
            case Message::Enter:
                component->OnTriggerEnter(other);
                break;
            case Message::Stay:
                component->OnTriggerStay(other);
                break;
            case Message::Exit:
                component->OnTriggerExit(other);
                break;
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) const {
    Ray unit = ray;
    const float length = glm::length(ray.direction);
    if (length < 1e-6f) {
        return false;
    }
    // A unit direction makes distances world units: with direction (0, 0, 2), a surface 5 units
    // away is reported at 5, not 2.5.
    unit.direction /= length;
    bool found = false;
    for (const Ref<Collider>& ref : _colliders) {
        Collider* collider = ref.Get();
        if (collider == nullptr) {
            continue;
        }
        const int layer = collider->layer();
        // The range test keeps the shift within 32 bits. A mask of 5 accepts layers 0 and 2.
        if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) {
            continue;
        }
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        // After a hit at distance 4 the remaining colliders are searched only up to 4, so the
        // nearest one is kept. When nothing is hit, the caller's hit is left as it was.
        if (collider->WorldShape().Raycast(unit, found ? hit.distance : maxDistance, distance, normal)) {
            found = true;
            hit.collider = collider;
            hit.distance = distance;
            hit.normal = normal;
            hit.point = unit.GetPoint(distance);
        }
    }
    return found;
}

}  // namespace engine
