#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// How a passer-by goes along its path, and which leg cycle it plays.
enum class NpcMoveType : int32_t { Walk = 0, Run = 1 };

template <>
struct engine::EnumTraits<NpcMoveType> {
    static constexpr std::array names{"Walk", "Run"};
};

// Labels a street path for authors; nothing reads it.
enum class PathType : int32_t { ApartmentToShop = 0, ApartmentToFashion = 1, ApartmentToPharmacy = 2 };

template <>
struct engine::EnumTraits<PathType> {
    static constexpr std::array names{"ApartmentToShop", "ApartmentToFashion", "ApartmentToPharmacy"};
};
