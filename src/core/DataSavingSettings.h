#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// How the saved game is stored: whether it is enciphered, and the pass phrase of the cipher. The
// phrase lives only here; it is never written to the save or to a log.
class DataSavingSettings : public engine::DataAsset {
public:
    bool isEncrypt = false;
    std::string securityKey;

    static void Reflect(engine::Reflector<DataSavingSettings>& r);
};
