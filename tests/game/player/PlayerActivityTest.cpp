/*
 * Plays the authored apartment without a window and checks what an activity does to the character,
 * the joystick and the animator, and what walking again undoes. The fixture launches the game,
 * starts a run, lowers the needs and caches raw pointers reached through the reference registry. A
 * table of plain functions then lets one loop drive sleeping, sitting, playing and eating alike.
 * Tests start an activity on the player manager, advance the runner so timed movement can finish,
 * and compare the model with the authored targets. The cached pointers belong to the launched game
 * and must not be used once TearDown has closed it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/View.h"
#include "player/PlayerAnimationManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "player/PlayerStatsManager.h"
#include "player/PlayerStatsSo.h"
#include "support/GameLaunch.h"
#include "support/GlmExpect.h"
#include "support/TempFolder.h"
#include "world/CameraManager.h"

namespace {

// The authored apartment with a game run going and the character standing in the room.
class PlayerActivityTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so tests can use the cached pointers
    // without checking them again.
    void SetUp() override {
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        GameManager::Instance->GameStart();
        // Tired, bored and hungry, so no refill ends the activity while the pose is looked at.
        PlayerStatsSo& needs = *GameManager::Instance->playerStatsManager->playerStats;
        needs.energyFillAmount = needs.happinessFillAmount = needs.foodFillAmount = 0.1f;
        // Called after the three fill amounts are written, so it works from the lowered values.
        GameManager::Instance->playerStatsManager->UpdatePlayerStatsOnStart();
        runner->Advance(0.5f);
        registry = ReferenceManager::Instance.Get();
        ASSERT_NE(registry, nullptr);
        player = registry->playerManager.Get();
        parts = registry->playerReferences.Get();
        poses = player->playerAnimationManager.Get();
        ASSERT_NE(poses, nullptr);
    }
    void TearDown() override { CloseGame(runner); }

    engine::GameObject& Model() const { return *parts->characterModel; }
    bool JoystickShown() const { return registry->variableJoyStick->gameObject().activeSelf(); }
    // Each bool counts as 0 or 1, so 1 means exactly one activity and 0 means plain walking.
    // Checking a single flag would miss a second one left on.
    int FlagsSet() const {
        return int(player->isSleepingState) + int(player->isPlayingState) + int(player->isSittings) +
               int(player->isEating);
    }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    ReferenceManager* registry = nullptr;
    PlayerManager* player = nullptr;
    PlayerReferences* parts = nullptr;
    PlayerAnimationManager* poses = nullptr;
};

// One row of the table. The members are plain function pointers, so the lambdas stored in them
// cannot capture and get the managers as arguments. Expected poses are read from the running
// animation manager, so the test follows the authored scene instead of copying its numbers.
struct Activity {
    const char* name;
    void (*start)(PlayerManager&);
    bool (*flag)(const PlayerManager&);
    // The pose's authored world position and Euler rotation.
    glm::vec3 (*position)(const PlayerAnimationManager&);
    glm::vec3 (*rotation)(const PlayerAnimationManager&);
    const char* animatorState;  // the state the animator is in once the pose has settled
};

// The names double as lookup keys for the announcement test, so renaming a row means renaming its
// case there too.
const Activity kActivities[] = {
    {"Sleep", [](PlayerManager& p) { p.StartPlayerSleepState(); },
     [](const PlayerManager& p) { return p.isSleepingState; },
     [](const PlayerAnimationManager& a) { return a.sleepTargetPosition; },
     [](const PlayerAnimationManager& a) { return a.sleepTargetRotation; }, "Sleep"},
    {"Sit", [](PlayerManager& p) { p.StartPlayerSittingState(); },
     [](const PlayerManager& p) { return p.isSittings; },
     [](const PlayerAnimationManager& a) { return a.sitTargetPosition; },
     [](const PlayerAnimationManager& a) { return a.sitTargetRotation; }, "Sit"},
    {"Play", [](PlayerManager& p) { p.StartArcadePlayState(); },
     [](const PlayerManager& p) { return p.isPlayingState; },
     [](const PlayerAnimationManager& a) { return a.playTargetPosition; },
     [](const PlayerAnimationManager& a) { return a.playTargetRotation; }, "Play"},
    // Eating has no animation of its own: the character keeps standing.
    {"Eat", [](PlayerManager& p) { p.StartEatingState(); }, [](const PlayerManager& p) { return p.isEating; },
     [](const PlayerAnimationManager& a) { return a.eatTargetPosition; },
     [](const PlayerAnimationManager& a) { return a.eatTargetRotation; }, "Idle"},
};

// All rows run in one launched game, so each activity also starts from whatever the previous walk
// back left behind.
TEST_F(PlayerActivityTest, EachActivityPosesTheModelAtItsPieceAndWalkingPutsItBack) {
    for (const Activity& activity : kActivities) {
        SCOPED_TRACE(activity.name);
        // Walked somewhere and turned away first, so the return has something to undo.
        parts->playerTransform->transform().SetEulerAngles(glm::vec3(0.0f, 135.0f, 0.0f));
        const glm::vec3 standing = player->gameObject().transform().position();

        activity.start(*player);
        // Checked before a frame has run: the flag and the joystick must change inside the start
        // call itself.
        EXPECT_TRUE(activity.flag(*player));
        EXPECT_EQ(FlagsSet(), 1);
        EXPECT_FALSE(JoystickShown());
        runner->Advance(0.5f);
        ExpectNear(Model().transform().position(), activity.position(*poses), 1e-3f);
        // Two axes are compared rather than the quaternions, because q and -q describe the same
        // rotation. Forward and up together fix the orientation completely.
        const glm::quat wanted = engine::Transform::QuaternionFromEuler(activity.rotation(*poses));
        ExpectNear(Model().transform().forward(), wanted * glm::vec3(0, 0, 1), 1e-3f);
        ExpectNear(Model().transform().up(), wanted * glm::vec3(0, 1, 0), 1e-3f);
        EXPECT_EQ(parts->playerAnimator->CurrentStateName(), activity.animatorState);

        player->ActiveFollowState();
        runner->Advance(0.5f);
        EXPECT_EQ(FlagsSet(), 0);
        EXPECT_TRUE(JoystickShown());
        EXPECT_TRUE(player->playerMovementManager->isMovementInput);
        // A zero local position means the model sits exactly on its parent again, wherever that
        // parent stands in the room.
        ExpectNear(Model().transform().localPosition, glm::vec3(0.0f), 1e-5f);
        ExpectNear(player->gameObject().transform().position(), standing, 1e-3f);
        // The character faces the room's forward again, whichever way it walked in.
        ExpectNear(parts->playerTransform->transform().forward(), glm::vec3(0, 0, 1), 1e-3f);
        EXPECT_EQ(parts->playerAnimator->CurrentStateName(), "Idle");
        EXPECT_EQ(registry->cameraManager->currentCamera()->cameraType, CameraType::FollowCamera);
        StatsUiReferences* hud = Hud();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->coinView->IsVisible());
        EXPECT_TRUE(hud->characterView->IsVisible());
    }
}

// Going to bed or to the machine tells the activity once the character lies or sits there; walking
// again tells the furniture once every flag is down and the pose is on its way back.
TEST_F(PlayerActivityTest, StartingSleepOrPlayAndWalkingAgainAreAnnouncedOnceTheStateIsSet) {
    std::string heard;
    // The handlers inspect the state at the moment they are called. An event sent too early leaves
    // a different word in the string, so a mismatch shows which event came early.
    player->SleepStartedAction.Add(*player, [&] {
        heard += player->isSleepingState && !JoystickShown() ? "sleep " : "sleep-too-early ";
    });
    player->PlayStartedAction.Add(
        *player, [&] { heard += player->isPlayingState && !JoystickShown() ? "play " : "play-too-early "; });
    player->FollowStateAction.Add(*player, [&] {
        // Compared exactly, with no tolerance: the local position must already be zero when the
        // event arrives, not just close to it.
        const bool poseBack = Model().transform().localPosition == glm::vec3(0.0f);
        heard += FlagsSet() == 0 && JoystickShown() && poseBack ? "walk " : "walk-too-early ";
    });
    const struct {
        const char* name;
        // The handlers append a space after each word, hence the trailing spaces. Sitting and
        // eating have no start event here, so only the walk is heard.
        const char* heard;
    } cases[] = {{"Sleep", "sleep walk "}, {"Sit", "walk "}, {"Play", "play walk "}, {"Eat", "walk "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is dereferenced straight away, so every name in cases must exist in
        // kActivities.
        const Activity& activity =
            *std::find_if(std::begin(kActivities), std::end(kActivities),
                          [&](const Activity& a) { return std::string(a.name) == c.name; });
        heard.clear();
        activity.start(*player);
        runner->Advance(0.5f);
        player->ActiveFollowState();
        runner->Advance(0.5f);
        EXPECT_EQ(heard, c.heard);
    }
}

// Walking resumes 0.05 seconds into the pose. The half second that follows gives a movement still
// running towards the bed time to show itself by pulling the model away.
TEST_F(PlayerActivityTest, StandingUpBeforeThePoseArrivesLeavesTheModelOnTheCharacter) {
    player->StartPlayerSleepState();
    runner->Advance(0.05f);
    player->ActiveFollowState();
    runner->Advance(0.5f);
    ExpectNear(Model().transform().localPosition, glm::vec3(0.0f), 1e-5f);
}

TEST_F(PlayerActivityTest, ADeskVisitStartsOnlyForACharacterStillSeatedASecondLater) {
    int visits = 0;
    registry->cameraManager->TableInteractionAction.Add(*registry, [&] { ++visits; });

    registry->cameraManager->ActiveSitCamera();
    player->StartPlayerSittingState();
    runner->Advance(0.5f);
    player->ActiveFollowState();
    // 1.5 seconds have now passed since sitting down, beyond the one-second delay, so a visit not
    // cancelled by standing up would have been counted.
    runner->Advance(1.0f);
    EXPECT_EQ(visits, 0);

    registry->cameraManager->ActiveSitCamera();
    player->StartPlayerSittingState();
    runner->Advance(1.1f);
    // A total of one also shows that the abandoned first attempt did not arrive late.
    EXPECT_EQ(visits, 1);
}

TEST_F(PlayerActivityTest, AMoodGestureAtTheDeskEndsSeated) {
    player->StartPlayerSittingState();
    runner->Advance(0.5f);
    // The character is never stood up between the two gestures, so the second one starts from the
    // seat the first returned to.
    for (BubbleType bubble : {BubbleType::Green, BubbleType::Red}) {
        poses->ShowFellingAnimation(bubble);
        runner->Step();
        EXPECT_NE(parts->playerAnimator->CurrentStateName(), "Sit") << "the gesture plays";
        runner->Advance(1.0f);
        EXPECT_EQ(parts->playerAnimator->CurrentStateName(), "Sit") << "never standing on the chair";
    }
}

}  // namespace
