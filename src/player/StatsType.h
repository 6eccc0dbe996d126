/*
 * Identifies the needs and names them for reflection.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The character's three needs.
enum class StatsType : int32_t { Food = 0, Energy = 1, Happiness = 2 };

template <>
struct engine::EnumTraits<StatsType> {
    // Follows the enum's values: names[1] is Energy.
    static constexpr std::array names{"Food", "Energy", "Happiness"};
};
