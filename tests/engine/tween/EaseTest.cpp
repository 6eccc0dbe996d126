/*
 * Checks the easing functions against fixed numbers and against each other. A table drives one
 * parameterised test of single points on the curves, and the plain tests cover what holds across
 * curves: exact end values, how elastic period and amplitude and the back overshoot act, and the
 * mapping between curves and names. The tests share no state, so they can run in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;  // seconds into a 1-second ease
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesClosedForm) {
    const EaseCase& c = GetParam();
    // The duration is one second, so c.t is both the time and the fraction of the curve. The name
    // is streamed because a parameterised failure otherwise shows only a row index.
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, 1.0f), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// Expected values worked out by hand from the textbook curves, with the default overshoot and amplitude
// 1.70158 and the elastic period 0.3 (InOut 0.45) of a one-second ease.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(EaseCase{Ease::Unset, 0.5f, 0.75f}, EaseCase{Ease::Unset, 0.25f, 0.4375f},
                      EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::Linear, 0.3f, 0.3f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutSine, 0.25f, 0.14644661f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutElastic, 0.1f, 1.8461398f},
                      EaseCase{Ease::OutElastic, 0.25f, 0.7008444f},
                      EaseCase{Ease::InElastic, 0.9f, 0.3461398f},
                      EaseCase{Ease::InOutElastic, 0.4f, -0.0586031f},
                      EaseCase{Ease::InOutElastic, 0.6f, 1.1763201f},
                      EaseCase{Ease::OutBounce, 0.2f, 0.3025f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Unset being the first value, InOutBounce the last
    // and no gaps between. A curve added after InOutBounce would go untested until this bound
    // moves.
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(ease, 0.0f, 2.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 2.0f, 2.0f), 1.0f) << EaseName(ease);
    }
}

TEST(Ease, ElasticPeriodDefaultsScaleWithTheDuration) {
    // With the default period the swing keeps its shape whatever the duration.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.4f, 4.0f), EvaluateEase(Ease::OutElastic, 0.1f, 1.0f),
                1e-5f);
    // 2.4 of 4 seconds is the same fraction, 0.6, as on the right. InOut is checked separately
    // because its default period is 0.45 of the duration instead of 0.3.
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 2.4f, 4.0f), EvaluateEase(Ease::InOutElastic, 0.6f, 1.0f),
                1e-5f);
    // An explicit period in seconds does not scale.
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.4f, 4.0f, kDefaultOvershoot, 1.2f),
                EvaluateEase(Ease::OutElastic, 0.4f, 4.0f), 1e-5f);
    // At four seconds the default period is 0.3 * 4 = 1.2 s, so an explicit 0.3 s must give a
    // visibly different swing.
    EXPECT_GT(std::abs(EvaluateEase(Ease::OutElastic, 0.5f, 4.0f, kDefaultOvershoot, 0.3f) -
                       EvaluateEase(Ease::OutElastic, 0.5f, 4.0f)),
              0.01f);
}

TEST(Ease, ElasticAmplitudeBelowOneCountsAsOne) {
    // With amplitude 1 and period 0.3 the value at 0.9 is -(2^-1 * 0.5) = -0.25. Both 0.5 and 0.2
    // must land there, not on a smaller swing.
    EXPECT_NEAR(EvaluateEase(Ease::InElastic, 0.9f, 1.0f, 0.5f, 0.3f), -0.25f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::InElastic, 0.9f, 1.0f, 0.2f, 0.3f), -0.25f, 1e-5f);
}

TEST(Ease, OvershootShapesBack) {
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 1.0f, 0.0f, 0.0f), 0.125f, 1e-6f);  // plain cubic
    // A larger overshoot dips further below zero: 0.25 * (4 * 0.5 - 3) = -0.25 against about
    // -0.088 by default.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.5f, 1.0f, 3.0f, 0.0f), EvaluateEase(Ease::InBack, 0.5f, 1.0f));
}

TEST(Ease, CurveEndsAreExactEvenForZeroDuration) {
    const EaseCurve curve{Ease::OutElastic};
    EXPECT_EQ(curve.Evaluate(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f, 0.0f), 1.0f);
    // Evaluate takes a fraction, not seconds. With no duration to scale by, the curve keeps the
    // shape of a one-second ease; below, fraction 0.5 of two seconds equals time 1.0.
    EXPECT_NEAR(curve.Evaluate(0.1f, 0.0f), EvaluateEase(Ease::OutElastic, 0.1f, 1.0f), 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.5f, 2.0f), EvaluateEase(Ease::OutElastic, 1.0f, 2.0f), 1e-6f);
}

TEST(Ease, NamesRoundTrip) {
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(ease), parsed)) << EaseName(ease);
        EXPECT_EQ(parsed, ease);
    }
    Ease ease = Ease::Linear;
    EXPECT_TRUE(EaseFromName("InOutElastic", ease));
    EXPECT_EQ(ease, Ease::InOutElastic);
    EXPECT_STREQ(EaseName(Ease::OutQuad), "OutQuad");
}

TEST(Ease, UnknownNamesAreRejectedAndLeaveTheEase) {
    // Matching is exact: case, a trailing space, a bare family name and an extra suffix each make
    // it fail. InSine is a marker that shows whether a failed parse wrote to its output.
    for (const std::string name : {"", "outquad", "OutQuad ", "Elastic", "InOutBounceX"}) {
        Ease ease = Ease::InSine;
        EXPECT_FALSE(EaseFromName(name, ease)) << '"' << name << '"';
        EXPECT_EQ(ease, Ease::InSine);
    }
}

}  // namespace
}  // namespace engine
