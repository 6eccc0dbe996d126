/*
 * Checks the award for a video against a table of rates, qualities and bonuses, including results
 * beyond the range of int32_t and a rate that is not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "currency/CurrencyManager.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(CurrencyVideoAwardTest, TruncatesTheSinglePrecisionProductThenAddsTheBonusWithin32Bits) {
    struct Case {
        const char* name;
        float rate;
        float quality;
        int32_t bonus;
        int32_t expected;
    };
    // The product is clamped before the bonus is added, and the sum is clamped again: 1e30 x 100
    // is held at 2147483647 and then loses 5, while 2147483520 + 1000 passes the top in the
    // addition.
    const Case cases[] = {
        {"coins of 50 per video at 77.5: 38.75 -> 38, +10", 50 / 100.0f, 77.5f, 10, 48},
        {"subscribers of 20 per video at 77.5: 15.5 -> 15, +3", 20 / 100.0f, 77.5f, 3, 18},
        {"quality 0 pays the bonus", 50 / 100.0f, 0.0f, 10, 10},
        {"single precision: in doubles 0.29 x 100 truncates to 28", 29 / 100.0f, 100.0f, 0, 29},
        {"toward zero, not down", 0.5f, -3.5f, 0, -1},
        {"largest float below 2^31", 2147483520.0f, 1.0f, 0, 2147483520},
        {"product past the top", 1e30f, 100.0f, 0, kMax},
        {"product past the bottom", -1e30f, 100.0f, 0, kMin},
        {"bonus after the clamp", 1e30f, 100.0f, -5, kMax - 5},
        {"bonus past the top", 2147483520.0f, 1.0f, 1000, kMax},
        {"not a number pays the bonus", std::nanf(""), 50.0f, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyManager::VideoAward(c.rate, c.quality, c.bonus), c.expected) << c.name;
    }
}

}  // namespace
