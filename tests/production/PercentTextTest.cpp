#include <gtest/gtest.h>

#include <utility>

#include "production/PercentText.h"

namespace {

TEST(PercentText, OneDecimalWithAPointRoundedHalfAwayFromZero) {
    const std::pair<float, const char*> cases[] = {
        {77.5f, "77.5%"},
        {17.5f, "17.5%"},
        {100.0f, "100.0%"},
        {0.0f, "0.0%"},
        {1.25f, "1.3%"},
        {3.75f, "3.8%"},
        {12.25f, "12.3%"},
        {-1.25f, "-1.3%"},
        // Rounded as the number reads: the float nearest 0.35 lies a hair below it.
        {0.35f, "0.4%"},
        {0.349f, "0.3%"},
        {99.96f, "100.0%"},
        {1e-6f, "0.0%"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PercentText(value), text) << value;
    }
}

}  // namespace
