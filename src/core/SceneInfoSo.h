#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"

// The names of the game's three scenes.
class SceneInfoSo : public engine::DataAsset {
public:
    std::string indoorScene;
    std::string outDoor;
    std::string pcRepair;

    static void Reflect(engine::Reflector<SceneInfoSo>& r) {
        r.Field("indoorScene", &SceneInfoSo::indoorScene)
            .Field("outDoor", &SceneInfoSo::outDoor)
            .Field("pcRepair", &SceneInfoSo::pcRepair);
    }
};
