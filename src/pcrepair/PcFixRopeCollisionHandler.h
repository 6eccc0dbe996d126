#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/rope/RopeSolver.h"

class PcFixWireManager;

// Listens to one cable's rope and hands a socket the cable whose plug end touched it. Only the rope's
// last particle (the dragged end carrying the plug) plugs: the middle of a cable or its pinned start
// lying on a socket plugs nothing.
class PcFixRopeCollisionHandler : public engine::Component {
public:
    // Closer than this counts as touching.
    static constexpr float kTouchDistance = 0.01f;

    engine::Ref<engine::RopeSolver> ropeSolver;
    engine::Ref<PcFixWireManager> pcFixWireManager;

    static void Reflect(engine::Reflector<PcFixRopeCollisionHandler>& r);

    void CollisionSolver(const engine::RopeSolver& solver, const std::vector<engine::RopeContact>& contacts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RopeSolver> _subscribed;
    engine::RopeSolver::HandlerId _handlerId = 0;
};
