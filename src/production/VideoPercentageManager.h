#pragma once

#include <string>

#include "core/VideoPercentageSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcUpgradeSo.h"

class ReferenceManager;

// Works out the quality of a finished video from the needs as the HUD draws them and the PC parts'
// levels, keeps it in the shared asset the ledger pays from, and writes the publish panel's breakdown.
class VideoPercentageManager : public engine::Component {
public:
    engine::Ref<VideoPercentageSo> videoPercentageSo;
    engine::Ref<PcUpgradeSo> pcUpgradeSo;
    // The words before the figure on the quality line.
    std::string videoQualityText;

    static void Reflect(engine::Reflector<VideoPercentageManager>& r);

    void CalculateVideoPercentage();
    void CalculatePcPercentage();
    void UpdateVideoPercentageUi();

protected:
    void Start() override;

private:
    engine::Ref<ReferenceManager> _referenceManager;
};
