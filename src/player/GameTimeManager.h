#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "player/PlayerStatsSo.h"

// The game clock: once per second of real time, from Play on, it counts and lowers at most one need
// whose interval has passed. Lives on the game manager's object, so it ticks in every scene.
class GameTimeManager : public engine::Component {
public:
    engine::Ref<PlayerStatsSo> playerStatsSo;
    // Whole ticks since the current game run started.
    int32_t timeCount = 0;
    bool isTimerStop = false;
    // A tick lowered this need: the apartment's activity managers move their panel bars after the
    // HUD's. The clock outlives every scene, so each handler goes with its listener.
    engine::Action EnergyDecayAction;
    engine::Action HappinessDecayAction;
    engine::Action FoodDecayAction;

    static void Reflect(engine::Reflector<GameTimeManager>& r);

    void GameStartResponse();
    // One need per tick, energy first, then happiness, then food.
    void CheckForStatsUpdate();
    void GameOverResponse() { isTimerStop = true; }

protected:
    void Awake() override;

private:
    engine::Routine StartTimerCo();

    engine::RoutineId _tickRoutine = 0;
};
