#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// One authored view per situation: 0 to 5 in the apartment, 6 and 7 in the street.
enum class CameraType : int32_t {
    FollowCamera = 0,
    MiniGameCamera = 1,
    SleepCamera = 2,
    SitCamera = 3,
    FoodCamera = 4,
    ArcadeCamera = 5,
    OutdoorFollow = 6,
    PcShop = 7
};

template <>
struct engine::EnumTraits<CameraType> {
    static constexpr std::array names{"FollowCamera", "MiniGameCamera", "SleepCamera",   "SitCamera",
                                      "FoodCamera",   "ArcadeCamera",   "OutdoorFollow", "PcShop"};
};
