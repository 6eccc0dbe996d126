/*
 * Checks the random shake path on its own and then as a tween run by the manager. The path tests
 * build a ShakePath from a seeded Random and look at its waypoint offsets, its segment durations
 * and the interpolation between them. The tween tests step a TweenManager frame by frame and
 * compare what reaches the setter with a path built from an equal seed. Fixed seeds make the runs
 * repeatable, so a change in how many random numbers are drawn, or in which order, can break the
 * comparison.
 */
#include "engine/tween/ShakePath.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

// One row: segments is duration * vibrato with the fraction dropped, but at least 2. So 0.35 s at
// 10 gives 3, while 0.1 s at 10 gives 1 and is raised to 2, as is a duration of zero.
struct CountCase {
    float duration;
    int vibrato;
    int segments;
};

// A bare Object, since a tween has to belong to one.
class ShakeOwner : public Object {};

class ShakeSegments : public ::testing::TestWithParam<CountCase> {};

TEST_P(ShakeSegments, VibratoIsShakesPerSecondWithAtLeastTwo) {
    const CountCase& c = GetParam();
    Random random(3);
    // The seed and the strength have no bearing on the count, so any values do here.
    const ShakePath path = ShakePath::Make(random, c.duration, glm::vec3(1.0f), c.vibrato, 90.0f, true);
    EXPECT_EQ(path.Offsets().size(), static_cast<std::size_t>(c.segments));
    EXPECT_EQ(path.Durations().size(), static_cast<std::size_t>(c.segments));
}

INSTANTIATE_TEST_SUITE_P(Counts, ShakeSegments,
                         ::testing::Values(CountCase{1.0f, 10, 10}, CountCase{0.5f, 10, 5},
                                           CountCase{0.35f, 10, 3}, CountCase{2.0f, 5, 10},
                                           CountCase{0.1f, 10, 2}, CountCase{1.0f, 1, 2},
                                           CountCase{0.0f, 10, 2}));

TEST(ShakePath, SegmentsAreEqualOrGrowWithFadeOutAndFillTheDuration) {
    Random random(3);
    // 0.8 s at 5 shakes per second makes 4 segments of 0.8 / 4 = 0.2 s.
    const ShakePath even = ShakePath::Make(random, 0.8f, glm::vec3(1.0f), 5, 90.0f, false);
    ASSERT_EQ(even.Durations().size(), 4u);
    for (const float segment : even.Durations()) {
        EXPECT_FLOAT_EQ(segment, 0.2f);
    }

    // With fade-out the segments are weighted 1, 2, 3, 4. The weights add up to 10, so one second
    // splits into 0.1, 0.2, 0.3 and 0.4 s and the shake slows down as it weakens.
    const ShakePath fading = ShakePath::Make(random, 1.0f, glm::vec3(1.0f), 4, 90.0f, true);
    ASSERT_EQ(fading.Durations().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(fading.Durations()[i], 0.1f * static_cast<float>(i + 1));  // (i + 1) / 10
    }
    EXPECT_FLOAT_EQ(Sum(fading.Durations()), 1.0f);
}

TEST(ShakePath, MagnitudeFadesByAStepPerWaypointAndTheLastIsZero) {
    Random random(5);
    const glm::vec3 strength(0.3f, 0.4f, 0.0f);  // magnitude 0.5
    const ShakePath fading = ShakePath::Make(random, 1.0f, strength, 5, 90.0f, true);
    const auto& offsets = fading.Offsets();
    ASSERT_EQ(offsets.size(), 5u);
    // Five waypoints fade by 0.5 / 5 = 0.1 each: 0.5, 0.4, 0.3, 0.2. The last one is left out of
    // the loop and compared exactly below, because the shake has to end where it began.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        EXPECT_NEAR(glm::length(offsets[i]), 0.5f - 0.1f * static_cast<float>(i), 1e-5f) << i;
    }
    EXPECT_EQ(offsets.back(), glm::vec3(0.0f));

    const ShakePath steady = ShakePath::Make(random, 1.0f, strength, 5, 90.0f, false);
    for (std::size_t i = 0; i + 1 < steady.Offsets().size(); ++i) {
        EXPECT_NEAR(glm::length(steady.Offsets()[i]), 0.5f, 1e-5f) << i;
    }
}

TEST(ShakePath, WithoutRandomnessEachSwingGoesStraightBack) {
    Random random(11);
    const ShakePath path = ShakePath::Make(random, 1.0f, glm::vec3(1.0f), 8, 0.0f, false);
    const auto& offsets = path.Offsets();
    // The bound stops before the pair that holds the last waypoint. That offset is zero, and
    // normalising it would divide by zero.
    for (std::size_t i = 0; i + 2 < offsets.size(); ++i) {
        EXPECT_NEAR(glm::dot(glm::normalize(offsets[i]), glm::normalize(offsets[i + 1])), -1.0f, 1e-4f) << i;
    }
}

TEST(ShakePath, AxesAreClampedByTheirOwnStrengthAndStayInThePlane) {
    Random random(13);
    // The magnitude comes from all three components, sqrt(4 + 25) or about 5.39, although z itself
    // never shows in an offset. With no x strength the swing is purely vertical and takes that
    // whole length, more than the y strength of 2.
    const ShakePath upOnly = ShakePath::Make(random, 2.0f, glm::vec3(0.0f, 2.0f, 5.0f), 10, 90.0f, false);
    const float magnitude = glm::length(glm::vec3(0.0f, 2.0f, 5.0f));
    for (std::size_t i = 0; i + 1 < upOnly.Offsets().size(); ++i) {
        const glm::vec3& offset = upOnly.Offsets()[i];
        EXPECT_EQ(offset.x, 0.0f) << i;
        EXPECT_EQ(offset.z, 0.0f) << i;
        // Renormalised: what the clamp took off x goes into y.
        EXPECT_NEAR(std::abs(offset.y), magnitude, 1e-4f) << i;
    }
    const ShakePath flat = ShakePath::Make(random, 2.0f, glm::vec3(1.0f, 0.0f, 1.0f), 10, 90.0f, true);
    for (const glm::vec3& offset : flat.Offsets()) {
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_EQ(offset.z, 0.0f);
    }
}

TEST(ShakePath, SegmentsRunStraightBetweenWaypointsAndAnEaseShapesEach) {
    Random random(17);
    // Four equal segments of 0.25 s put the waypoints at 0.25, 0.5, 0.75 and 1.0. The first
    // segment starts from a zero offset, so 0.125 is half of offsets[0], and 0.625 is halfway from
    // the second waypoint to the third.
    const ShakePath path = ShakePath::Make(random, 1.0f, glm::vec3(1.0f), 4, 90.0f, false);
    const auto& offsets = path.Offsets();
    const EaseCurve linear{Ease::Linear};
    EXPECT_EQ(path.OffsetAt(0.0f, linear), glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(path.OffsetAt(0.125f, linear), offsets[0] * 0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(path.OffsetAt(0.5f, linear), offsets[1]), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(path.OffsetAt(0.625f, linear), glm::mix(offsets[1], offsets[2], 0.5f)), 0.0f,
                1e-6f);
    EXPECT_EQ(path.OffsetAt(1.0f, linear), glm::vec3(0.0f));

    const EaseCurve inQuad{Ease::InQuad};
    // 0.375 is the middle of the second segment. The ease applies to the segment's own fraction,
    // 0.5 squared = 0.25, not to the time over the whole path.
    EXPECT_NEAR(glm::distance(path.OffsetAt(0.375f, inQuad), glm::mix(offsets[0], offsets[1], 0.25f)), 0.0f,
                1e-6f);
}

TEST(ShakePath, SameSeedSameShake) {
    // Each path gets its own generator, because two paths drawn from one generator would use
    // different parts of its sequence.
    Random first(99);
    Random second(99);
    Random other(100);
    const auto a = ShakePath::Make(first, 1.0f, glm::vec3(1.0f), 10, 90.0f, true).Offsets();
    const auto b = ShakePath::Make(second, 1.0f, glm::vec3(1.0f), 10, 90.0f, true).Offsets();
    const auto c = ShakePath::Make(other, 1.0f, glm::vec3(1.0f), 10, 90.0f, true).Offsets();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ShakeTween, ShakesAroundTheValueAtItsStartAndEndsExactlyThere) {
    const ShakeOwner owner;
    Random random(21);
    Random twin(21);
    TweenManager tweens(random);
    glm::vec3 scale(1.0f);
    int completions = 0;
    tweens
        .Shake(
            owner, [&] { return scale; }, [&](const glm::vec3& v) { scale = v; }, 1.0f, glm::vec3(0.1f), 8,
            45.0f, true)
        .OnComplete([&] { ++completions; });
    // The twin generator has the same seed, so this equals the tween's path as long as the
    // arguments match those above and the manager draws nothing else from its generator first.
    const ShakePath expected = ShakePath::Make(twin, 1.0f, glm::vec3(0.1f), 8, 45.0f, true);

    const glm::vec3 rest(2.0f, 3.0f, 4.0f);
    scale = rest;  // changed after creation: the shake starts from here
    float now = 0.0f;
    bool moved = false;
    // 19 frames reach about 0.95 s. The longer update after the loop then passes the end clearly,
    // so rounding in the summed frame times can't decide whether the tween finishes.
    for (int frame = 0; frame < 19; ++frame) {
        tweens.Update(0.05f, 0.05f);
        now += 0.05f;
        if (now < 1.0f) {
            const glm::vec3 want = rest + expected.OffsetAt(now, EaseCurve{Ease::Linear});
            EXPECT_NEAR(glm::distance(scale, want), 0.0f, 1e-4f) << "at " << now;
            // Guards against an empty pass: without it, a path that stayed at zero would satisfy
            // the distance check too.
            moved = moved || glm::distance(scale, rest) > 0.01f;
        }
    }
    EXPECT_TRUE(moved);
    tweens.Update(0.1f, 0.1f);
    // Exact equality is possible because the last waypoint offset is zero, so the final write is
    // the start value itself.
    EXPECT_EQ(scale, rest);
    EXPECT_EQ(completions, 1);
}

TEST(ShakeTween, SameSeedShakesTheSameWay) {
    // Each run builds its own owner, generator and manager, so nothing but the seed can make two
    // traces differ. The trace holds each written value in order, which also compares the number
    // of writes.
    auto run = [](uint32_t seed) {
        const ShakeOwner owner;
        Random random(seed);
        TweenManager tweens(random);
        glm::vec3 position(0.0f);
        std::vector<glm::vec3> trace;
        tweens.Shake(
            owner, [&] { return position; }, [&](const glm::vec3& v) { position = v, trace.push_back(v); },
            0.5f, glm::vec3(1.0f, 1.0f, 0.0f));
        for (int frame = 0; frame < 30; ++frame) {
            tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
        return trace;
    };
    EXPECT_EQ(run(4), run(4));
    EXPECT_NE(run(4), run(5));
}

}  // namespace
}  // namespace engine
