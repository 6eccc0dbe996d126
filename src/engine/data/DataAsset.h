#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// A shared record of authored values, loaded once per run from assets/<assetPath>.json and shared by
// everything that names it, so values the game writes into it at run time are shared too.
class DataAsset : public Object {
public:
    std::string assetPath;
};

// A picture found by name under assets/sprites/ (NAME.png).
class Sprite : public Object {
public:
    std::string spriteName;
    std::string filePath;
};

}  // namespace engine
