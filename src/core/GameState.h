/*
 * Defines the states of a run and their texts for reflection.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

enum class GameState : int32_t { GameStart = 0, GameRunning = 1, GamePaused = 2, GameOver = 3 };

template <>
struct engine::EnumTraits<GameState> {
    /* In value order: GamePaused is 2, so its text is at index 2. */
    static constexpr std::array names{"GameStart", "GameRunning", "GamePaused", "GameOver"};
};
