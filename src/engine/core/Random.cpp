#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>

namespace engine {

float Random::Range(float min, float max) {
    if (min > max) {
        std::swap(min, max);
    }
    // 24 random bits map exactly onto the float grid of [0, 1], so both ends can come out.
    const uint32_t bits = static_cast<uint32_t>(_generator() >> 8);
    const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    const float value = min + (max - min) * unit;
    return std::clamp(value, min, max);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // By rejection on the generator's own 32-bit draws rather than std::uniform_int_distribution,
    // whose algorithm each standard library picks for itself: the same seed must play the same game
    // on the desktop and in the browser.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    const uint64_t draws = uint64_t{1} << 32;
    const uint64_t limit = draws - draws % span;
    uint64_t draw = _generator();
    while (draw >= limit) {
        draw = _generator();
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
