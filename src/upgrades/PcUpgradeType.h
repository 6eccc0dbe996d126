#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The parts of the PC on the desk; the shop and the video quality read them by this number too.
enum class PcUpgradeType : int32_t {
    Monitor = 0,
    Keyboard = 1,
    Mouse = 2,
    Cpu = 3,
    Webcam = 4,
    Headphone = 5
};

template <>
struct engine::EnumTraits<PcUpgradeType> {
    static constexpr std::array names{"Monitor", "Keyboard", "Mouse", "Cpu", "Webcam", "Headphone"};
};
