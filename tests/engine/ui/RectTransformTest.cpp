/*
 * Checks how anchors, pivot, offset, size and scale become rectangles, and how a canvas maps
 * window pixels to its own units. Each layout case builds a canvas, an optional parent and a
 * child, then compares the child's WorldRect with corners worked out by hand. A Placement lists
 * the lower anchor, upper anchor, pivot, offset, size and an optional scale. The scaling cases set
 * the window size through UiInput, then check the scale factor, the canvas size and a round trip
 * between both spaces. In both spaces y grows upwards from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UiTestScene.h"
#include "engine/ui/UiInput.h"

namespace engine::test {
namespace {

// Compares corners within a thousandth of a unit, so a shifted rectangle fails as well as one of
// the wrong size.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    // Left empty, the child hangs directly from the canvas.
    std::optional<Placement> parent;
    Placement child;
    Rect expected;
};

// Has no members, as the test body builds a fresh UiWorld for each case and no layout carries
// over.
class UiRectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiRectLayout, PlacesTheRectangleFromAnchorsPivotAndParent) {
    const LayoutCase& c = GetParam();
    UiWorld ui;
    RectTransform* child = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        GameObject* parent = &canvas;
        if (c.parent) {
            parent = &w.CreateObject("Parent", &canvas.transform());
            // A scale in this placement also applies to what is inside, around the parent's pivot.
            // A 200 unit square at 0.5 centred on (540, 960) therefore leaves a stretched child
            // from (490, 910) to (590, 1010).
            Layout(*parent, *c.parent);
        }
        child = &Layout(w.CreateObject("Child", &parent->transform()), c.child);
    });
    ExpectRect(child->WorldRect(), c.expected);
}

// When both anchors coincide, the pivot lands on the anchor plus the offset and size is the plain
// size: TopRightCornerInset puts the pivot at (1080 - 10, 1920 - 20) = (1070, 1900), and 100 x 50
// reaches back to (970, 1850). When they differ, size is added to the span between them, so a
// negative one makes margins: StretchedWithMargins is 1080 - 40 = 1040 wide, centred, and runs
// from 20 to 1060.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectLayout,
    ::testing::Values(LayoutCase{"CentredOnTheCanvas",
                                 std::nullopt,
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
                                 {{490, 935}, {590, 985}}},
                      LayoutCase{"BottomLeftCornerWithOffset",
                                 std::nullopt,
                                 {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
                                 {{10, 20}, {110, 70}}},
                      LayoutCase{"TopRightCornerInset",
                                 std::nullopt,
                                 {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
                                 {{970, 1850}, {1070, 1900}}},
                      LayoutCase{"StretchedWithMargins",
                                 std::nullopt,
                                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
                                 {{20, 20}, {1060, 1900}}},
                      LayoutCase{"TopBarStretchedAcross",
                                 std::nullopt,
                                 {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}},
                                 {{0, 1720}, {1080, 1920}}},
                      LayoutCase{"PivotOffCentreMovesTheRectNotTheAnchor",
                                 std::nullopt,
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}},
                                 {{440, 960}, {540, 1010}}},
                      LayoutCase{"AnchoredToTheParentsCorner",
                                 Placement{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}},
                                 {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}},
                                 {{450, 100}, {500, 150}}},
                      LayoutCase{
                          "StretchedInsideAHalfScaledParent",
                          Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}, 0.5f},
                          {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                          {{490, 910}, {590, 1010}}},
                      LayoutCase{"OffsetInsideAScaledParentIsScaledToo",
                                 Placement{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400}, 0.5f},
                                 {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100}},
                                 {{50, 50}, {100, 100}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST(UiRectTransform, SetPositionMovesThePivotThereThroughAScaledParent) {
    UiWorld ui;
    RectTransform* child = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        GameObject& parent = w.CreateObject("Parent", &canvas.transform());
        // Scaled by 2 around its corner at (100, 100), the parent reaches to (900, 900), and that
        // is where the child's anchor lies.
        Layout(parent, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}, 2.0f});
        child = &Layout(w.CreateObject("Child", &parent.transform()),
                        {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
    });
    // The target is in canvas units, so SetPosition has to undo the parent's offset and scale to
    // find anchoredPosition. For y, 250 = 100 + 2 * (400 + y) gives -325.
    child->SetPosition({300, 250});
    EXPECT_NEAR(child->position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(child->position().y, 250.0f, 1e-3f);
    // With the pivot in the middle, the rectangle's centre and its position are the same point.
    EXPECT_NEAR(child->WorldRect().center().x, 300.0f, 1e-3f);
    // 300 = 100 + 2 * (400 + x)  =>  x = -300 from the parent's top-right anchor.
    EXPECT_NEAR(child->anchoredPosition.x, -300.0f, 1e-3f);
}

struct ScreenCase {
    glm::vec2 screen;
    // Window pixels per canvas unit: the smaller of width / 1080 and height / 1920, so that the
    // whole reference area fits. A 1080 x 1080 window gives 1 and 0.5625; the smaller wins and the
    // canvas becomes 1080 / 0.5625 = 1920 units square.
    float scale;
    glm::vec2 canvasSize;
};

class UiCanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiCanvasScaling, FitsTheReferenceAreaAndConvertsBothWays) {
    const ScreenCase& c = GetParam();
    UiWorld ui;
    Canvas* canvas = nullptr;
    RectTransform* corner = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& root = MakeCanvas(w, "Canvas");
        canvas = root.GetComponent<Canvas>();
        corner = &Layout(w.CreateObject("Corner", &root.transform()),
                         {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    });
    // The canvas already exists here, so it has to react to a new size; the last test covers the
    // opposite order.
    ui.world.Service<UiInput>().SetScreenSize(c.screen.x, c.screen.y);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(canvas->rect().size().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas->rect().size().y, c.canvasSize.y, 1e-2f);
    // Off centre on both axes, because the middle of the window would hide an axis flipped in only
    // one of the two conversions.
    const glm::vec2 screenPoint{c.screen.x * 0.25f, c.screen.y * 0.75f};
    const glm::vec2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas(screenPoint));
    EXPECT_NEAR(back.x, screenPoint.x, 1e-3f);
    EXPECT_NEAR(back.y, screenPoint.y, 1e-3f);
    // A widget pinned to the top-right corner stays in the window's top-right corner.
    EXPECT_NEAR(corner->screenPosition().x, c.screen.x, 1e-2f);
    EXPECT_NEAR(corner->screenPosition().y, c.screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiCanvasScaling,
                         ::testing::Values(ScreenCase{{1080, 1920}, 1.0f, {1080, 1920}},
                                           ScreenCase{{540, 960}, 0.5f, {1080, 1920}},
                                           ScreenCase{{1080, 1080}, 0.5625f, {1920, 1920}},
                                           ScreenCase{{540, 1200}, 0.5f, {1080, 2400}}));

TEST(UiCanvasScaling, ACanvasThatWakesLaterTakesTheWindowSize) {
    UiWorld ui;
    // No canvas exists yet, so the size must be kept until one wakes.
    ui.world.Service<UiInput>().SetScreenSize(540, 960);
    Canvas* canvas = nullptr;
    ui.world.BuildScene("T", [&](World& w) { canvas = MakeCanvas(w, "Canvas").GetComponent<Canvas>(); });
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // Pixels are divided by the factor: 270 / 0.5 = 540.
    EXPECT_FLOAT_EQ(canvas->ScreenToCanvas({270, 480}).x, 540.0f);
}

}  // namespace
}  // namespace engine::test
