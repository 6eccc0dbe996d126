#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// A recording-game bubble: good ones count down the bubbles still needed, bad ones count back up.
enum class BubbleType : int32_t { Green = 0, Red = 1 };

template <>
struct engine::EnumTraits<BubbleType> {
    static constexpr std::array names{"Green", "Red"};
};
