#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The upgradeable furniture pieces; stored as their number in the save.
enum class ApartmentUpgradeType : int32_t { Bed = 0, Pc = 1, Table = 2, Fridge = 3, ArcadeMachine = 4 };

template <>
struct engine::EnumTraits<ApartmentUpgradeType> {
    static constexpr std::array names{"Bed", "Pc", "Table", "Fridge", "ArcadeMachine"};
};
