#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// Coin and subscriber tuning, and the live totals while the game runs. Only the ledger changes the
// totals; the two notifications fire after every change.
class CurrencyInformationSo : public engine::DataAsset {
public:
    engine::Action CoinChangeAction;
    engine::Action SubsChangeAction;
    int32_t totalCoin = 0;
    int32_t startCoin = 0;
    int32_t totalSubs = 0;
    // Paid for a video of quality 100.
    int32_t perVideoMoney = 0;
    float moneyOnVideoPercentage = 0.0f;
    int32_t perVideoSubs = 0;
    float subsOnVideoPercentage = 0.0f;
    int32_t perCommentMoney = 0;
    int32_t perCommentSubs = 0;

    static void Reflect(engine::Reflector<CurrencyInformationSo>& r);
};
