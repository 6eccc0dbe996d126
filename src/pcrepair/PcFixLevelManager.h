#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class PcFixLevel;

// Spawns the repair level (the first one on a saved game's first repair, a random one afterwards),
// counts the accepted plugs and completes the level on the last.
class PcFixLevelManager : public engine::Component {
public:
    std::vector<engine::Ref<PcFixLevel>> levels;
    engine::Ref<PcFixLevel> currentLevel;
    int targetWiredNumber = 0;
    int wiredCount = 0;
    float gameOverWait = 1.5f;

    static void Reflect(engine::Reflector<PcFixLevelManager>& r);

    void SpawnLevel();
    bool CheckForFirstTime() const;
    PcFixLevel* GetRandomLevel() const;
    void IncreaseWired();
    bool IsComplete() const { return targetWiredNumber > 0 && wiredCount >= targetWiredNumber; }

protected:
    void Awake() override;

private:
    void PcFixGameOverCo();
};
