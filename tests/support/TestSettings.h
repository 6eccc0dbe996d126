#pragma once

#include "support/TempFolder.h"

// Settings a game test writes into its own assets folder.

// Saves in the clear, so the test can read what was written.
inline void WritePlainSaveSettings(TempFolder& assets) {
    assets.Write("resources/Data Save Setting/Data Save Settings.json",
                 R"({"type": "DataSavingSettings", "isEncrypt": false})");
}

// The game's debug log shown, so the test can count its lines.
inline void WriteShownDebugLog(TempFolder& assets) {
    assets.Write("resources/Custom Debug Log/Custom Debug Settings.json",
                 R"({"type": "CustomDebugSettings", "showLog": true})");
}
