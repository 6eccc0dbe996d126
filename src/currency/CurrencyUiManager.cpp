/*
 * Brings the coin and subscriber counters of the HUD up to date with the totals in the currency
 * record. Each public update looks the HUD up anew, then shares one routine that either sets the
 * text or starts a tween. No copy of the displayed number is kept: it is read back from the label,
 * so ShownValue must be able to parse what CounterText writes.
 */
#include "currency/CurrencyUiManager.h"

#include <charconv>

#include "core/Hud.h"
#include "core/StatsUiReferences.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/TweenService.h"

void CurrencyUiManager::UpdateCoinText(bool isAnimation) {
    StatsUiReferences* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    UpdateCounter(hud->coinText, currencyInformationSo->totalCoin, isAnimation);
}

void CurrencyUiManager::UpdateSubText(bool isAnimation) {
    StatsUiReferences* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    UpdateCounter(hud->youtubeText, currencyInformationSo->totalSubs, isAnimation);
}

void CurrencyUiManager::UpdateCounter(const engine::Ref<engine::Text>& label, int32_t target,
                                      bool isAnimation) {
    if (!isAnimation) {
        label->text = CounterText(target);
        return;
    }
    // Read once, before the tween: a label at " 120" with a total of 150 counts from 120 to 150.
    const int shown = ShownValue(label->text);
    // Counts already running go on; the one started last finishes last and leaves its target.
    engine::Tweens::Manager().To(
        label, [shown] { return shown; }, [label](int value) { label->text = CounterText(value); }, target,
        kCountDuration);
}

std::string CurrencyUiManager::CounterText(int32_t value) {
    return " " + std::to_string(value);
}

int32_t CurrencyUiManager::ShownValue(const std::string& label) {
    const char* first = label.data();
    const char* last = first + label.size();
    while (first != last && *first == ' ') {
        ++first;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Text left over after the digits also gives 0, so "12k" is not taken as 12.
    if (error != std::errc() || end != last) {
        return 0;
    }
    return value;
}

void CurrencyUiManager::Reflect(engine::Reflector<CurrencyUiManager>& r) {
    r.Field("currencyInformationSo", &CurrencyUiManager::currencyInformationSo).Required();
}
