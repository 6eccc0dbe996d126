#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, ASeedDrawsTheSameIntegersOnEveryStandardLibrary) {
    // These come from the generator's own specified stream, so the desktop and the browser build
    // (two different standard libraries) must both draw exactly them.
    engine::Random random(7);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(random.Range(0, 10));
    }
    drawn.push_back(random.Range(3, 5));
    drawn.push_back(random.Range(-4, -1));
    EXPECT_EQ(drawn, (std::vector<int>{5, 2, 1, 6, 3, 7, 7, 9, 3, -2}));
}

TEST(RandomTest, IntegerRangesStayInsideAndReachEveryValue) {
    engine::Random random(11);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const int value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        ++seen[static_cast<size_t>(value + 1)];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 850) << "each of three values about a third of the time";
    }
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(random.Range(5, 2), 5);
    const int wide = random.Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

}  // namespace
