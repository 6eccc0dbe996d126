/*
 * Checks how the movement manager turns joystick input into speed, facing and one animator bool,
 * and when it ignores input. Build makes a small scene in code with a floor, a joystick and a
 * character, lets the character land, then sets the game state to running. Tests script a stick
 * direction, run a known number of frames and compare position, facing and bools with values
 * worked out from the speed or the smoothing rule. The order matters: the stick is set before the
 * frames that should react to it, and the starting position is read before those frames. The last
 * test loads a similar character from JSON to check the wiring by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/SceneInfoSo.h"
#include "currency/CurrencyManager.h"
#include "engine/anim/Animator.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "game/GameRegistration.h"
#include "player/PlayerMovementManager.h"
#include "player/PlayerReferences.h"
#include "support/HudAndLedger.h"
#include "support/TempFolder.h"

namespace {

// Units per second; expected distances below are this speed times the number of frames times the
// frame length.
constexpr float kSpeed = 4.0f;

// A character standing on a floor, steered by a joystick, in a scene of the given name.
class PlayerMovementTest : public ::testing::Test {
protected:
    PlayerMovementTest() : runner({assets.path(), data.path()}, &RegisterGame) {
        sceneInfo.indoorScene = "Apartment";
        sceneInfo.outDoor = "Street";
    }

    // Can be called several times in one test: each call builds the scene anew and repoints root,
    // stick, animator and movement. Pointers or references kept from an earlier call should not be
    // used afterwards.
    void Build(const std::string& sceneName, float rotationSpeed = 0.2f) {
        runner.world().BuildScene(sceneName, [&](engine::World& world) {
            engine::GameObject& managers = world.CreateObject("GameManager");
            auto* ledger = managers.AddComponent<CurrencyManager>();
            ledger->currencyInformationSo = &coins;
            managers.AddComponent<GameManager>()->currencyManager = ledger;

            engine::GameObject& floor = world.CreateObject("Floor");
            // The box is one unit high and centred at -0.5, so its top face lies at height 0.
            floor.transform().localPosition = glm::vec3(0.0f, -0.5f, 0.0f);
            floor.AddComponent<engine::BoxCollider>()->size = glm::vec3(100.0f, 1.0f, 100.0f);

            stick = world.CreateObject("Joystick").AddComponent<engine::Joystick>();

            root = &world.CreateObject("Player");
            // Starts one unit above the floor's top and drops during the settling frames.
            root->transform().localPosition = glm::vec3(0.0f, 1.0f, 0.0f);
            engine::GameObject& model = world.CreateObject("Model", &root->transform());
            auto* parts = root->AddComponent<PlayerReferences>();
            parts->characterController = root->AddComponent<engine::CharacterController>();
            parts->playerTransform = root;
            parts->characterModel = &model;
            animator = model.AddComponent<engine::Animator>();
            parts->playerAnimator = animator;

            movement = root->AddComponent<PlayerMovementManager>();
            movement->movementSpeed = kSpeed;
            movement->rotationSpeed = rotationSpeed;
            movement->variableJoyStick = stick;
            movement->playerReferences = parts;
            movement->sceneInfoSo = &sceneInfo;
        });
        // Let the character settle on the floor before anything is measured.
        runner.Frames(30);
        // Set after the settling frames, and needed by the tests: without a running game the
        // manager ignores the stick.
        GameManager::Instance->gameState = GameState::GameRunning;
    }

    // Drops the height, so small vertical corrections do not count as movement. The y of the
    // result is the world's z, which is the axis the stick's y drives.
    glm::vec2 Flat() const {
        const glm::vec3 p = root->transform().position();
        return glm::vec2(p.x, p.z);
    }

    // The folders are declared before the runner because members are constructed in declaration
    // order and the runner's constructor takes their paths. They are also destroyed after it.
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    SceneInfoSo sceneInfo;
    CurrencyInformationSo coins;
    engine::GameObject* root = nullptr;
    engine::Joystick* stick = nullptr;
    engine::Animator* animator = nullptr;
    PlayerMovementManager* movement = nullptr;
};

// Only the stick's direction may matter. For example {0.3, 0.3} has length 0.42 but must move the
// full distance, split as 0.707 along each axis, while {0.6, -0.8} already has length 1 and is
// used as it is.
TEST_F(PlayerMovementTest, SpeedDoesNotDependOnHowFarTheStickIsPushed) {
    const struct {
        glm::vec2 stick;
    } cases[] = {{{0.0f, 1.0f}}, {{0.0f, 0.5f}}, {{0.3f, 0.3f}}, {{-0.05f, 0.0f}}, {{0.6f, -0.8f}}};
    Build("Apartment");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
        stick->SetScriptedDirection(c.stick);
        // Read again for each case, because the character keeps walking through one scene and is
        // not put back.
        const glm::vec2 before = Flat();
        runner.Frames(6);
        const glm::vec2 moved = Flat() - before;
        const float expected = kSpeed * 6.0f * engine::HeadlessRunner::kFrame;
        EXPECT_NEAR(glm::length(moved), expected, 1e-3f);
        const glm::vec2 direction = glm::normalize(c.stick);
        EXPECT_NEAR(moved.x, direction.x * expected, 1e-3f);
        EXPECT_NEAR(moved.y, direction.y * expected, 1e-3f);
    }
}

TEST_F(PlayerMovementTest, ReleasedStickStopsClearsTheBoolAndKeepsTheFacing) {
    Build("Apartment");
    stick->SetScriptedDirection({1.0f, 0.0f});
    // Enough frames for the turn towards the stick to settle, so a leftover turn is not mistaken
    // for a change of facing after release.
    runner.Frames(30);
    // Guards the later check: a bool that had never been set would also read false.
    ASSERT_TRUE(animator->GetBool("walk"));
    const glm::vec3 facing = root->transform().forward();

    stick->SetScriptedDirection({0.0f, 0.0f});
    const glm::vec2 before = Flat();
    runner.Frames(5);
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_NEAR(glm::length(Flat() - before), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(root->transform().forward(), facing), 1.0f, 1e-5f);
}

// The bool and the movement use different limits: a stick of length 0.00001 already counts as
// pushed for the animator, yet is too short to give a direction to walk or turn in.
TEST_F(PlayerMovementTest, TinyStickSetsTheBoolButNeitherMovesNorTurns) {
    Build("Apartment");
    // Faces away from both stick directions' common case of forward, so a turn caused by the first
    // one would show.
    root->transform().SetForward({1.0f, 0.0f, 0.0f});
    const glm::vec2 before = Flat();
    for (const glm::vec2 tiny : {glm::vec2(0.0f, 0.000005f), glm::vec2(0.00001f, 0.0f)}) {
        stick->SetScriptedDirection(tiny);
        runner.Frames(3);
        EXPECT_TRUE(animator->GetBool("walk"));
        EXPECT_NEAR(glm::length(Flat() - before), 0.0f, 1e-6f);
        const glm::vec3 forward = root->transform().forward();
        EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
        EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    }
}

// The facing after each frame, worked out from the smoothing rule with the velocity at rest.
glm::dvec3 ExpectedFacing(glm::dvec3 current, glm::dvec3 target, double smoothTime, double dt) {
    // The floor keeps the division below finite when the smoothing time is 0.
    const double t = smoothTime < 0.0001 ? 0.0001 : smoothTime;
    const double w = 2.0 / t;
    const double x = w * dt;
    const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const glm::dvec3 change = current - target;
    // A full damping step would add the carried velocity to w * change. Here the velocity is taken
    // as zero in every frame, so only this term remains.
    const glm::dvec3 temp = w * change * dt;
    // In the same example (1 + 0.2) * 0.819 leaves about 98% of the difference, so the facing
    // moves slowly. With a time of 0, x is 400 and almost nothing of the difference is left after
    // one frame. The blend of two unit vectors is shorter than 1, hence the normalizing.
    return glm::normalize(target + (change + temp) * e);
}

// The stick points 135 degrees away from the starting facing, which leaves a turn large enough to
// compare over several frames.
TEST_F(PlayerMovementTest, FacingFollowsTheSmoothingRuleFrameByFrame) {
    for (const float smoothTime : {0.2f, 0.05f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "smoothing time " << smoothTime);
        Build("Apartment", smoothTime);
        root->transform().SetForward({1.0f, 0.0f, 0.0f});
        stick->SetScriptedDirection({-0.2f, 0.2f});
        glm::dvec3 expected(1.0, 0.0, 0.0);
        const glm::dvec3 target = glm::normalize(glm::dvec3(-1.0, 0.0, 1.0));
        for (int frame = 0; frame < 4; ++frame) {
            runner.Step();
            // The prediction feeds on its own previous result, not on the measured facing, so an
            // error in the manager's rule adds up from frame to frame instead of being hidden.
            expected = ExpectedFacing(expected, target, smoothTime, engine::HeadlessRunner::kFrame);
            const glm::vec3 forward = root->transform().forward();
            EXPECT_NEAR(forward.x, expected.x, 1e-4) << "frame " << frame;
            EXPECT_NEAR(forward.y, 0.0, 1e-5) << "frame " << frame;
            EXPECT_NEAR(forward.z, expected.z, 1e-4) << "frame " << frame;
        }
    }
}

TEST_F(PlayerMovementTest, IndoorsDrivesWalkAndOutdoorsDrivesRun) {
    const struct {
        const char* scene;
        const char* driven;
        const char* untouched;
    } cases[] = {{"Apartment", "walk", "run"}, {"Street", "run", "walk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Build(c.scene);
        // Set to true first, because a false value could not show whether the manager had cleared
        // it.
        animator->SetBool(c.untouched, true);
        stick->SetScriptedDirection({0.0f, 1.0f});
        runner.Step();
        EXPECT_TRUE(animator->GetBool(c.driven));
        stick->SetScriptedDirection({0.0f, 0.0f});
        runner.Step();
        EXPECT_FALSE(animator->GetBool(c.driven));
        EXPECT_TRUE(animator->GetBool(c.untouched)) << "only one bool is written";
    }
}

// Each case first walks forward for one frame so the bool is on, then blocks movement and points
// the stick sideways. Both a step and a turn would therefore be visible.
TEST_F(PlayerMovementTest, NothingMovesUnlessTheRunIsGoingAndInputIsOn) {
    const struct {
        GameState state;
        bool input;
    } cases[] = {{GameState::GameStart, true},
                 {GameState::GamePaused, true},
                 {GameState::GameOver, true},
                 {GameState::GameRunning, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " input " << c.input);
        // Building again brings back the running state and a fresh manager, so one case's blocked
        // state does not reach the next.
        Build("Apartment");
        stick->SetScriptedDirection({0.0f, 1.0f});
        runner.Step();
        ASSERT_TRUE(animator->GetBool("walk"));

        GameManager::Instance->gameState = c.state;
        movement->isMovementInput = c.input;
        stick->SetScriptedDirection({1.0f, 0.0f});
        const glm::vec3 facing = root->transform().forward();
        const glm::vec2 before = Flat();
        runner.Frames(5);
        EXPECT_NEAR(glm::length(Flat() - before), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(root->transform().forward(), facing), 1.0f, 1e-5f);
        EXPECT_TRUE(animator->GetBool("walk")) << "the bool keeps its last value";
    }
}

TEST_F(PlayerMovementTest, MovementSwitchesShowAndHideTheJoystick) {
    Build("Apartment");
    movement->DisablePlayerMovementInteraction();
    EXPECT_FALSE(movement->isMovementInput);
    EXPECT_FALSE(stick->gameObject().activeSelf());

    movement->EnablePlayerMovementInteraction();
    EXPECT_TRUE(movement->isMovementInput);
    EXPECT_TRUE(stick->gameObject().activeSelf());

    // Switched off again first, so the checks after the game start response cannot pass on the
    // state left by the enable call.
    movement->DisablePlayerMovementInteraction();
    movement->OnGameStartResponse();
    EXPECT_TRUE(movement->isMovementInput);
    EXPECT_TRUE(stick->gameObject().activeSelf());
    stick->SetScriptedDirection({0.0f, 1.0f});
    const glm::vec2 before = Flat();
    runner.Step();
    // This is the world's z. The step proves that input really reaches the character, beyond the
    // flag being set.
    EXPECT_GT(Flat().y, before.y);
}

TEST_F(PlayerMovementTest, SceneFileCharacterWalksIndoors) {
    assets.Write(
        "data/SceneInfo.json",
        R"({"type": "SceneInfoSo", "indoorScene": "Apartment", "outDoor": "Street", "pcRepair": "PcFix"})");
    assets.Write("data/Player Stats.json", R"({"type": "PlayerStatsSo", "statsDecreaseStep": 10,
        "energyIdleDifference": 30, "foodIdleDifference": 20, "happinessIdleDifference": 25})");
    WriteLedgerAssets(assets);
    // The ledger constant is spliced into a component list. The text before it ends with a comma
    // and the text after it begins with one, so the constant must hold complete components with no
    // comma at either end.
    assets.Write("scenes/Apartment.json", R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "gameTimerManager": "GameManager",
         "currencyManager": "GameManager", "playerStatsManager": "GameManager"},)" +
                                              std::string(kLedgerComponents) + R"(,
        {"type": "PlayerStatsManager", "playerStats": "data/Player Stats"},
        {"type": "GameTimeManager", "playerStatsSo": "data/Player Stats"}]},
      {"name": "GameData", "components": [{"type": "GameDataManager"}]},
      {"name": "Joystick", "components": [{"type": "Joystick"}]},
      {"name": "Player", "position": [0, 1, 0], "children": [
        {"name": "Model", "components": [{"type": "Animator"}]}],
       "components": [
        {"type": "CharacterController"},
        {"type": "PlayerReferences", "playerTransform": "Player", "playerAnimator": "Player/Model",
         "characterController": "Player", "characterModel": "Player/Model", "headPhoneParent": "Player/Model"},
        {"type": "PlayerMovementManager", "isMovementInput": true, "movementSpeed": 2, "rotationSpeed": 0.1,
         "variableJoyStick": "Joystick", "playerReferences": "Player", "sceneInfoSo": "data/SceneInfo"}]}
    ]})");
    std::string error;
    ASSERT_TRUE(runner.LoadScene("Apartment", &error)) << error;
    // One frame runs before the state is forced to running, so what the objects do in their first
    // frame cannot overwrite it.
    runner.Step();
    GameManager::Instance->gameState = GameState::GameRunning;
    engine::GameObject& player = *runner.world().Find("Player");
    runner.world().Find("Joystick")->GetComponent<engine::Joystick>()->SetScriptedDirection({1.0f, 0.0f});
    const float startX = player.transform().position().x;
    runner.Step();
    EXPECT_TRUE(runner.world().Find("Player/Model")->GetComponent<engine::Animator>()->GetBool("walk"));
    // The expected speed is the 2 written in the JSON, not kSpeed, which shows that the file's
    // value is used. Only x is compared: this scene has no floor, so the height may change.
    EXPECT_NEAR(player.transform().position().x - startX, 2.0f * engine::HeadlessRunner::kFrame, 1e-4f);
}

}  // namespace
