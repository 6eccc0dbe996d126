#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "util/CustomDebugSettings.h"

// The game's diagnostic lines: wrapped in colour and style tags and handed to the engine log, all
// behind one settings switch.
class CustomDebug {
public:
    CustomDebug() = delete;

    static constexpr const char* kSettingsPath = "Custom Debug Log/Custom Debug Settings";
    static constexpr const char* kSettingsNotFound =
        "Custom Debug Log Settings Not Found. Please Ensure That, The Resource Path Is Correct";

    // Runs once at start-up, after the first scene woke and before its first frame.
    static void LoadSettings();

    // Green and bold, on the information channel.
    static void Log(std::string_view message);
    // Yellow and bold, also on the information channel.
    static void LogWarning(std::string_view message);
    // Red, bold and italic, on the error channel.
    static void LogError(std::string_view message);

    static engine::Ref<CustomDebugSettings> _sCustomDebugSettings;

private:
    // False when the settings are missing (reported) or logging is switched off.
    static bool ShouldWrite();
};
