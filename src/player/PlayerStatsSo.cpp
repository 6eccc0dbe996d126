/*
 * Describes the shared needs asset to the reflection system, together with the bounds on its
 * values. The fill amounts are held to 0 to 1, the span the HUD bars are drawn with, and
 * PlayerStatsManager reads and writes them at run time.
 */
#include "player/PlayerStatsSo.h"

#include "engine/data/FieldCodec.h"

void PlayerStatsSo::Reflect(engine::Reflector<PlayerStatsSo>& r) {
    // statsDecreaseStep has to stay above 0 because PlayerStatsManager divides by it twice, for
    // the size of a decay step and for the length of its animation. Its in-class default of 0 lies
    // outside that bound, so the asset must supply a value.
    r.Field("playerEnergy", &PlayerStatsSo::playerEnergy)
        .Range(0, 1)
        .Field("playerFood", &PlayerStatsSo::playerFood)
        .Range(0, 1)
        .Field("playerHappiness", &PlayerStatsSo::playerHappiness)
        .Range(0, 1)
        .Field("totalInteractionTime", &PlayerStatsSo::totalInteractionTime)
        .Min(0)
        .Field("fillStep", &PlayerStatsSo::fillStep)
        .Field("statsDecreaseStep", &PlayerStatsSo::statsDecreaseStep)
        .Above(0)
        .Field("energyIdleDefault", &PlayerStatsSo::energyIdleDefault)
        .Field("energyTimeCount", &PlayerStatsSo::energyTimeCount)
        .Field("energyFillAmount", &PlayerStatsSo::energyFillAmount)
        .Range(0, 1)
        .Field("foodIdleDefault", &PlayerStatsSo::foodIdleDefault)
        .Field("foodTimeCount", &PlayerStatsSo::foodTimeCount)
        .Field("foodFillAmount", &PlayerStatsSo::foodFillAmount)
        .Range(0, 1)
        .Field("happinessIdleDefault", &PlayerStatsSo::happinessIdleDefault)
        .Field("happinessTimeCount", &PlayerStatsSo::happinessTimeCount)
        .Field("happinessFillAmount", &PlayerStatsSo::happinessFillAmount)
        .Range(0, 1)
        .Field("energyIdleDifference", &PlayerStatsSo::energyIdleDifference)
        .Above(0)
        .Field("foodIdleDifference", &PlayerStatsSo::foodIdleDifference)
        .Above(0)
        .Field("happinessIdleDifference", &PlayerStatsSo::happinessIdleDifference)
        .Above(0)
        .Field("isGameStart", &PlayerStatsSo::isGameStart);
}
