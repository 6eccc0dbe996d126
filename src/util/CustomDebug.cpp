/*
 * Wraps debug messages in rich-text tags and sends them to the engine log when the settings asset
 * allows it. LoadSettings fills the shared settings reference, and each of the three writers asks
 * ShouldWrite first, so until that load succeeds every message is replaced by an error report.
 */
#include "util/CustomDebug.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "util/CustomDebugColorize.h"
#include "util/CustomDebugFontFormat.h"

engine::Ref<CustomDebugSettings> CustomDebug::_sCustomDebugSettings;

void CustomDebug::LoadSettings() {
    _sCustomDebugSettings = engine::Resources::Load<CustomDebugSettings>(kSettingsPath);
    if (!_sCustomDebugSettings) {
        engine::Log::Error(kSettingsNotFound);
    }
}

bool CustomDebug::ShouldWrite() {
    if (!_sCustomDebugSettings) {
        engine::Log::Error(kSettingsNotFound);
        return false;
    }
    // Read anew for each message, so flipping the switch counts from the next one on.
    return _sCustomDebugSettings->showLog;
}

void CustomDebug::Log(std::string_view message) {
    if (ShouldWrite()) {
        // The marker applied last ends up outermost: "x" becomes <b><color=#00FF00>x</color></b>.
        engine::Log::Info((message % CustomDebugColorize::Green()) % CustomDebugFontFormat::Bold());
    }
}

void CustomDebug::LogWarning(std::string_view message) {
    if (ShouldWrite()) {
        engine::Log::Info((message % CustomDebugColorize::Yellow()) % CustomDebugFontFormat::Bold());
    }
}

void CustomDebug::LogError(std::string_view message) {
    if (ShouldWrite()) {
        engine::Log::Error(((message % CustomDebugColorize::Red()) % CustomDebugFontFormat::Bold()) %
                           CustomDebugFontFormat::Italic());
    }
}
