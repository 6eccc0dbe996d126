/*
 * Feeds pointer, key and gamepad events to Input, steps the world so the joystick sees them, and
 * checks the Direction that results, a vector no longer than 1. Press, Move and Release each pass
 * on one event and run one frame, so a drag is a series of such calls. The sources have an order:
 * a scripted direction beats a drag, and a drag beats the gamepad. Switching input off or hiding
 * the object takes effect at once, without another step.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiInput.h"

namespace engine::test {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A joystick over the lower half of a 1080 x 1920 screen (canvas units = pixels), range 100, and a
// button sitting in that half.
class JoystickDrag : public ::testing::Test {
protected:
    JoystickDrag() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = MakeCanvas(w, "Canvas");
            GameObject& area = w.CreateObject("Joystick", &canvas.transform());
            Layout(area, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            stick = area.AddComponent<Joystick>();
            stick->handleRange = 100.0f;
            stick->deadZone = 0.1f;
            // Pivoted on the canvas's bottom-right corner, the button covers x 880 to 1080 and y 0
            // to 200, so a press at (980, 100) hits its centre.
            button = &MakeButton(w, "Pause", canvas, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 200}});
        });
        Step();
    }
    Input& input() { return ui.world.Service<Input>(); }
    void Step() { ui.world.Step(1.0f / 60.0f); }
    void Press(glm::vec2 at) {
        input().PointerDown(at);
        Step();
    }
    void Move(glm::vec2 to) {
        input().PointerMove(to);
        Step();
    }
    void Release(glm::vec2 at) {
        input().PointerUp(at);
        Step();
    }

    UiWorld ui;
    Joystick* stick = nullptr;
    Button* button = nullptr;
    // Inside the joystick's area and clear of the button.
    const glm::vec2 start{400, 500};
};

TEST_F(JoystickDrag, TheBaseAppearsUnderTheFingerAndTheHandleFollowsWithinTheRange) {
    EXPECT_FALSE(stick->IsHeld());
    Press(start);
    ASSERT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->basePosition(), start);
    ExpectNear(stick->Direction(), {0, 0}, "just pressed");

    // Offsets count from the press point, and the cases run as one unbroken drag. Within the range
    // an offset is divided by 100, so (-30, 40) gives (-0.3, 0.4). Beyond it the length is capped
    // at 1: (300, 400) is 500 long and gives (0.6, 0.8). (5, 5) is about 7 long, under the dead
    // zone of 0.1 * 100 = 10, so it gives zero.
    const struct {
        glm::vec2 offset;
        glm::vec2 direction;
        const char* what;
    } cases[] = {
        {{50, 0}, {0.5f, 0}, "half way right"},
        {{0, -100}, {0, -1}, "at the range, down"},
        {{-30, 40}, {-0.3f, 0.4f}, "inside, diagonal"},
        {{300, 400}, {0.6f, 0.8f}, "far outside: normalised"},
        {{5, 5}, {0, 0}, "inside the dead zone"},
        {{0, 1500}, {0, 1}, "off the joystick's area entirely"},
    };
    for (const auto& c : cases) {
        Move(start + c.offset);
        ExpectNear(stick->Direction(), c.direction, c.what);
        EXPECT_LE(glm::length(stick->handlePosition() - start), 100.0f + 1e-3f) << c.what;
        EXPECT_EQ(stick->Horizontal(), stick->Direction().x);
        EXPECT_EQ(stick->Vertical(), stick->Direction().y);
    }
    // The last move went 1500 up, but the handle stops 100 above the base.
    ExpectNear(stick->handlePosition(), start + glm::vec2(0, 100), "handle at the rim");

    Release(start + glm::vec2(0, 1500));
    EXPECT_FALSE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "released");
}

TEST_F(JoystickDrag, PressesOutsideItsAreaOrOnAnotherWidgetDoNotTakeIt) {
    Press({400, 1500});  // upper half
    EXPECT_FALSE(stick->IsHeld());
    Release({400, 1500});
    Press({980, 100});  // on the button
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(button->look(), ButtonLook::Pressed);
    Release({980, 100});
}

TEST_F(JoystickDrag, KeysAndTheGamepadStickFeedTheSameVectorWhenNoFingerIsDown) {
    input().KeyDown(Key::Right);
    input().KeyDown(Key::W);
    Step();
    // Two keys add up to (1, 1), which is scaled to length 1, hence 1 / sqrt(2) on each axis.
    ExpectNear(stick->Direction(), {0.70710678f, 0.70710678f}, "D-W diagonal");
    input().KeyUp(Key::Right);
    input().KeyUp(Key::W);
    input().SetGamepadStick({-0.4f, 0.0f});
    Step();
    ExpectNear(stick->Direction(), {-0.4f, 0.0f}, "gamepad");

    // A finger on the stick wins.
    Press(start);
    Move(start + glm::vec2(0, -50));
    // The gamepad still reports -0.4 here, so an x of 0 shows that the drag replaces it and is not
    // added to it.
    ExpectNear(stick->Direction(), {0, -0.5f}, "drag over gamepad");
}

TEST_F(JoystickDrag, InputOffOrHiddenGivesNoDirectionAndPassesPressesOn) {
    Press(start);
    Move(start + glm::vec2(100, 0));
    stick->SetInputEnabled(false);
    EXPECT_FALSE(stick->IsHeld());
    ExpectNear(stick->Direction(), {0, 0}, "input off mid-drag");
    Release(start);
    input().KeyDown(Key::D);
    Step();
    ExpectNear(stick->Direction(), {0, 0}, "input off, key held");
    EXPECT_EQ(ui.world.Service<UiInput>().Pick(start), nullptr);

    stick->SetInputEnabled(true);
    // D is still held from before, so it counts again as soon as input is back.
    ExpectNear(stick->Direction(), {1, 0}, "input back on");
    stick->gameObject().SetActive(false);
    ExpectNear(stick->Direction(), {0, 0}, "hidden");
}

TEST_F(JoystickDrag, AScriptedDirectionWinsUntilCleared) {
    stick->SetScriptedDirection({1, 1});
    ExpectNear(stick->Direction(), {0.70710678f, 0.70710678f}, "capped at full deflection");
    Press(start);
    Move(start + glm::vec2(-100, 0));
    ExpectNear(stick->Direction(), {0.70710678f, 0.70710678f}, "over a drag");
    stick->ClearScriptedDirection();
    // The finger is still down 100 to the left; the drag was followed beneath the scripted
    // direction and shows again without new input.
    ExpectNear(stick->Direction(), {-1, 0}, "the drag again");
}

}  // namespace
}  // namespace engine::test
