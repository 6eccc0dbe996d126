/*
 * Checks the text of a currency counter and the way back from a label to its number, including
 * labels that hold no valid number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "currency/CurrencyUiManager.h"

namespace {

TEST(CurrencyCounterTextTest, OneSpaceThenTheNumberAndBack) {
    EXPECT_EQ(CurrencyUiManager::CounterText(0), " 0");
    EXPECT_EQ(CurrencyUiManager::CounterText(120), " 120");
    EXPECT_EQ(CurrencyUiManager::CounterText(-5), " -5");
    EXPECT_EQ(CurrencyUiManager::CounterText(1234567), " 1234567") << "no grouping";
    for (int32_t value : {0, -5, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(CurrencyUiManager::ShownValue(CurrencyUiManager::CounterText(value)), value);
    }
    struct Case {
        const char* label;
        int32_t shown;
    };
    // Leading spaces are skipped, but any other stray character turns the whole label into 0, so
    // \" 12x\" does not read as 12. A number one past either end of int32_t also gives 0 and is
    // not clamped.
    const Case cases[] = {
        {"120", 120}, {"   7", 7}, {"", 0},    {" ", 0},           {" abc", 0},         {" 12x", 0},
        {" 1 2", 0},  {"+5", 0},   {" 5 ", 0}, {" 2147483648", 0}, {" -2147483649", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyUiManager::ShownValue(c.label), c.shown) << '"' << c.label << '"';
    }
}

}  // namespace
