#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// Tuning of the video quality figure and the figures of the last computation, all in percentage
// points. The ledger reads `totalVideoPercentage` when a video is published.
class VideoPercentageSo : public engine::DataAsset {
public:
    float percentagePerStats = 0.0f;
    float foodPercentage = 0.0f;
    float energyPercentage = 0.0f;
    float happinessPercentage = 0.0f;
    float pcPercentage = 0.0f;
    float maxPercentagePc = 0.0f;
    float minimumPercentage = 0.0f;
    float totalVideoPercentage = 0.0f;

    static void Reflect(engine::Reflector<VideoPercentageSo>& r);

    // The needs' part of the quality from the three bars' fills (0..1), with the PC part already in
    // `pcPercentage`: the breakdown and the total, capped at 100.
    void CalculateVideoPercentage(float foodValue, float energyValue, float happinessValue);
};
