#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// The names of the game's three scenes.
class SceneInfoSo : public engine::DataAsset {
public:
    std::string indoorScene;
    std::string outDoor;
    std::string pcRepair;

    static void Reflect(engine::Reflector<SceneInfoSo>& r);
};
