#pragma once

#include <cstdint>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
}

// How often the PC breaks, and the repair flag. Lives for the whole game run, so the flag survives the
// switch to the repair scene and back. The visits counted towards a break are kept in the saved
// game's MiniGameInfo, not here.
class PcFixSo : public engine::DataAsset {
public:
    // A desk visit sent the player to the repair scene: the next apartment reseats them at the desk.
    // Run-time only; never saved.
    bool isPcFix = false;
    // The break threshold is drawn from [pcFixMinNumber, pcFixMaxNumber).
    int32_t pcFixMaxNumber = 4;
    int32_t pcFixMinNumber = 3;

    static void Reflect(engine::Reflector<PcFixSo>& r);
    void Validate(engine::LoadContext& context) const;
};
