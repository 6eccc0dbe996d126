#pragma once

#include <array>
#include <cstdint>

#include "engine/data/ReflectionFwd.h"

// The kind of a socket and of the cable that fits it.
enum class SocketType : int32_t { Socket1 = 0, Socket2 = 1, Socket3 = 2 };

// How a plug moves into its socket: Level01 keeps the height the plug had when it touched.
enum class PcFixLevelType : int32_t { Level01 = 0, Level02 = 1 };

template <>
struct engine::EnumTraits<SocketType> {
    static constexpr std::array names{"Socket1", "Socket2", "Socket3"};
};

template <>
struct engine::EnumTraits<PcFixLevelType> {
    static constexpr std::array names{"Level01", "Level02"};
};
