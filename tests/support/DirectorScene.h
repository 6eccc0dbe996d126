#pragma once

#include <string>

#include "support/TempFolder.h"

// The desk-visit director for test scenes about one of its games: the repair and scene-name assets
// it needs, and its component entry. The scene must also hold a GameDataManager.
inline void WriteDirectorAssets(TempFolder& assets) {
    assets.Write("data/Pc Fix.json", R"({"type": "PcFixSo", "pcFixMinNumber": 3, "pcFixMaxNumber": 5})");
    assets.Write("data/Scene Info.json", R"({"type": "SceneInfoSo"})");
}

inline constexpr const char* kDirectorComponent =
    R"({"type": "MiniGameManager", "pcFixSo": "data/Pc Fix", "sceneInfoSo": "data/Scene Info"})";

inline constexpr const char* kGameDataObject =
    R"({"name": "GameData", "components": [{"type": "GameDataManager", "gameInfoFileName": "GameInfo"}]})";
