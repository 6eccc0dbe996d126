/*
 * Turns the fills of the three need bars into a video quality in percentage points. Weights and
 * results sit in the same asset, and the ledger reads only the finished total, so the calculation
 * has to run before a payout is worked out.
 */
#include "core/VideoPercentageSo.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"

void VideoPercentageSo::Reflect(engine::Reflector<VideoPercentageSo>& r) {
    r.Field("percentagePerStats", &VideoPercentageSo::percentagePerStats)
        .Range(0, 100)
        .Field("foodPercentage", &VideoPercentageSo::foodPercentage)
        .Range(0, 100)
        .Field("energyPercentage", &VideoPercentageSo::energyPercentage)
        .Range(0, 100)
        .Field("happinessPercentage", &VideoPercentageSo::happinessPercentage)
        .Range(0, 100)
        .Field("pcPercentage", &VideoPercentageSo::pcPercentage)
        .Range(0, 100)
        .Field("maxPercentagePc", &VideoPercentageSo::maxPercentagePc)
        .Range(0, 100)
        .Field("minimumPercentage", &VideoPercentageSo::minimumPercentage)
        .Range(0, 100)
        .Field("totalVideoPercentage", &VideoPercentageSo::totalVideoPercentage)
        .Range(0, 100);
}

void VideoPercentageSo::CalculateVideoPercentage(float foodValue, float energyValue, float happinessValue) {
    foodPercentage = foodValue * percentagePerStats;
    energyPercentage = energyValue * percentagePerStats;
    happinessPercentage = happinessValue * percentagePerStats;
    // With 20 points per stat, fills of 1, 0.5 and 0.5 give 20 + 10 + 10 = 40; a minimum of 10 and
    // a PC part of 15 bring the total to 65.
    totalVideoPercentage = std::min(
        100.0f, foodPercentage + energyPercentage + happinessPercentage + minimumPercentage + pcPercentage);
}
