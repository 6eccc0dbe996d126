#pragma once

#include <cstdint>

#include "core/VideoItemInfo.h"
#include "core/VideoPercentageSo.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyUiManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class CurrencyAnimationManager;
class StatsUiReferences;

// The coin and subscriber ledger: the only place the totals change. Every change fires its
// notification, saves, then shows the new total. It lives on the game manager's object, so it
// outlives scenes; the HUD of whichever scene loaded last registers itself here.
//
// Totals are 32-bit and saturate at the 32-bit limits instead of wrapping.
class CurrencyManager : public engine::Component {
public:
    engine::Ref<CurrencyInformationSo> currencyInformationSo;
    // When set, the start coins are added at every launch.
    bool isSaveCoin = false;
    engine::Ref<VideoPercentageSo> videoPercentageSo;
    float awardUpdateDelay = 1.0f;
    engine::Ref<CurrencyUiManager> currencyUiManager;
    // The HUD of the scene loaded last; read and set it through core/Hud.h.
    engine::Ref<StatsUiReferences> statsUiReferences;

    static void Reflect(engine::Reflector<CurrencyManager>& r);

    void IncreaseCoin(int32_t amount, bool isAnimation);
    // Not checked against the total: buy buttons are only enabled when the price is affordable.
    void DecreaseCoin(int32_t amount, bool isAnimation);
    void AddSubs(int32_t amount, bool isAnimation);
    void RemoveSubs(int32_t amount, bool isAnimation);
    void SaveCurrencyData();
    void UpdateCurrencyValues();
    void GiveStartCoin();
    void CalculatePublishedVideoAwardsPerTick();
    // Schedules the payout after `awardUpdateDelay`; a payout still pending pays the latest figures.
    void CalculatePublishedVideoAwards(const VideoItemInfo& videoItemInfo);
    void AwardResponseWithDelay();
    void ShowingForViedo();

    // `rate` x `quality` truncated toward zero, plus `bonus`, all within 32 bits (not-a-number pays
    // only the bonus).
    static int32_t VideoAward(float rate, float quality, int32_t bonus);
    // `total` + `change`, held at the 32-bit limits.
    static int32_t SaturatingAdd(int32_t total, int64_t change);

protected:
    void Awake() override;
    void Start() override;

private:
    // The display of the running ledger.
    static CurrencyUiManager* Display();
    // The icon effects beside the ledger; said once when they are missing.
    CurrencyAnimationManager* Effects() const;
    // Every change to a total: held at the 32-bit limits, announced, then saved.
    void ChangeTotal(int32_t& total, int64_t change, engine::Action& changed);

    engine::Ref<CurrencyAnimationManager> _currencyAnimationManager;
    int32_t _moneyAward = 0;
    int32_t _subsAward = 0;
};
