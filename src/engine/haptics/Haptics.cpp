/*
 * Turns a preset into a motor pulse and sends it to the open controllers. Play records the preset
 * in a bounded log before it rumbles, so the log fills even when SDL's controller system is not
 * running. Playing, reading and clearing all share that one log, a static inside a function.
 */
#include "engine/haptics/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

namespace engine {

namespace {
std::deque<HapticPreset>& Log() {
    static std::deque<HapticPreset> recorded;
    return recorded;
}

Uint16 Motor(float strength) {
    // Clamping first keeps the cast in range: 0.5 gives 32767, and 1.7 counts as 1 and gives
    // 65535.
    return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

void Rumble(const HapticPulse& pulse) {
    // Without SDL's controller system there is nothing to rumble (headless runs, tests).
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) {
            continue;
        }
        // Only controllers the program has opened; this never opens one itself.
        if (SDL_GameController* controller =
                SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(controller, Motor(pulse.lowFrequency), Motor(pulse.highFrequency),
                                     pulse.milliseconds);
        }
    }
}
}  // namespace

HapticPulse Haptics::PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success:
            return {0.2f, 0.6f, 90};
        case HapticPreset::Failure:
            return {0.8f, 0.3f, 220};
        case HapticPreset::Light:
            return {0.15f, 0.3f, 40};
        case HapticPreset::Medium:
            return {0.4f, 0.5f, 60};
        case HapticPreset::Heavy:
            return {0.9f, 0.7f, 90};
    }
    // A value outside the enum's names ends here, as a pulse of zero strength and zero length.
    return {};
}

void Haptics::Play(HapticPreset preset) {
    std::deque<HapticPreset>& recorded = Log();
    // Dropping the oldest entry before adding keeps the log within the limit.
    if (recorded.size() >= kRecordLimit) {
        recorded.pop_front();
    }
    recorded.push_back(preset);
    Rumble(PulseOf(preset));
}

std::vector<HapticPreset> Haptics::Recorded() {
    return {Log().begin(), Log().end()};
}

void Haptics::ClearRecorded() {
    Log().clear();
}

}  // namespace engine
