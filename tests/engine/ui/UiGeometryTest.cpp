/*
 * Checks the pure shape calculations behind UI drawing: partial fills, the moving shine band,
 * rounded outlines and the ring that forms a shadow. Coordinates have y pointing up, so a
 * rectangle's min is its bottom-left corner. Most checks use a flat 200 x 50 rectangle, because a
 * square would hide mistakes that mix up width and height. The order of the returned points is
 * tested as well as their position, since the ring is built by pairing two outlines point by
 * point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace engine::test {
namespace {

const Rect kSquare{{0, 0}, {100, 100}};
const Rect kWide{{10, 20}, {210, 70}};

bool OnBorder(const Rect& r, glm::vec2 p) {
    const float e = 1e-3f;
    // Needed beside the edge test, which only measures the distance to four endless lines: (10,
    // 500) is on the line of kWide's left edge but far above the rectangle.
    const bool inside = p.x >= r.min.x - e && p.x <= r.max.x + e && p.y >= r.min.y - e && p.y <= r.max.y + e;
    const bool edge = std::abs(p.x - r.min.x) < e || std::abs(p.x - r.max.x) < e ||
                      std::abs(p.y - r.min.y) < e || std::abs(p.y - r.max.y) < e;
    return inside && edge;
}

TEST(UiGeometry, LinearFillsCutFromTheLeftOrTheBottom) {
    // A quarter of the width 200 is 50, so the right side moves to 10 + 50 = 60. Below, 0.4 of the
    // height 50 is 20, so the top moves to 40. Amounts above 1 count as full, and NaN as empty.
    EXPECT_EQ(UiGeometry::FillRect(kWide, FillMethod::Horizontal, 0.25f), (Rect{{10, 20}, {60, 70}}));
    EXPECT_EQ(UiGeometry::FillRect(kWide, FillMethod::Vertical, 0.4f), (Rect{{10, 20}, {210, 40}}));
    EXPECT_EQ(UiGeometry::FillRect(kWide, FillMethod::Horizontal, 7.0f), kWide);
    EXPECT_EQ(UiGeometry::FillRect(kWide, FillMethod::Horizontal, NAN).size().x, 0.0f);
}

TEST(UiGeometry, RadialFillRunsClockwiseFromTheTop) {
    EXPECT_TRUE(UiGeometry::RadialFill(kSquare, 0.0f).empty());

    // A quarter: centre, top middle, the top-right corner, the middle of the right edge.
    const std::vector<glm::vec2> quarter = UiGeometry::RadialFill(kSquare, 0.25f);
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_EQ(quarter[0], glm::vec2(50, 50));
    EXPECT_EQ(quarter[1], glm::vec2(50, 100));
    EXPECT_EQ(quarter[2], glm::vec2(100, 100));
    EXPECT_NEAR(quarter[3].x, 100.0f, 1e-3f);
    EXPECT_NEAR(quarter[3].y, 50.0f, 1e-3f);

    // An eighth stops on the top edge, before the corner.
    const std::vector<glm::vec2> eighth = UiGeometry::RadialFill(kWide, 0.05f);
    // The three points are the centre, the top middle and the end. 0.05 of a turn is 18 degrees,
    // and a ray at that angle from (110, 45) meets the top edge near x = 118, well before the
    // corner at 210.
    ASSERT_EQ(eighth.size(), 3u);
    EXPECT_NEAR(eighth[2].y, 70.0f, 1e-3f);
    EXPECT_GT(eighth[2].x, 110.0f);

    // Full: every corner, closed back at the top.
    const std::vector<glm::vec2> full = UiGeometry::RadialFill(kWide, 1.0f);
    // Seven points: the centre, the top middle, four corners clockwise from the top right, and the
    // top middle again.
    ASSERT_EQ(full.size(), 7u);
    EXPECT_EQ(full[2], glm::vec2(210, 70));
    EXPECT_EQ(full[3], glm::vec2(210, 20));
    EXPECT_EQ(full[4], glm::vec2(10, 20));
    EXPECT_EQ(full[5], glm::vec2(10, 70));
    EXPECT_EQ(full.back(), full[1]);

    // On a flat rectangle three quarters reach the left edge's middle, not the 45-degree point.
    const std::vector<glm::vec2> threeQuarters = UiGeometry::RadialFill(kWide, 0.75f);
    EXPECT_NEAR(threeQuarters.back().x, 10.0f, 1e-3f);
    EXPECT_NEAR(threeQuarters.back().y, 45.0f, 1e-3f);
    // Point 0 is the centre, so the inner loop starts at 1; every other point has to lie on the
    // border, whatever the amount.
    for (float amount = 0.01f; amount <= 1.0f; amount += 0.07f) {
        for (size_t i = 1; i < UiGeometry::RadialFill(kWide, amount).size(); ++i) {
            EXPECT_TRUE(OnBorder(kWide, UiGeometry::RadialFill(kWide, amount)[i]))
                << amount << " point " << i;
        }
    }
}

TEST(UiGeometry, TheShineBandCrossesFromWhollyLeftToWhollyRight) {
    for (const float slant : {20.0f, -20.0f, 0.0f}) {
        const auto start = UiGeometry::ShineBand(kWide, 0.0f, 0.25f, slant);
        const auto end = UiGeometry::ShineBand(kWide, 1.0f, 0.25f, slant);
        float previous = -INFINITY;
        // At 0 no corner of the band may show inside the rectangle, whichever way it leans; at 1
        // the same holds on the right.
        for (const glm::vec2 p : start) {
            EXPECT_LE(p.x, kWide.min.x + 1e-3f) << slant;
        }
        for (const glm::vec2 p : end) {
            EXPECT_GE(p.x, kWide.max.x - 1e-3f) << slant;
        }
        for (float t = 0.0f; t <= 1.0f; t += 0.1f) {
            const auto band = UiGeometry::ShineBand(kWide, t, 0.25f, slant);
            // The band's width is a share of the rectangle's: 0.25 x 200 = 50, unchanged by the
            // slant or the progress.
            EXPECT_NEAR(band[1].x - band[0].x, 50.0f, 1e-3f);
            EXPECT_GT(band[0].x, previous);
            previous = band[0].x;
        }
    }
    const auto leaning = UiGeometry::ShineBand(kWide, 0.5f, 0.25f, 45.0f);
    EXPECT_NEAR(leaning[3].x - leaning[0].x, 50.0f, 1e-3f);  // tan 45 x height 50
}

TEST(UiGeometry, CornerRadiusFitsTheRectangle) {
    EXPECT_EQ(UiGeometry::FitCornerRadius(kWide, 12.0f), 12.0f);
    // The limit is half the shorter side, here 50 / 2 = 25; a larger radius would make two arcs
    // overlap.
    EXPECT_EQ(UiGeometry::FitCornerRadius(kWide, 400.0f), 25.0f);
    EXPECT_EQ(UiGeometry::FitCornerRadius(kWide, -3.0f), 0.0f);
    EXPECT_EQ(UiGeometry::FitCornerRadius(kWide, NAN), 0.0f);
}

TEST(UiGeometry, RoundedOutlinesRunAroundTheBorderCornerByCorner) {
    const struct {
        Rect rect;
        float radius;
        float fitted;
    } cases[] = {{kWide, 10.0f, 10.0f}, {kWide, 0.0f, 0.0f}, {kWide, 80.0f, 25.0f}, {kSquare, -3.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        const std::vector<glm::vec2> outline = UiGeometry::RoundedOutline(c.rect, c.radius, 5);
        // Five points for each of the four corners, even when the radius is 0 and the five fall
        // together on the corner.
        ASSERT_EQ(outline.size(), 20u);
        // Starts on the right edge where the top-right corner's arc begins, turning towards the top.
        EXPECT_NEAR(outline[0].x, c.rect.max.x, 1e-3f);
        EXPECT_NEAR(outline[0].y, c.rect.max.y - c.fitted, 1e-3f);
        EXPECT_NEAR(outline[4].x, c.rect.max.x - c.fitted, 1e-3f);
        EXPECT_NEAR(outline[4].y, c.rect.max.y, 1e-3f);
        // In the outline's own order, anticlockwise from the top right, so that i / 5 below finds
        // the centre belonging to point i.
        const glm::vec2 centres[4] = {c.rect.max - c.fitted,
                                      {c.rect.min.x + c.fitted, c.rect.max.y - c.fitted},
                                      c.rect.min + c.fitted,
                                      {c.rect.max.x - c.fitted, c.rect.min.y + c.fitted}};
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(glm::length(outline[i] - centres[i / 5]), c.fitted, 1e-3f) << i;
            EXPECT_TRUE(c.rect.Contains(outline[i]) || OnBorder(c.rect, outline[i])) << i;
        }
    }
}

// Whether `p` lies strictly inside the triangle abc, whichever way round it turns.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
        // Twice the signed area of the triangle u, v, w: the sign tells on which side of the line
        // from u to v the point w lies.
        return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
    };
    const float d1 = side(a, b, p);
    const float d2 = side(b, c, p);
    const float d3 = side(c, a, p);
    // Equal signs mean inside for either winding. A zero fails both halves, so a point on an edge,
    // or a triangle with no area, never counts.
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

TEST(UiGeometry, AShadowRingCoversTheBandAroundThePanelAndNothingUnderIt) {
    const Rect panel{{10, 20}, {210, 70}};
    // A layer grown by 6 and moved down by 4, as a panel's shadow is.
    const Rect layer{{4, 10}, {216, 72}};
    const std::vector<glm::vec2> strip = UiGeometry::RingStrip(layer, 16.0f, panel, 10.0f, 8);
    // Two outlines of 4 x 8 = 32 points make 64, and the first pair is repeated to close the ring.
    ASSERT_EQ(strip.size(), 2u * 32u + 2u);
    // Closed: it ends where it began.
    EXPECT_EQ(strip[strip.size() - 2], strip[0]);
    EXPECT_EQ(strip.back(), strip[1]);
    const std::vector<glm::vec2> outer = UiGeometry::RoundedOutline(layer, 16.0f, 8);
    const std::vector<glm::vec2> inner = UiGeometry::RoundedOutline(panel, 10.0f, 8);
    for (size_t i = 0; i < outer.size(); ++i) {
        EXPECT_EQ(strip[2 * i], outer[i]) << i;
        EXPECT_EQ(strip[2 * i + 1], inner[i]) << i;
    }
    const glm::vec2 underPanel[] = {panel.center(), {30, 40}, {190, 55}, {110, 25}};
    // One point on each side of the panel, such as (110, 12) between the layer's bottom at 10 and
    // the panel's at 20, or (150, 71.2) in the thin band from 70 to 72 on top.
    const glm::vec2 inBand[] = {{110, 12}, {212, 45}, {150, 71.2f}, {6, 45}};
    for (const glm::vec2 p : underPanel) {
        // In a strip each three neighbouring points form a triangle, and the winding flips from
        // one to the next, which is why InsideTriangle accepts both.
        for (size_t i = 0; i + 2 < strip.size(); ++i) {
            EXPECT_FALSE(InsideTriangle(p, strip[i], strip[i + 1], strip[i + 2])) << p.x << ", " << p.y;
        }
    }
    for (const glm::vec2 p : inBand) {
        bool covered = false;
        for (size_t i = 0; i + 2 < strip.size(); ++i) {
            covered = covered || InsideTriangle(p, strip[i], strip[i + 1], strip[i + 2]);
        }
        EXPECT_TRUE(covered) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace engine::test
