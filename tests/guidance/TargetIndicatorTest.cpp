/*
 * Checks an on-screen indicator that places an icon over a world target, or pins it near a screen
 * edge when the target is out of view. The fixture builds a camera, canvas, desk and indicator,
 * and the tests place the desk by the viewport point at which the camera should see it. A request
 * to set, show or hide is recorded on the indicator, and the next world step creates the icon if
 * needed and moves, turns and colours it. Icon state can therefore be read only after a frame has
 * run. The last test covers the scaling helper by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/EngineTypes.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "guidance/GuidanceTypes.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "support/GlmExpect.h"

namespace {

using engine::GameObject;

// The two colours differ so that a colour check alone tells which state the indicator applied.
constexpr engine::Color kOnColor{1, 0, 0, 1};
constexpr engine::Color kOffColor{0, 0, 1, 1};

// Degrees folded into 0..360, so -90 and 270 read the same.
float Folded(float degrees) {
    // fmod keeps the sign of its first argument: -90 stays -90 and needs the added turn to become
    // 270, while 450 gives 90 directly.
    const float folded = std::fmod(degrees, 360.0f);
    return folded < 0.0f ? folded + 360.0f : folded;
}

// A camera at the origin looking along +z, a screen-space canvas, a desk to point at, and an indicator
// whose icon template is a root rect with the image on a child.
class TargetIndicatorTest : public ::testing::Test {
protected:
    TargetIndicatorTest() {
        engine::RegisterEngineTypes();
        RegisterGuidanceTypes();
        Build();
    }

    // Replaces the scene with a fresh one whose indicator has not had its first frame.
    void Build() {
        // A rebuild also puts the screen back to 1080 by 1920, the size behind the pixel figures
        // in most checks here.
        SetScreen(1080, 1920);
        // The fixture's object and component pointers are all set again in this call. One that a
        // test copied before a rebuild belongs to the old scene and must not be used after it.
        world.BuildScene("apartment", [&](engine::World& w) {
            GameObject& cameraObject = w.CreateObject("Main Camera");
            cameraObject.tag = "MainCamera";
            camera = cameraObject.AddComponent<engine::Camera>();
            canvas = w.CreateObject("Canvas").AddComponent<engine::Canvas>();
            target = &w.CreateObject("Desk");

            GameObject& icon = w.CreateObject("Indicator Icon");
            icon.AddComponent<engine::RectTransform>();
            // The image sits on a child, not on the root, so the indicator has to search below the
            // root to find it, and hiding the image leaves the root active.
            GameObject& arrow = w.CreateObject("Arrow", &icon.transform());
            arrow.AddComponent<engine::RectTransform>();
            arrow.AddComponent<engine::Image>();
            w.MarkTemplate(icon);
            iconTemplate = &icon;

            GameObject& own = w.CreateObject("PcIndicator");
            indicator = own.AddComponent<TargetIndicatorUpgradeAbles>();
            indicator->indicatorInfo.targetTransform = target;
            indicator->mainCanvas = canvas;
            indicator->prefab = &icon;
            indicator->m_targetIconOnScreen = &onSprite;
            indicator->m_targetIconOffScreen = &offSprite;
            indicator->onScreenIndicatorColor = kOnColor;
            indicator->offScreenIndicatorColor = kOffColor;
            indicator->m_edgeBuffer = 50.0f;
            indicator->m_targetIconScale = glm::vec3(2, 2, 1);
        });
    }

    void SetScreen(int width, int height) {
        // The size is held in two places, as integers on the world and as floats in the UI input
        // service. Change both together, or code reading one would disagree with code reading the
        // other.
        world.screenSize = {width, height};
        world.Service<engine::UiInput>().SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    }

    void Frame() { world.Step(1.0f / 60.0f); }

    // The world point the camera sees at `viewport`; a negative z puts it behind the camera, where the
    // projection gives back the same x and y.
    glm::vec3 SeenAt(const glm::vec3& viewport) const { return camera->ViewportToWorldPoint(viewport); }

    // A point the camera reads as exactly `viewport` in x and y: SeenAt, nudged one float at a time.
    // With the camera unturned, x and y of the point move only their own viewport coordinate.
    glm::vec3 ExactlySeenAt(const glm::vec3& viewport) const {
        // Border checks turn on a single float step: a coordinate that rounds to just above 1
        // would count as off screen. The inverse projection alone can miss by such a step, so the
        // point is walked until the projection gives the wanted value back.
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        glm::vec3 point = SeenAt(viewport);
        for (int axis = 0; axis < 2; ++axis) {
            // The limit keeps the walk from running on when no float gives the exact value. The
            // result may then still be off, so callers must check it themselves.
            for (int step = 0; step < 200; ++step) {
                const float seen = camera->WorldToViewportPoint(point)[axis];
                if (seen == viewport[axis]) {
                    break;
                }
                // Behind the camera a larger coordinate is seen further left or lower.
                const bool grow = (seen < viewport[axis]) == (viewport.z > 0.0f);
                point[axis] = std::nextafter(point[axis], grow ? kInfinity : -kInfinity);
            }
        }
        return point;
    }

    // Points the indicator at the desk placed where the camera sees `viewport`, then runs a frame.
    void PointAt(const glm::vec3& viewport) {
        // The desk must be moved before the indicator is set, because setting takes the desk's
        // position at that moment. The desk has no parent, so its local position is also its world
        // position.
        target->transform().localPosition = SeenAt(viewport);
        indicator->SetInstructionIndicator();
        Frame();
    }

    // This and the two readers below follow pointers that are empty until the indicator's first
    // frame, so run a frame before calling them.
    glm::vec2 IconPosition() const { return indicator->m_icon->screenPosition(); }
    float IconAngle() const { return Folded(indicator->m_icon->transform().eulerAngles().z); }
    engine::Image& IconImage() const { return *indicator->m_iconImage; }

    engine::World world{engine::WorldSettings{}};
    engine::Sprite onSprite;
    engine::Sprite offSprite;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    GameObject* target = nullptr;
    GameObject* iconTemplate = nullptr;
    TargetIndicatorUpgradeAbles* indicator = nullptr;
};

// Visibility has two separate switches. The icon's root is active as soon as it is made, while the
// image object below it stays inactive until the indicator is set or shown.
TEST_F(TargetIndicatorTest, TheFirstFrameMakesAHiddenIconUnderTheCanvas) {
    EXPECT_FALSE(indicator->m_icon) << "no icon before the first frame";
    Frame();

    ASSERT_TRUE(indicator->m_icon);
    ASSERT_TRUE(indicator->m_iconImage);
    GameObject& icon = indicator->m_icon->gameObject();
    EXPECT_EQ(icon.name, "PcIndicator: OTI icon");
    EXPECT_EQ(icon.transform().parent(), &canvas->transform());
    ExpectNear(icon.transform().localScale, glm::vec3(2, 2, 1));
    EXPECT_EQ(indicator->m_iconImage->gameObject().name, "Arrow") << "the first image in the icon";
    EXPECT_EQ(IconImage().sprite.Get(), &onSprite);
    EXPECT_EQ(IconImage().color, kOnColor);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(IconImage().gameObject().activeSelf()) << "nothing shows until set or shown";
    EXPECT_EQ(iconTemplate->name, "Indicator Icon") << "the template itself is left alone";
}

struct PlacementCase {
    const char* name;
    glm::vec3 viewport;  // where the camera sees the target; z < 0 is behind it
    glm::ivec2 screen;
    float edgeBuffer;
    glm::vec2 expected;  // the icon, in screen pixels
    // Goes by the raw x and y alone, before any mirroring. A target behind the camera at (0.25,
    // 0.75) is pinned to an edge yet counts as on screen and keeps the on-screen colour.
    bool outOfScreen;
};

// In front of the camera, the viewport point is scaled to pixels and clamped to the margin: 1.5 *
// 1080 = 1620 becomes 1080 - 50 = 1030. Behind it, the point is first mirrored to (1 - x, 1 - y)
// and divided by its largest coordinate if that is positive, which pushes it out to an edge:
// (0.75, 0.25) becomes (1, 1/3), so y is 640. On the 80 pixel screen the limits cross, 50 on the
// left and 30 on the right, and the left one wins.
TEST_F(TargetIndicatorTest, TheIconSitsOverTheTargetOrIsPinnedInsideTheMarginOfTheNearestEdge) {
    const glm::ivec2 tall(1080, 1920);
    const std::vector<PlacementCase> cases = {
        {"on screen", {0.25f, 0.75f, 10}, tall, 50, {270, 1440}, false},
        {"past the right edge", {1.5f, 0.5f, 10}, tall, 50, {1030, 960}, true},
        {"past the left edge", {-0.2f, 0.4f, 10}, tall, 50, {50, 768}, true},
        {"past the top edge", {0.5f, 1.3f, 10}, tall, 50, {540, 1870}, true},
        {"below the bottom edge", {0.6f, -0.4f, 10}, tall, 50, {648, 50}, true},
        // Mirrored (0.75, 0.25): x becomes 1, y a third.
        {"behind, raw point on screen", {0.25f, 0.75f, -10}, tall, 50, {1030, 640}, false},
        // Mirrored (0.1, 0.8): y becomes 1, x an eighth.
        {"behind, landing on the top border", {0.9f, 0.2f, -10}, tall, 50, {135, 1870}, false},
        // Mirrored (0.2, -0.5): y is scaled to -2.5 and clamped.
        {"behind, one mirrored coordinate below 0", {0.8f, 1.5f, -10}, tall, 50, {1030, 50}, true},
        // Mirrored (-0.2, -0.5): no positive coordinate to scale by; left of and below the view.
        {"behind, both mirrored coordinates below 0", {1.2f, 1.5f, -10}, tall, 50, {50, 50}, true},
        {"margin 0 reaches the edge pixel", {1.5f, -0.5f, 10}, tall, 0, {1080, 0}, true},
        // 72 pixels from the left of an 80 pixel screen: below the margin of both sides.
        {"screen narrower than twice the margin", {0.9f, 0.5f, 10}, {80, 1920}, 50, {50, 960}, false},
    };
    for (const PlacementCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Size and margin have to be in place before PointAt, since the frame it runs already uses
        // them.
        SetScreen(each.screen.x, each.screen.y);
        indicator->m_edgeBuffer = each.edgeBuffer;
        PointAt(each.viewport);

        const glm::vec2 placed = IconPosition();
        // Dividing by a largest coordinate of zero would give NaN or infinity, so this is checked
        // before the pixel values are compared.
        ASSERT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y));
        EXPECT_NEAR(placed.x, each.expected.x, 0.5f);
        EXPECT_NEAR(placed.y, each.expected.y, 0.5f);
        EXPECT_EQ(indicator->m_outOfScreen, each.outOfScreen);
        EXPECT_EQ(IconImage().color, each.outOfScreen ? kOffColor : kOnColor);
        EXPECT_TRUE(std::isfinite(IconAngle()));
    }
}

// The border belongs to the screen: a coordinate of exactly 1 is on screen, though the icon is
// still held back by the margin, at 1030 instead of 1080. Behind the camera, the corner (1, 1)
// mirrors to (0, 0), is left unscaled, and is clamped to (50, 50).
TEST_F(TargetIndicatorTest, ATargetExactlyOnTheBorderCountsAsOnScreen) {
    const std::vector<PlacementCase> cases = {
        {"on the right border", {1, 0.5f, 10}, {1080, 1920}, 50, {1030, 960}, false},
        // Mirrored (0, 0): nothing to scale by, and the corner it names is the bottom-left.
        {"behind, on the top-right corner", {1, 1, -10}, {1080, 1920}, 50, {50, 50}, false},
    };
    for (const PlacementCase& each : cases) {
        SCOPED_TRACE(each.name);
        Build();
        Frame();
        const glm::vec3 point = ExactlySeenAt(each.viewport);
        // These two guard the case itself: if the search for an exact point ended early, the
        // target would not be on the border and the checks below would test something else.
        ASSERT_EQ(camera->WorldToViewportPoint(point).x, each.viewport.x);
        ASSERT_EQ(camera->WorldToViewportPoint(point).y, each.viewport.y);
        target->transform().localPosition = point;
        indicator->SetInstructionIndicator();
        Frame();

        const glm::vec2 placed = IconPosition();
        ASSERT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y));
        EXPECT_NEAR(placed.x, each.expected.x, 0.5f);
        EXPECT_NEAR(placed.y, each.expected.y, 0.5f);
        EXPECT_FALSE(indicator->m_outOfScreen);
        EXPECT_EQ(IconImage().color, kOnColor);
    }
}

// The expected angles fit minus the clockwise angle from straight up, less 90. Up gives 0 - 90 =
// -90, right gives -90 - 90 = -180, and down gives -180 - 90 = -270, which folds to 90.
TEST_F(TargetIndicatorTest, TheIconTurnsTowardTheTargetByItsAngleFromStraightUp) {
    PointAt({0.5f, 0.8f, 10});
    EXPECT_NEAR(IconAngle(), Folded(-90.0f), 1e-2f) << "straight above the centre, on screen";

    PointAt({1.4f, 0.5f, 10});
    EXPECT_NEAR(IconAngle(), Folded(-180.0f), 1e-2f) << "straight right of the centre, off screen";

    PointAt({0.5f, -0.5f, 10});
    EXPECT_NEAR(IconAngle(), Folded(90.0f), 1e-2f) << "straight below";

    indicator->PointTarget = false;
    // Clears the turn left by the case before; otherwise the icon would still read 90. The target
    // above the centre would turn it to 270 if PointTarget were ignored.
    indicator->m_icon->transform().SetEulerAngles(glm::vec3(0.0f));
    PointAt({0.5f, 1.5f, 10});
    EXPECT_NEAR(IconAngle(), 0.0f, 1e-3f) << "without PointTarget the icon never turns";
}

// Leaving the screen changes both sprite and colour, but coming back always restores just the
// colour. The sprite returns to the on-screen one only when isReplaceOnScreenIcon is set, so
// without it the off-screen sprite stays after the first exit.
TEST_F(TargetIndicatorTest, OffScreenSetsTheOffSpriteAndColourAndOnlyAReplacingIndicatorPutsTheOnSpriteBack) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replacing" : "keeping the off-screen sprite");
        indicator->isReplaceOnScreenIcon = replace;
        PointAt({0.5f, 0.5f, 10});
        EXPECT_EQ(IconImage().sprite.Get(), &onSprite);
        EXPECT_EQ(IconImage().color, kOnColor);

        PointAt({-0.5f, 0.5f, 10});
        EXPECT_EQ(IconImage().sprite.Get(), &offSprite);
        EXPECT_EQ(IconImage().color, kOffColor);

        PointAt({0.5f, 0.5f, 10});
        EXPECT_EQ(IconImage().sprite.Get(), replace ? &onSprite : &offSprite);
        EXPECT_EQ(IconImage().color, kOnColor);

        IconImage().sprite = &onSprite;  // the next round starts from the on-screen sprite
    }
}

// Setting stores the desk's position once, as an offset, and each frame tracks the indicator's own
// position plus that offset. Moving the desk later changes nothing until the indicator is set
// again, while moving the indicator's object shifts the tracked point by the same amount.
TEST_F(TargetIndicatorTest, TheTrackedPointIsFixedWhenSetAndFollowsOnlyTheIndicatorsOwnObject) {
    Frame();
    const glm::vec3 desk = SeenAt({0.3f, 0.6f, 10});
    target->transform().localPosition = desk;
    indicator->SetInstructionIndicator();
    EXPECT_EQ(indicator->targetObject.Get(), target);
    // The indicator's object is still at the origin here, so the offset equals the desk's position
    // itself.
    ExpectNear(indicator->offset, desk);
    Frame();
    const glm::vec2 first = IconPosition();
    EXPECT_NEAR(first.x, 0.3f * 1080, 0.5f);
    EXPECT_NEAR(first.y, 0.6f * 1920, 0.5f);

    target->transform().localPosition = SeenAt({0.7f, 0.2f, 10});
    Frame();
    EXPECT_NEAR(IconPosition().x, first.x, 1e-3f) << "the desk moving later is not followed";
    EXPECT_NEAR(IconPosition().y, first.y, 1e-3f);

    const glm::vec3 moved(1, -2, 3);
    indicator->transform().localPosition = moved;
    Frame();
    const glm::vec3 expected = camera->WorldToScreenPoint(desk + moved);
    EXPECT_NEAR(IconPosition().x, expected.x, 0.5f) << "the indicator's own object moving is";
    EXPECT_NEAR(IconPosition().y, expected.y, 0.5f);
}

// Showing without setting leaves targetObject empty and uses the offset as authored. The tracked
// point is (1, 0, 4) + (0, 1, 6) = (1, 1, 10).
TEST_F(TargetIndicatorTest, ShowingANeverSetIndicatorPlacesItAtItsOwnPositionPlusTheAuthoredOffset) {
    Frame();
    indicator->transform().localPosition = glm::vec3(1, 0, 4);
    indicator->offset = glm::vec3(0, 1, 6);
    indicator->ShowIndicator();
    Frame();

    EXPECT_FALSE(indicator->targetObject);
    EXPECT_TRUE(IconImage().gameObject().activeSelf());
    const glm::vec3 expected = camera->WorldToScreenPoint(glm::vec3(1, 1, 10));
    EXPECT_NEAR(IconPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(IconPosition().y, expected.y, 0.5f);

    indicator->HideIndicator();
    target->transform().localPosition = SeenAt({0.9f, 0.9f, 10});
    Frame();
    EXPECT_FALSE(IconImage().gameObject().activeSelf());
    EXPECT_NEAR(IconPosition().x, expected.x, 1e-3f) << "a hidden indicator is not updated";
}

// The calls run on a freshly built indicator before its first frame, and shown is the state that
// must hold both right after them and once the icon exists.
struct EarlyRequestCase {
    const char* name;
    std::function<void(TargetIndicatorUpgradeAbles&)> calls;
    bool shown;
};

// With no icon to act on, a request is kept in isShowIndicator and the first frame applies it.
// When there are several, the last one decides: set then hidden ends hidden, hidden then shown
// ends shown.
TEST_F(TargetIndicatorTest, ARequestBeforeTheIconExistsIsAppliedOnceItIsMade) {
    using Indicator = TargetIndicatorUpgradeAbles;
    const std::vector<EarlyRequestCase> cases = {
        {"set", [](Indicator& i) { i.SetInstructionIndicator(); }, true},
        {"shown", [](Indicator& i) { i.ShowIndicator(); }, true},
        {"set, then hidden",
         [](Indicator& i) {
             i.SetInstructionIndicator();
             i.HideIndicator();
         },
         false},
        {"hidden, then shown",
         [](Indicator& i) {
             i.HideIndicator();
             i.ShowIndicator();
         },
         true},
    };
    for (const EarlyRequestCase& each : cases) {
        SCOPED_TRACE(each.name);
        Build();
        // Set or only shown, the indicator tracks the same point.
        target->transform().localPosition = SeenAt({0.4f, 0.5f, 10});
        // ShowIndicator alone does not read the desk, so the offset is given the desk's position
        // by hand. Both kinds of request then lead to the same x, 0.4 * 1080 = 432.
        indicator->offset = target->transform().localPosition;
        each.calls(*indicator);
        EXPECT_FALSE(indicator->m_icon);
        EXPECT_EQ(indicator->isShowIndicator, each.shown);
        Frame();

        ASSERT_TRUE(indicator->m_iconImage);
        EXPECT_EQ(IconImage().gameObject().activeSelf(), each.shown);
        // A hidden indicator is not placed, so its position means nothing here and is left
        // unchecked.
        if (each.shown) {
            EXPECT_NEAR(IconPosition().x, 0.4f * 1080, 0.5f) << "placed in the same frame";
        }
    }
}

// Disabling acts on the icon's root and hiding acts on the image object below it. Because the two
// flags are separate, enabling again restores the root without showing an image that was hidden
// before.
TEST_F(TargetIndicatorTest, DisablingTheIndicatorHidesItsIconAndEnablingBringsItBackAsItWas) {
    PointAt({0.5f, 0.5f, 10});
    GameObject& icon = indicator->m_icon->gameObject();

    indicator->SetEnabled(false);
    EXPECT_FALSE(icon.activeSelf());
    indicator->SetEnabled(true);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_TRUE(IconImage().gameObject().activeSelf());

    indicator->HideIndicator();
    indicator->SetEnabled(false);
    indicator->SetEnabled(true);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(IconImage().gameObject().activeSelf()) << "a hidden indicator stays hidden";
}

TEST_F(TargetIndicatorTest, DebugLinesSplitTheRayToTheTargetAlongTheCamerasAxes) {
    indicator->ShowDebugLines = true;
    camera->transform().localPosition = glm::vec3(1, 1, 1);
    target->transform().localPosition = glm::vec3(4, 5, 11);
    indicator->SetInstructionIndicator();
    Frame();

    const auto& lines = indicator->debugLines();
    // Must stop the test on a wrong count, because the lines below index up to 3.
    ASSERT_EQ(lines.size(), 4u);
    const glm::vec3 eye(1, 1, 1);
    // The camera is unturned, so its axes are the world's. The ray from (1, 1, 1) to (4, 5, 11) is
    // (3, 4, 10): 10 forward leads to this foot, from which 4 up ends at (1, 5, 11) and 3 right at
    // (4, 1, 11).
    const glm::vec3 foot(1, 1, 11);
    ExpectNear(lines[0].from, eye);
    ExpectNear(lines[0].to, glm::vec3(4, 5, 11));
    EXPECT_EQ(lines[0].color, (engine::Color{1, 0, 1, 1}));
    ExpectNear(lines[1].from, eye);
    ExpectNear(lines[1].to, foot);
    EXPECT_EQ(lines[1].color, (engine::Color{0, 0, 1, 1}));
    ExpectNear(lines[2].from, foot);
    ExpectNear(lines[2].to, glm::vec3(1, 5, 11));
    EXPECT_EQ(lines[2].color, (engine::Color{0, 1, 0, 1}));
    ExpectNear(lines[3].from, foot);
    ExpectNear(lines[3].to, glm::vec3(4, 1, 11));
    EXPECT_EQ(lines[3].color, (engine::Color{1, 0, 0, 1}));
}

// Largest means by signed value, not by size: (0.5, -1, 0) is divided by 0.5 and gives (1, -2, 0).
// In (-1, -2, 0) the largest is 0, so nothing is divided, which also keeps the zero vector finite.
// The third component counts too, as (0.1, 0.2, 0.4) is divided by 0.4.
TEST(Vector3MaxamizeTest, DividesByTheLargestComponentAndLeavesAVectorWithoutAPositiveOneAsItIs) {
    ExpectNear(TargetIndicatorUpgradeAbles::Vector3Maxamize({2, 1, 0}), {1, 0.5f, 0});
    ExpectNear(TargetIndicatorUpgradeAbles::Vector3Maxamize({0.5f, -1, 0}), {1, -2, 0});
    ExpectNear(TargetIndicatorUpgradeAbles::Vector3Maxamize({0.1f, 0.2f, 0.4f}), {0.25f, 0.5f, 1});
    ExpectNear(TargetIndicatorUpgradeAbles::Vector3Maxamize({-1, -2, 0}), {-1, -2, 0});
    ExpectNear(TargetIndicatorUpgradeAbles::Vector3Maxamize({0, 0, 0}), {0, 0, 0});
}

}  // namespace
