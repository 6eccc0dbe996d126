#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/data/ReflectionFwd.h"

namespace engine {

enum class HapticPreset { Success, Failure, Light, Medium, Heavy };

template <>
struct EnumTraits<HapticPreset> {
    static constexpr std::array names{"Success", "Failure", "Light", "Medium", "Heavy"};
};

// One rumble: motor strengths 0..1 and how long it lasts.
struct HapticPulse {
    float lowFrequency = 0.0f;
    float highFrequency = 0.0f;
    uint32_t milliseconds = 0;
};

// Short vibrations for game feedback. Every preset played is recorded (the last kRecordLimit), so
// tests and scripted runs can check what the player would have felt; where SDL's game controller
// system is running, the open controllers rumble too. Main thread only.
class Haptics {
public:
    static constexpr size_t kRecordLimit = 1024;

    static void Play(HapticPreset preset);
    static HapticPulse PulseOf(HapticPreset preset);

    static std::vector<HapticPreset> Recorded();
    static void ClearRecorded();
};

}  // namespace engine
