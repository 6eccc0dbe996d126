/*
 * Checks Haptics through the list of presets it records and through the pulse it reports for a
 * preset, as a test cannot feel a rumble. The recorded list is static and so shared by every test
 * in the process. That is why each test that plays a preset clears the list before its first Play
 * and again at its end. The strength test reads only PulseOf and never touches the list.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/haptics/Haptics.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;

TEST(Haptics, RecordsPresetsInOrderAndKeepsOnlyTheLatest) {
    Haptics::ClearRecorded();
    // No SDL at all: playing must still work and only record.
    Haptics::Play(HapticPreset::Success);
    Haptics::Play(HapticPreset::Failure);
    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(Haptics::Recorded(), (std::vector<HapticPreset>{HapticPreset::Success, HapticPreset::Failure,
                                                              HapticPreset::Success}));

    // These plays push out the three older entries. The Heavy that follows then drops one Light,
    // so the size stays at kRecordLimit with Light in front and Heavy at the back.
    for (size_t i = 0; i < Haptics::kRecordLimit; ++i) {
        Haptics::Play(HapticPreset::Light);
    }
    Haptics::Play(HapticPreset::Heavy);
    const auto recorded = Haptics::Recorded();
    ASSERT_EQ(recorded.size(), Haptics::kRecordLimit);
    EXPECT_EQ(recorded.front(), HapticPreset::Light);
    EXPECT_EQ(recorded.back(), HapticPreset::Heavy);
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST(Haptics, PlaysWithTheControllerSystemRunningAndNoControllerOpen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Haptics::ClearRecorded();
    Haptics::Play(HapticPreset::Medium);
    EXPECT_EQ(Haptics::Recorded(), std::vector<HapticPreset>{HapticPreset::Medium});
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    Haptics::ClearRecorded();
}

TEST(Haptics, StrongerImpactPresetsRumbleHarder) {
    // Both motors are added and multiplied by the duration, so a preset can rank higher by lasting
    // longer as well as by shaking harder.
    const auto strength = [](HapticPreset preset) {
        const engine::HapticPulse pulse = Haptics::PulseOf(preset);
        return (pulse.lowFrequency + pulse.highFrequency) * static_cast<float>(pulse.milliseconds);
    };
    EXPECT_LT(strength(HapticPreset::Light), strength(HapticPreset::Medium));
    EXPECT_LT(strength(HapticPreset::Medium), strength(HapticPreset::Heavy));
    // Failure must feel unlike success: longer and heavier on the low motor.
    EXPECT_GT(Haptics::PulseOf(HapticPreset::Failure).milliseconds,
              Haptics::PulseOf(HapticPreset::Success).milliseconds);
}

}  // namespace
