#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// The one switch of the debug log.
class CustomDebugSettings : public engine::DataAsset {
public:
    bool showLog = true;

    static void Reflect(engine::Reflector<CustomDebugSettings>& r);
};
