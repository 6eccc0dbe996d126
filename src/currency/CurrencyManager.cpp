/*
 * Keeps the coin and subscriber totals and pays for published videos. Start takes the totals over
 * from the save and prepares the pay per quality point; from then on each change runs through
 * ChangeTotal, and the calling method refreshes the display afterwards. A published video has its
 * awards worked out at once and paid by a delayed call. The totals themselves live in the
 * CurrencyInformationSo asset, where listeners can read them.
 */
#include "currency/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "currency/CurrencyAnimationManager.h"
#include "currency/Ledger.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

int32_t CurrencyManager::SaturatingAdd(int32_t total, int64_t change) {
    // Added in 64 bits so the sum can pass the 32-bit limits before it is clamped: 2147483600 +
    // 100 becomes 2147483647 instead of wrapping to a negative total.
    const int64_t sum = static_cast<int64_t>(total) + change;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A rate of 2.5 at quality 65 gives 162.5, cut to 162; a bonus of 20 makes the award 182.
int32_t CurrencyManager::VideoAward(float rate, float quality, int32_t bonus) {
    const float product = rate * quality;
    // Converting a float outside the int range is undefined: clamp first. 2^31 is exact in a float.
    constexpr float kLimit = 2147483648.0f;
    int32_t earned = 0;
    // Not-a-number compares false with both limits, so without this test it would reach the cast
    // below.
    if (std::isnan(product)) {
        earned = 0;
    } else if (product >= kLimit) {
        earned = std::numeric_limits<int32_t>::max();
    } else if (product < -kLimit) {
        // The lower test is strict because -2^31 itself fits in 32 bits, while +2^31 does not.
        earned = std::numeric_limits<int32_t>::min();
    } else {
        earned = static_cast<int32_t>(product);
    }
    return SaturatingAdd(earned, bonus);
}

// Goes through Ledger() and not through this instance, so the display refreshed is the running
// ledger's whichever CurrencyManager makes the change. Null when no ledger runs, hence the check
// at each call.
CurrencyUiManager* CurrencyManager::Display() {
    CurrencyManager* ledger = Ledger();
    return ledger != nullptr ? ledger->currencyUiManager.Get() : nullptr;
}

// Callers skip the icons on null; the totals change either way.
CurrencyAnimationManager* CurrencyManager::Effects() const {
    if (!_currencyAnimationManager) {
        ReportMissing("CurrencyAnimationManager beside the ledger; coins move without their icons");
    }
    return _currencyAnimationManager.Get();
}

void CurrencyManager::Awake() {
    _currencyAnimationManager = gameObject().GetComponent<CurrencyAnimationManager>();
    // The game manager wakes first (its execution order is lower) and names its ledger.
    if (GameManager* game = GameManager::Instance.Get();
        game != nullptr && game->currencyManager.Get() == this) {
        // Only the ledger the game manager names subscribes, so another instance of this component
        // does not answer the refresh as well.
        game->CurrencyRefreshAction.Add(*this, [this] { UpdateCurrencyValues(); });
    }
}

void CurrencyManager::Start() {
    CurrencyInformationSo& info = *currencyInformationSo;
    // The saved totals have to be in place before the first IncreaseCoin, which saves at once and
    // would otherwise overwrite the save with the asset's own figures. Without a GameDataManager
    // the asset's figures stand.
    if (GameDataManager::Instance) {
        const GameInformation& saved = GameDataManager::Instance->gameInformation;
        info.totalCoin = saved.totalCoin;
        info.totalSubs = saved.totalSubs;
    }
    if (isSaveCoin) {
        IncreaseCoin(info.startCoin, false);
    }
    CalculatePublishedVideoAwardsPerTick();
    GiveStartCoin();
}

void CurrencyManager::IncreaseCoin(int32_t amount, bool isAnimation) {
    ChangeTotal(currencyInformationSo->totalCoin, amount, currencyInformationSo->CoinChangeAction);
    if (CurrencyUiManager* display = Display()) {
        display->UpdateCoinText(isAnimation);
    }
}

void CurrencyManager::DecreaseCoin(int32_t amount, bool isAnimation) {
    // Widened before the sign is flipped, because negating the lowest 32-bit value would overflow
    // in 32 bits.
    ChangeTotal(currencyInformationSo->totalCoin, -static_cast<int64_t>(amount),
                currencyInformationSo->CoinChangeAction);
    if (CurrencyAnimationManager* effects = Effects()) {
        effects->ReduceCurrencyEffect();
    }
    if (CurrencyUiManager* display = Display()) {
        display->UpdateCoinText(isAnimation);
    }
}

void CurrencyManager::AddSubs(int32_t amount, bool isAnimation) {
    ChangeTotal(currencyInformationSo->totalSubs, amount, currencyInformationSo->SubsChangeAction);
    if (CurrencyUiManager* display = Display()) {
        display->UpdateSubText(isAnimation);
    }
}

void CurrencyManager::RemoveSubs(int32_t amount, bool isAnimation) {
    ChangeTotal(currencyInformationSo->totalSubs, -static_cast<int64_t>(amount),
                currencyInformationSo->SubsChangeAction);
    if (CurrencyUiManager* display = Display()) {
        display->UpdateSubText(isAnimation);
    }
}

// `total` refers to the field in the asset, so handlers already read the new figure there when
// they are called. The save comes after them.
void CurrencyManager::ChangeTotal(int32_t& total, int64_t change, engine::Action& changed) {
    total = SaturatingAdd(total, change);
    if (changed.HasHandlers()) {
        changed.Invoke();
    }
    SaveCurrencyData();
}

void CurrencyManager::SaveCurrencyData() {
    // Without a GameDataManager the totals live in memory only, and the game carries on.
    if (!GameDataManager::Instance) {
        return;
    }
    GameInformation& saved = GameDataManager::Instance->gameInformation;
    saved.totalCoin = currencyInformationSo->totalCoin;
    saved.totalSubs = currencyInformationSo->totalSubs;
    GameDataManager::Instance->SaveData();
}

void CurrencyManager::UpdateCurrencyValues() {
    if (CurrencyUiManager* display = Display()) {
        display->UpdateCoinText(false);
        display->UpdateSubText(false);
    }
}

void CurrencyManager::GiveStartCoin() {
    // Granted only while the save says the apartment tutorial has not been shown; with no save
    // data to ask, nothing is given.
    if (GameDataManager::Instance &&
        !GameDataManager::Instance->gameInformation.tutorialInfo.isApartmentTutorialShown) {
        IncreaseCoin(currencyInformationSo->startCoin, false);
    }
}

void CurrencyManager::CalculatePublishedVideoAwardsPerTick() {
    CurrencyInformationSo& info = *currencyInformationSo;
    // Pay per quality point: 250 for a full-quality video becomes 2.5. The cast keeps the
    // fraction, which integer division would cut to 2. Changed tuning takes effect only when this
    // runs again.
    info.moneyOnVideoPercentage = static_cast<float>(info.perVideoMoney) / 100.0f;
    info.subsOnVideoPercentage = static_cast<float>(info.perVideoSubs) / 100.0f;
}

void CurrencyManager::CalculatePublishedVideoAwards(const VideoItemInfo& videoItemInfo) {
    // Quality is read now and the awards are kept in members, so stats that change during the
    // delay do not alter the payout.
    const float quality = videoPercentageSo->totalVideoPercentage;
    const CurrencyInformationSo& info = *currencyInformationSo;
    _moneyAward = VideoAward(info.moneyOnVideoPercentage, quality, videoItemInfo.bonusMoneyAward);
    _subsAward = VideoAward(info.subsOnVideoPercentage, quality, videoItemInfo.bonusSubsAward);
    Invoke("AwardResponseWithDelay", awardUpdateDelay, [this] { AwardResponseWithDelay(); });
}

// Reads the award members when the delay ends, not when it began. The totals are changed before
// the icons start, so the payout does not depend on the animation.
void CurrencyManager::AwardResponseWithDelay() {
    IncreaseCoin(_moneyAward, true);
    AddSubs(_subsAward, true);
    if (CurrencyAnimationManager* effects = Effects()) {
        effects->CurrencyEffect(_moneyAward, _subsAward);
    }
}

// Grants a fixed 100 of each at once, without quality, bonus or delay.
void CurrencyManager::ShowingForViedo() {
    IncreaseCoin(100, true);
    AddSubs(100, true);
    if (CurrencyAnimationManager* effects = Effects()) {
        effects->CurrencyEffect(100, 100);
    }
}

void CurrencyManager::Reflect(engine::Reflector<CurrencyManager>& r) {
    // The assets are required because the methods above dereference them unchecked.
    // `statsUiReferences` is not bound here, as a HUD registers itself while the game runs.
    r.Field("currencyInformationSo", &CurrencyManager::currencyInformationSo)
        .Required()
        .Field("isSaveCoin", &CurrencyManager::isSaveCoin)
        .Field("videoPercentageSo", &CurrencyManager::videoPercentageSo)
        .Required()
        .Field("awardUpdateDelay", &CurrencyManager::awardUpdateDelay)
        .Min(0)
        .Field("currencyUiManager", &CurrencyManager::currencyUiManager)
        .Required();
}
