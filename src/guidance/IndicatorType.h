#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The places a target indicator can lead the player to.
enum class IndicatorType : int32_t { Pc = 0, Bed = 1, Arcade = 2, Fridge = 3, PcShop = 4, ApartmentDoor = 5 };

template <>
struct engine::EnumTraits<IndicatorType> {
    static constexpr std::array names{"Pc", "Bed", "Arcade", "Fridge", "PcShop", "ApartmentDoor"};
};
