#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one seedable random generator. Float ranges include both ends (reversed bounds are
// swapped); integer ranges exclude the upper bound, the way the game's formulas were written.
class Random {
public:
    explicit Random(uint32_t seed = 0x5eed1234u) : _generator(seed) {}

    void InitState(uint32_t seed) { _generator.seed(seed); }

    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The generator of the running program, so game code and tweens draw from one seedable stream.
    static Random& Shared();

private:
    std::mt19937 _generator;
};

}  // namespace engine
