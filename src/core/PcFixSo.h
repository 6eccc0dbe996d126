#pragma once

#include <cstdint>

#include "core/GameInformation.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
}

// How often the PC breaks, and the desk-visit record the director shares with the saved game. Lives
// for the whole game run, so the repair flag survives the switch to the repair scene and back.
class PcFixSo : public engine::DataAsset {
public:
    // A desk visit sent the player to the repair scene: the next apartment reseats them at the desk.
    // Run-time only; never saved.
    bool isPcFix = false;
    // The break threshold is drawn from [pcFixMinNumber, pcFixMaxNumber).
    int32_t pcFixMaxNumber = 4;
    int32_t pcFixMinNumber = 3;
    // From the apartment's first frame on, the saved game's own record, so every change made through
    // it is stored with the next save. Null before.
    MiniGameInfo* miniGameInfo = nullptr;

    static void Reflect(engine::Reflector<PcFixSo>& r);
    void Validate(engine::LoadContext& context) const;
};
