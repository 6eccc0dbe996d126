#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "world/NpcReferences.h"

// Sends every passer-by along a path drawn at random, walking or running, on the street's first frame.
class NpcManager : public engine::Component {
public:
    engine::Ref<NpcReferences> npcReference;
    std::vector<engine::Ref<engine::SplineFollower>> splineFollowers;  // not yet set up

    static void Reflect(engine::Reflector<NpcManager>& r);

    void SetUpAllNpc();
    void SetNpc();
    engine::SplineFollower* GetRandomNpc() const;
    const PathInfo* GetRandomPath() const;
    float GetRandomSpeedValue();
    // The speed for a uniform draw in [0, 1]: below one half runs, from one half on walks.
    float SpeedForDraw(float draw);

    NpcMoveType currentMoveType() const { return _currentMoveType; }

protected:
    void Awake() override;
    void Start() override;

private:
    NpcMoveType _currentMoveType = NpcMoveType::Walk;
};
