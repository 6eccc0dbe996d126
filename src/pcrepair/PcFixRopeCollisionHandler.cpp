/*
 * Subscribes to a rope solver's contact reports while enabled and narrows each report to touches
 * between the rope's last particle and a collider whose object carries a socket. That socket is
 * handed the cable and decides by itself whether the plug fits. The subscribed solver is
 * remembered apart from the public field, so disabling removes the handler from the solver it was
 * added to.
 */
#include "pcrepair/PcFixRopeCollisionHandler.h"

#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixWireManager.h"

void PcFixRopeCollisionHandler::OnEnable() {
    // A nonzero id means a handler is already registered; adding another would deliver each report
    // twice.
    if (_handlerId != 0) {
        return;
    }
    _subscribed = ropeSolver;
    _handlerId = ropeSolver->AddCollisionHandler(
        [this](engine::RopeSolver& solver, const std::vector<engine::RopeContact>& contacts) {
            CollisionSolver(solver, contacts);
        });
}

void PcFixRopeCollisionHandler::OnDisable() {
    if (_subscribed) {
        _subscribed->RemoveCollisionHandler(_handlerId);
    }
    _subscribed = nullptr;
    _handlerId = 0;
}

void PcFixRopeCollisionHandler::CollisionSolver(const engine::RopeSolver& solver,
                                                const std::vector<engine::RopeContact>& contacts) {
    // The report comes after the physics step; the cable may have been destroyed since.
    if (!pcFixWireManager) {
        return;
    }
    // The size is cast before the subtraction, so an empty rope gives -1 instead of wrapping to a
    // huge unsigned number.
    const int plugEnd = static_cast<int>(solver.positions().size()) - 1;
    const auto& colliders = gameObject().world().Service<engine::PhysicsWorld>().colliders();
    for (const engine::RopeContact& contact : contacts) {
        // The collider index is checked against the current list, since the report is older than
        // this call. A distance of exactly 0.01 is not a touch.
        if (contact.distance >= kTouchDistance || contact.particleIndex != plugEnd ||
            contact.colliderIndex < 0 || static_cast<size_t>(contact.colliderIndex) >= colliders.size()) {
            continue;
        }
        const engine::Collider* collider = colliders[static_cast<size_t>(contact.colliderIndex)].Get();
        if (collider == nullptr) {
            continue;
        }
        if (auto* socket = collider->gameObject().GetComponent<PcFixSocketManager>()) {
            socket->CollidedWithWire(*pcFixWireManager);
            // Plugging may end this component's scene objects' lives; stop reading the report then.
            if (!pcFixWireManager) {
                return;
            }
        }
    }
}

void PcFixRopeCollisionHandler::Reflect(engine::Reflector<PcFixRopeCollisionHandler>& r) {
    r.Field("ropeSolver", &PcFixRopeCollisionHandler::ropeSolver)
        .Required()
        .Field("pcFixWireManager", &PcFixRopeCollisionHandler::pcFixWireManager)
        .Required();
}
