/*
 * Checks how SDL events become pointer, key, stick and pause state in the engine, and how haptics
 * reach a gamepad. The first group of tests builds events by hand and passes them straight to the
 * router. The second attaches virtual pads, drains SDL's own queue into the router and steps a
 * small interface world to see a joystick and a button respond. Both groups read the one shared
 * Input object, and a press or release lasts a single frame, so frames must be advanced between
 * events that are checked separately.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/EventRouter.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events made from touches with a special id; 0 makes this an ordinary mouse.
    event.button.which = 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

class EventRouterTest : public ::testing::Test {
protected:
    // The drawable is twice the window in both directions, so a position left in window points
    // gives a visibly wrong result.
    EventRouterTest() { router.SetSizes({540, 960}, {1080, 1920}); }

    World world{WorldSettings{}};
    Input& input = Input::Get();
    EventRouter router{input};
};

// SDL counts window points from the top-left; the engine counts drawable pixels from the bottom-left.
TEST_F(EventRouterTest, MousePositionsBecomeDrawablePixelsFromTheBottomLeft) {
    router.Route(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_TRUE(Input::GetPointerDown());
    // Point (100, 200) doubles to pixel (200, 400), and counting from the bottom turns y into 1920
    // - 400 = 1520.
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(200, 1920 - 400));
    // Starts a new frame so that the release is checked apart from the press.
    input.BeginFrame();
    router.Route(MouseButton(SDL_MOUSEBUTTONUP, 540, 960));
    EXPECT_TRUE(Input::GetPointerUp());
    // The window's bottom-right corner maps to full width and height zero.
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(1080, 0));
}

TEST_F(EventRouterTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    router.Route(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    // A quarter of 1080 is 270; a quarter of 1920 is 480 from the top, which is 1440 from the
    // bottom.
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 1440));
    router.Route(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    router.Route(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 1440));
    router.Route(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    EXPECT_TRUE(Input::GetPointer()) << "lifting the second finger does not release the pointer";
    router.Route(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(EventRouterTest, KeysAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    router.Route(key);
    EXPECT_TRUE(Input::GetKey(Key::W));
    // A is never pressed before this, so the repeated event is the only thing that could set it.
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_a;
    router.Route(key);
    EXPECT_FALSE(Input::GetKey(Key::A)) << "auto-repeat is not a new press";
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_w;
    router.Route(key);
    EXPECT_FALSE(Input::GetKey(Key::W));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A true result tells the caller to quit; the window and app events in the pause test all
    // return false.
    EXPECT_TRUE(router.Route(quit));
}

TEST_F(EventRouterTest, StickHasADeadZoneAndPointsUpWhenPushedUp) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // About 0.09 of the full range of 32767, small enough to be read as exactly zero.
    axis.caxis.value = 3000;  // inside the dead zone
    router.Route(axis);
    EXPECT_EQ(Input::gamepadStick().x, 0.0f);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis grows downwards, so the full negative value has to come out as +1.
    axis.caxis.value = -32767;  // pushed away from the player
    router.Route(axis);
    EXPECT_NEAR(Input::gamepadStick().y, 1.0f, 1e-5f);
}

TEST_F(EventRouterTest, PausesOncePerTimeAwayAndGoesOnWhenTheWindowIsBack) {
    int saves = 0;
    router.onPause = [&] { ++saves; };
    // The rows run in order on one router, each starting from the state the last one left. The
    // save count rises only when a row goes from running to paused, so losing focus and then being
    // minimised counts once.
    const struct {
        SDL_Event event;
        bool paused;
        int saves;
        const char* what;
    } steps[] = {
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true, 1, "focus lost"},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true, 1, "then minimised: the same time away"},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), false, 1, "restored"},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, 1, "focus back"},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true, 2, "minimised"},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, 2, "focus back"},
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), true, 3, "the phone put the app in the background"},
        {AppEvent(SDL_APP_DIDENTERFOREGROUND), false, 3, "and back"},
        {WindowEvent(SDL_WINDOWEVENT_MOVED), false, 3, "other window events change nothing"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_FALSE(router.Route(step.event));
        EXPECT_EQ(router.paused(), step.paused);
        EXPECT_EQ(saves, step.saves);
    }
}

// The browser tells of a page put away and shown again outside the queue; the loop must hear once
// that it came back, and a window event still queued from before may not undo it.
TEST_F(EventRouterTest, APageLeftAndShownAgainPausesSavesAndTellsTheLoopOnce) {
    int saves = 0;
    router.onPause = [&] { ++saves; };
    router.PutAway();
    router.PutAway();  // visibilitychange then pagehide: one time away
    EXPECT_TRUE(router.paused());
    EXPECT_EQ(saves, 1);
    // Nothing to report while the page is still away.
    EXPECT_FALSE(router.TakeCameBack());

    router.ComeBack();
    EXPECT_FALSE(router.paused());
    // Reading the flag also clears it, so the loop hears of one return once.
    EXPECT_TRUE(router.TakeCameBack());
    EXPECT_FALSE(router.TakeCameBack());

    // A window event after the return begins a new time away with its own save. The PutAway that
    // follows finds the router already paused, because both routes share one state.
    router.Route(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(saves, 2);
    router.PutAway();  // already away: no second save
    EXPECT_EQ(saves, 2);
}

// A pad plugged in and pulled out while the game runs, through SDL's virtual joystick, so no hardware
// and no display are needed: the stick walks like the on-screen joystick, the south button confirms,
// and haptics rumble the pad.
class VirtualGamepad : public ::testing::Test {
protected:
    struct Rumble {
        Uint16 low;
        Uint16 high;
    };

    VirtualGamepad() {
        ui.world.BuildScene("T", [&](World& w) {
            GameObject& canvas = test::MakeCanvas(w, "Canvas");
            GameObject& area = w.CreateObject("Joystick", &canvas.transform());
            test::Layout(area, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            stick = area.AddComponent<Joystick>();
            Button& play = test::MakeButton(w, "Play", canvas,
                                            {{0.5f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
            // Clicks are counted, not just noted, so a held button that fires twice would show.
            play.onClick.Add(play, [this] { ++plays; });
        });
        ui.world.Step(1.0f / 60.0f);
    }
    // Set up here and not in the constructor, because a fatal assertion needs a function that
    // returns nothing.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override {
        if (device >= 0) {
            // A pad still attached is removed and its removal routed before the subsystem shuts
            // down, so the router can let go of it while SDL is still running.
            SDL_JoystickDetachVirtual(device);
            Pump();
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // With the full set of controller axes and buttons, the tests can use the controller
        // constants directly as joystick indices.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        // SDL hands this pointer back to the rumble callback, which is a plain function and cannot
        // capture the fixture.
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualGamepad*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        // The device index can shift when another pad is removed, while the instance id stays with
        // this pad. The index is kept for detaching and the id for finding the pad.
        instance = SDL_JoystickGetDeviceInstanceID(device);
    }
    void Detach() {
        ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
        // Marks the pad as gone so that TearDown does not detach it a second time.
        device = -1;
        Pump();
    }
    // SDL's queue to the router, then one frame.
    void Pump() {
        // Values set on a virtual pad become events only when SDL updates its controllers, so this
        // comes before the queue is drained. The world steps last and sees all of the new input in
        // one frame.
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            router.Route(event);
        }
        ui.world.Step(1.0f / 60.0f);
    }
    SDL_Joystick* Pad() const { return SDL_JoystickFromInstanceID(instance); }
    // Turns the lasting id into the current device index, or -1 when that pad is no longer
    // attached.
    static int IndexOf(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                return i;
            }
        }
        return -1;
    }

    test::UiWorld ui;
    Input& input = Input::Get();
    EventRouter router{input};
    Joystick* stick = nullptr;
    int plays = 0;
    int device = -1;
    SDL_JoystickID instance = -1;
    std::vector<Rumble> rumbles;
};

TEST_F(VirtualGamepad, WalksConfirmsRumblesAndLetsGo) {
    Attach();
    Pump();
    ASSERT_TRUE(router.hasController()) << "plugging the pad in opens it";
    ASSERT_NE(Pad(), nullptr);

    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pump();
    EXPECT_NEAR(stick->Direction().x, 1.0f, 1e-4f) << "full right";
    EXPECT_NEAR(stick->Direction().y, 0.0f, 1e-4f);
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, 3000);
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Pump();
    EXPECT_NEAR(stick->Direction().x, 0.0f, 1e-4f) << "a slight lean stays inside the dead zone";
    EXPECT_NEAR(stick->Direction().y, 1.0f, 1e-4f) << "pushed away from the player is up";

    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_B, 1);
    Pump();
    EXPECT_EQ(plays, 0) << "only the south button confirms";
    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_A, 1);
    Pump();
    EXPECT_EQ(plays, 1) << "the south button presses the one button on screen";
    // Nothing changed on the pad, so this frame only continues the hold.
    Pump();
    EXPECT_EQ(plays, 1) << "holding it is one press";
    SDL_JoystickSetVirtualButton(Pad(), SDL_CONTROLLER_BUTTON_A, 0);
    Pump();

    Haptics::Play(HapticPreset::Heavy);
    const HapticPulse heavy = Haptics::PulseOf(HapticPreset::Heavy);
    ASSERT_EQ(rumbles.size(), 1u) << "haptics rumble the open pad";
    // Pulse strengths are fractions, scaled to SDL's 16-bit range: 1.0 would arrive as 65535.
    EXPECT_EQ(rumbles[0].low, static_cast<Uint16>(heavy.lowFrequency * 65535.0f));
    EXPECT_EQ(rumbles[0].high, static_cast<Uint16>(heavy.highFrequency * 65535.0f));
    Haptics::ClearRecorded();

    // The stick is still pushed fully up from earlier, so the zero direction below shows that
    // losing the pad clears its last reading.
    Detach();
    EXPECT_FALSE(router.hasController()) << "pulling it out closes it";
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "and the character stops";

    Attach();
    Pump();
    EXPECT_TRUE(router.hasController()) << "a pad plugged in again is opened again";
}

TEST_F(VirtualGamepad, WhenThePadInUseIsPulledOutTheNextOneTakesOver) {
    Attach();
    Pump();
    // The next Attach overwrites both device and instance, so the first pad's id is kept; from
    // then on Pad() means the second one.
    const SDL_JoystickID first = instance;
    Attach();
    Pump();
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pump();
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "the first pad plugged in is the one in use";

    ASSERT_EQ(SDL_JoystickDetachVirtual(IndexOf(first)), 0) << SDL_GetError();
    // Removing the first pad can shift the second one's index, so it is looked up again for
    // TearDown to detach the right device.
    device = IndexOf(instance);
    Pump();
    ASSERT_TRUE(router.hasController()) << "the pad left takes over";
    // The same push to the side that was ignored while the first pad was in use now moves the
    // stick, here to the left.
    SDL_JoystickSetVirtualAxis(Pad(), SDL_CONTROLLER_AXIS_LEFTX, -32767);
    Pump();
    EXPECT_NEAR(stick->Direction().x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
