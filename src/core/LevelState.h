#pragma once

#include <cstdint>

// Which kind of level the player was last in; kept in the saved game.
enum class LevelState : int32_t { Apartment = 0, Outdoor = 1, MiniGame = 2 };
