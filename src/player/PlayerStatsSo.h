#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// The character's needs and their decay tuning. One asset shared by everything that reads or
// changes a need; its values live for the whole run and are not saved as such.
class PlayerStatsSo : public engine::DataAsset {
public:
    float playerEnergy = 0.0f;
    float playerFood = 0.0f;
    float playerHappiness = 0.0f;
    float totalInteractionTime = 0.0f;
    float fillStep = 0.0f;
    float statsDecreaseStep = 0.0f;
    float energyIdleDefault = 0.0f;
    float energyTimeCount = 0.0f;
    float energyFillAmount = 0.0f;
    float foodIdleDefault = 0.0f;
    float foodTimeCount = 0.0f;
    float foodFillAmount = 0.0f;
    float happinessIdleDefault = 0.0f;
    float happinessTimeCount = 0.0f;
    float happinessFillAmount = 0.0f;
    float energyIdleDifference = 0.0f;
    float foodIdleDifference = 0.0f;
    float happinessIdleDifference = 0.0f;
    // True at launch; cleared once the character has been put at its start position.
    bool isGameStart = true;

    static void Reflect(engine::Reflector<PlayerStatsSo>& r);
};
