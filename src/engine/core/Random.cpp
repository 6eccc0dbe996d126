#include "engine/core/Random.h"

#include <algorithm>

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
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(_generator);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
