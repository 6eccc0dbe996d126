/*
 * Lists the quality figures for the engine's reflection, tuning values and results alike, without
 * setting limits. A loaded pcPercentage lasts only until VideoPercentageManager calculates the PC
 * share and overwrites it.
 */
#include "production/VideoPercentageSo.h"

#include "engine/data/FieldCodec.h"

void VideoPercentageSo::Reflect(engine::Reflector<VideoPercentageSo>& r) {
    r.Field("percentagePerStats", &VideoPercentageSo::percentagePerStats)
        .Field("foodPercentage", &VideoPercentageSo::foodPercentage)
        .Field("energyPercentage", &VideoPercentageSo::energyPercentage)
        .Field("happinessPercentage", &VideoPercentageSo::happinessPercentage)
        .Field("pcPercentage", &VideoPercentageSo::pcPercentage)
        .Field("maxPercentagePc", &VideoPercentageSo::maxPercentagePc)
        .Field("minimumPercentage", &VideoPercentageSo::minimumPercentage)
        .Field("totalVideoPercentage", &VideoPercentageSo::totalVideoPercentage);
}
