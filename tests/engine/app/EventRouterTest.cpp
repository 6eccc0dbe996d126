#include <gtest/gtest.h>

#include "engine/app/EventRouter.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class EventRouterTest : public ::testing::Test {
protected:
    EventRouterTest() { router.SetSizes({540, 960}, {1080, 1920}); }

    World world{WorldSettings{}};
    Input& input = Input::Get();
    EventRouter router{input};
};

// SDL counts window points from the top-left; the engine counts drawable pixels from the bottom-left.
TEST_F(EventRouterTest, MousePositionsBecomeDrawablePixelsFromTheBottomLeft) {
    router.Route(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(200, 1920 - 400));
    input.BeginFrame();
    router.Route(MouseButton(SDL_MOUSEBUTTONUP, 540, 960));
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(1080, 0));
}

TEST_F(EventRouterTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    router.Route(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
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
    EXPECT_TRUE(router.Route(quit));
}

TEST_F(EventRouterTest, StickHasADeadZoneAndPointsUpWhenPushedUp) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 3000;  // inside the dead zone
    router.Route(axis);
    EXPECT_EQ(Input::gamepadStick().x, 0.0f);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32767;  // pushed away from the player
    router.Route(axis);
    EXPECT_NEAR(Input::gamepadStick().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
