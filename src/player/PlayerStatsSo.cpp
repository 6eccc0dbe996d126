#include "player/PlayerStatsSo.h"

#include "engine/data/FieldCodec.h"

void PlayerStatsSo::Reflect(engine::Reflector<PlayerStatsSo>& r) {
    r.Field("playerEnergy", &PlayerStatsSo::playerEnergy)
        .Field("playerFood", &PlayerStatsSo::playerFood)
        .Field("playerHappiness", &PlayerStatsSo::playerHappiness)
        .Field("totalInteractionTime", &PlayerStatsSo::totalInteractionTime)
        .Field("fillStep", &PlayerStatsSo::fillStep)
        .Field("statsDecreaseStep", &PlayerStatsSo::statsDecreaseStep)
        .Field("energyIdleDefault", &PlayerStatsSo::energyIdleDefault)
        .Field("energyTimeCount", &PlayerStatsSo::energyTimeCount)
        .Field("energyFillAmount", &PlayerStatsSo::energyFillAmount)
        .Field("foodIdleDefault", &PlayerStatsSo::foodIdleDefault)
        .Field("foodTimeCount", &PlayerStatsSo::foodTimeCount)
        .Field("foodFillAmount", &PlayerStatsSo::foodFillAmount)
        .Field("happinessIdleDefault", &PlayerStatsSo::happinessIdleDefault)
        .Field("happinessTimeCount", &PlayerStatsSo::happinessTimeCount)
        .Field("happinessFillAmount", &PlayerStatsSo::happinessFillAmount)
        .Field("energyIdleDifference", &PlayerStatsSo::energyIdleDifference)
        .Field("foodIdleDifference", &PlayerStatsSo::foodIdleDifference)
        .Field("happinessIdleDifference", &PlayerStatsSo::happinessIdleDifference)
        .Field("isGameStart", &PlayerStatsSo::isGameStart);
}
