#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The street's tutorials by kind; kept for authored data, no operation takes it.
enum class TutorialType : int32_t { Shop = 0 };

template <>
struct engine::EnumTraits<TutorialType> {
    static constexpr std::array names{"Shop"};
};
