#pragma once

#include <cstdint>
#include <string>

#include "currency/CurrencyInformationSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Text.h"

// Writes the live totals into the HUD counters, at once or counting from the number shown.
class CurrencyUiManager : public engine::Component {
public:
    static constexpr float kCountDuration = 1.0f;

    engine::Ref<CurrencyInformationSo> currencyInformationSo;

    static void Reflect(engine::Reflector<CurrencyUiManager>& r);

    // Without a registered HUD there is nothing to write: skipped quietly, the start screen's
    // refresh shows the totals once the HUD is there.
    void UpdateCoinText(bool isAnimation);
    void UpdateSubText(bool isAnimation);

    // The counter form: one space, then the plain number (" 120", " -5").
    static std::string CounterText(int32_t value);
    // The number a counter label shows (leading spaces allowed); 0 when it holds no whole number
    // that fits 32 bits, so a count from a broken label starts from nothing.
    static int32_t ShownValue(const std::string& label);

private:
    static void UpdateCounter(const engine::Ref<engine::Text>& label, int32_t target, bool isAnimation);
};
