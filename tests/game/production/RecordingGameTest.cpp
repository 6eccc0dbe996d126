/*
 * Checks a mini game in which bubbles spawn over time and the player taps them: good ones count
 * down to the end of the round, bad ones count back up. The fixture builds a small scene around
 * the game's own bubble and burst templates and steps it by simulated time, with taps sent as
 * pointer input at the screen point of a world position. Tests follow a round through spawning,
 * catching, the closing message and leaving early, and watch that pooled bubbles go back just
 * once. Further tests load scenes with unworkable numbers and try the authored apartment through
 * its desk camera.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/ReferenceManager.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/View.h"
#include "game/GameRegistration.h"
#include "player/PlayerReferences.h"
#include "production/BubbleExplosion.h"
#include "production/MiniGameManager.h"
#include "production/VideoBubble.h"
#include "production/VideoRecordGameManager.h"
#include "production/VideoUiReferences.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "support/TutorialFixture.h"
#include "upgrades/UpgradeAbleManager.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"
#include "world/CameraManager.h"
#include "world/InteriorRoofManager.h"

namespace {

using engine::HapticPreset;
using ::testing::HasSubstr;

// The layer the bubble templates are on, as taps through the fixture's mask catch them without any
// change of layer. As a mask it is the single bit 1 << 8, or 256.
constexpr int kBubbleLayer = 8;
// Where a test puts the bubble it taps, away from where the game spawns the others.
const glm::vec3 kTapSpot{-0.8f, 1.0f, 0.0f};

// Leaves out empty references and hidden objects and keeps the order of the list, so front() is
// the earliest listed bubble that is on screen. The list itself also holds copies that have gone
// back to the pool.
std::vector<engine::GameObject*> Active(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::GameObject*> active;
    for (const auto& object : objects) {
        if (object && object->activeSelf()) {
            active.push_back(object.Get());
        }
    }
    return active;
}

// The recording game with its real bubble and burst templates, a camera looking along +z at the
// spawn area, the record view's widgets, a desk and a bed piece with their icons, and the roof.
class RecordingGameTest : public ::testing::Test {
protected:
    // Builds and wires the scene, lets one frame run, then shows the record view. No round is
    // started here, so a test can change the tuning or dirty the state before it calls Start.
    RecordingGameTest() : runner({engine::App::AssetsFolder(), data.path()}, &RegisterGame) {
        engine::Log::AddSink(log);
        engine::Haptics::ClearRecorded();
        runner.world().BuildScene("Recording", [&](engine::World& world) {
            world.CreateObject("Pool").AddComponent<UniversalPoolManager>();
            engine::GameObject& cameraObject = world.CreateObject("Main Camera");
            cameraObject.tag = "MainCamera";
            // The bubbles are placed on the plane z = 0, which puts them six units in front of the
            // camera.
            cameraObject.transform().localPosition = {0.0f, 1.0f, -6.0f};
            camera = cameraObject.AddComponent<engine::Camera>();

            registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
            registry->mainCamera = camera;
            registry->bubblePoolAble = Template("Video Bubble");
            registry->bubbleExplosionPoolAble = Template("Bubble Explosion");

            engine::GameObject& screensObject = world.CreateObject("Videos");
            screens = screensObject.AddComponent<VideoUiReferences>();
            engine::GameObject& viewObject = world.CreateObject("Record", &screensObject.transform());
            viewObject.AddComponent<engine::CanvasGroup>();
            screens->recordGameView = viewObject.AddComponent<engine::View>();
            screens->remainFillImage =
                world.CreateObject("Fill", &viewObject.transform()).AddComponent<engine::Image>();
            screens->goodJobMessage = &world.CreateObject("Good Job", &viewObject.transform());
            registry->videoUiReferences = screens;

            // The order matters to the tests, which reach the pieces by index: upgradeAbles[0] is
            // the desk and upgradeAbles[1] is the bed.
            for (ApartmentUpgradeType type : {ApartmentUpgradeType::Table, ApartmentUpgradeType::Bed}) {
                engine::GameObject& piece = world.CreateObject("Piece");
                auto* upgradeAble = piece.AddComponent<UpgradeAbleManager>();
                upgradeAble->apartmentUpgradeType = type;
                upgradeAble->interactionIcon = &world.CreateObject("Icon", &piece.transform());
                registry->upgradeAbles.emplace_back(upgradeAble);
            }
            engine::GameObject& room = world.CreateObject("Room");
            roof = &world.CreateObject("Roof", &room.transform());
            registry->interiorRoofManager = room.AddComponent<InteriorRoofManager>();
            registry->interiorRoofManager->roof = roof;

            // The tuning is fixed here rather than taken from the authored scene, so the times and
            // counts the tests expect can be worked out from these numbers. At one spawn per 0.5
            // s, for instance, 1.6 s brings at least three bubbles.
            game = world.CreateObject("Mini Games").AddComponent<VideoRecordGameManager>();
            game->requiredGreenBubble = 5;
            game->spawnWait = 0.5f;
            game->greenBubbleProbability = 0.7f;
            game->bubbleSpawnX = {0.8f, 1.4f};
            game->bubbleSpawnY = {0.5f, 1.5f};
            game->bubblePositionZ = 0.0f;
            // The mask holds one bit per layer, so the layer number has to be shifted into place.
            // Assigning 8 itself would select layer 3.
            game->bubbleLayerMask = 1 << kBubbleLayer;
            game->goodJobMessageDuration = 1.2f;
        });
        runner.Step();
        screens->recordGameView->Show(false);
        // Drops what was logged while the scene came up, so tests that compare the log exactly see
        // only the lines of their own round.
        log->Clear();
    }
    ~RecordingGameTest() override { engine::Log::RemoveSink(log); }

    // Loads a prefab by name and hands out its poolable component. A failed load is reported with
    // EXPECT and gives null, because the ASSERT macros can only be used in functions that return
    // nothing.
    UniversalPoolAble* Template(const std::string& name) {
        std::string error;
        engine::GameObject* prefab = runner.world().Service<engine::AssetDatabase>().LoadPrefab(name, error);
        EXPECT_NE(prefab, nullptr) << error;
        return prefab ? prefab->GetComponent<UniversalPoolAble>() : nullptr;
    }

    // The apartment tutorial, with the saved game it reads, added to the running scene.
    void AddTutorial() {
        // The saved game is created before the tutorial that reads it, and the step lets both come
        // to life before a round is started.
        runner.world().CreateObject("GameData").AddComponent<GameDataManager>();
        tutorial = AddApartmentTutorial(runner.world(), *registry);
        runner.Step();
    }

    // Changing the number of bubbles needed also changes the share of the bar each one fills, 0.2
    // for five and 1.0 for one. The share is stored, so it has to be worked out again before the
    // round begins.
    void Start(int required = 5) {
        game->requiredGreenBubble = required;
        game->CalculatePerBubbleAmount();
        game->StartRecordGame();
    }

    // Steps until a bubble is on screen, makes it of `type` and puts it on the tap spot.
    VideoBubble& Bubble(BubbleType type) {
        // Does not step at all if a bubble is already on screen. That lets a test tap twice in
        // quick succession. The limit of 300 frames keeps a round that spawns nothing from looping
        // forever.
        for (int frame = 0; frame < 300 && Active(game->spawnedBubble).empty(); ++frame) {
            runner.Step();
        }
        const auto active = Active(game->spawnedBubble);
        EXPECT_FALSE(active.empty()) << "no bubble came";
        VideoBubble& bubble = *active.front()->GetComponent<VideoBubble>();
        // The spawned type is a matter of chance, so it is set by hand. Moving the bubble away
        // from the spawn area keeps other bubbles from standing in the way of the tap.
        bubble.SetUpBubble(type);
        bubble.transform().SetPosition(kTapSpot);
        return bubble;
    }

    // A press and release of the pointer where the main camera sees `point`, a frame each.
    void TapAt(const glm::vec3& point) {
        // Worked out from where the camera is at this moment, so a test that moves the camera
        // first still taps on the same point in the world.
        const glm::vec3 screen = camera->WorldToScreenPoint(point);
        engine::Input& input = runner.world().Service<engine::Input>();
        input.PointerDown({screen.x, screen.y});
        runner.Step();
        input.PointerUp({screen.x, screen.y});
        runner.Step();
    }
    void Tap(BubbleType type) { TapAt(Bubble(type).transform().position()); }

    float Fill() const { return screens->remainFillImage->fillAmount(); }
    // Finds bursts by looking through the root objects. One that has gone back to the pool is
    // inactive and is passed over, so the result holds just the bursts still playing.
    std::vector<engine::GameObject*> ActiveBursts() {
        std::vector<engine::GameObject*> bursts;
        for (engine::GameObject* root : runner.world().RootObjects()) {
            if (root->activeSelf() && root->GetComponent<BubbleExplosion>() != nullptr) {
                bursts.push_back(root);
            }
        }
        return bursts;
    }
    // How many times each bubble copy waits in the pool's queue.
    std::vector<long> TimesQueued() const {
        // The pool keeps one queue per template name. A copy counts 1 while it waits there, 0
        // while it is out on screen and 2 if it was returned twice, in which case two spawns could
        // be handed the same object.
        const auto& queue = UniversalPoolManager::Instance->ObjectPool["Video Bubble"];
        std::vector<long> times;
        for (const auto& bubble : game->spawnedBubble) {
            times.push_back(std::count(queue.begin(), queue.end(), bubble));
        }
        return times;
    }

    // Declared before the runner, whose initializer takes its path, and therefore also destroyed
    // after it.
    TempFolder data;
    engine::HeadlessRunner runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    engine::Camera* camera = nullptr;
    ReferenceManager* registry = nullptr;
    VideoUiReferences* screens = nullptr;
    engine::GameObject* roof = nullptr;
    VideoRecordGameManager* game = nullptr;
    ApartmentTutorialFixture tutorial;
};

// Starts a round from a deliberately dirty state and then follows the spawning by time: the first
// bubble, its growth, and the steady state once bubbles begin to expire.
TEST_F(RecordingGameTest, StartingResetsTheRoundAndSpawnsGrowingBubblesInTheAreaAfterOneSecond) {
    // None of these three values is what a new round begins with. Without them the checks after
    // Start would pass even if it reset nothing.
    screens->remainFillImage->SetFillAmount(0.6f);
    game->remainingGreenBallCount = 1;
    screens->goodJobMessage->SetActive(true);
    Start();
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(game->remainingGreenBallCount, 5);
    // One bubble's share of the bar, 1 divided by the five that are needed.
    EXPECT_FLOAT_EQ(game->perBubbleFillAmount, 0.2f);
    EXPECT_FALSE(screens->goodJobMessage->activeSelf());
    EXPECT_TRUE(game->isBubbleInput);
    EXPECT_FALSE(registry->upgradeAbles[0]->interactionIcon->activeSelf()) << "the desk's icon";
    EXPECT_TRUE(registry->upgradeAbles[1]->interactionIcon->activeSelf()) << "the bed's icon";

    // Stops just short of the first spawn at 1 s. The next advance reaches 1.05 s, so the two
    // checks together pin the delay to within a tenth of a second.
    runner.Advance(0.95f);
    EXPECT_TRUE(game->spawnedBubble.empty());
    runner.Advance(0.1f);
    ASSERT_EQ(game->spawnedBubble.size(), 1u);
    engine::GameObject& first = *game->spawnedBubble[0];
    EXPECT_LT(first.transform().localScale.x, 0.5f) << "pops in from a fifth of its size";
    runner.Advance(0.3f);
    EXPECT_FLOAT_EQ(first.transform().localScale.x, 1.0f);

    // One every half second from then on, each inside the area, each picture of its type; one
    // expires after its life and its copy comes back for a later spawn without a second entry.
    runner.Advance(4.0f);
    // The list of good pictures is taken from the first bubble. The other bubbles are copies of
    // the same template, so it holds for them too.
    const auto& textures = first.GetComponent<VideoBubble>()->positiveTextures;
    for (const auto& object : game->spawnedBubble) {
        const VideoBubble& bubble = *object->GetComponent<VideoBubble>();
        const glm::vec3 at = object->transform().position();
        EXPECT_GE(at.x, 0.8f);
        EXPECT_LE(at.x, 1.4f);
        EXPECT_GE(at.y, 0.5f);
        EXPECT_LE(at.y, 1.5f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        const engine::Ref<engine::Sprite> picture = bubble.particleSystem->texture;
        // A red bubble has one fixed picture, while a good one may show any of several, so it is
        // only looked up in the list.
        if (bubble.bubbleType == BubbleType::Red) {
            EXPECT_EQ(picture, bubble.negativeTexture);
        } else {
            EXPECT_NE(std::find(textures.begin(), textures.end(), picture), textures.end());
        }
    }
    // About 5.35 s have passed, with spawns at 1.0, 1.5 and so on up to 5.0. Those from 2.5 on are
    // younger than 3 s, which makes six.
    EXPECT_EQ(Active(game->spawnedBubble).size(), 6u) << "a life of 3 s at one spawn per 0.5 s";
    // The bubble spawned at 1.0 expires around 4.0, so the spawns after that can take a returned
    // copy. If reuse failed, or a reused copy were listed again, the list would reach nine
    // entries.
    EXPECT_LT(game->spawnedBubble.size(), 9u) << "nine spawns: expired copies are reused, each listed once";
}

TEST_F(RecordingGameTest, FiveGoodTapsFinishWithAFullBarThenTheShakeEndsTheRound) {
    Start();
    // Noted before the round ends, because the shake changes this scale and has to bring it back
    // to exactly this value.
    const glm::vec3 rest = screens->goodJobMessage->transform().localScale;
    for (int remaining = 4; remaining >= 0; --remaining) {
        Tap(BubbleType::Green);
        EXPECT_EQ(game->remainingGreenBallCount, remaining);
    }
    EXPECT_EQ(CountLogged(*log, "recording game done"), 1);
    EXPECT_EQ(engine::Haptics::Recorded(), std::vector<HapticPreset>(5, HapticPreset::Success));
    EXPECT_FALSE(game->isBubbleInput);
    EXPECT_TRUE(screens->goodJobMessage->activeSelf());
    runner.Advance(0.5f);
    // Compared exactly on purpose. Adding 0.2 five times in floating point need not give 1, so the
    // finishing tap has to aim at a full bar rather than at the sum.
    EXPECT_EQ(Fill(), 1.0f) << "exactly full, whatever the sum of fifths";

    // The message shakes its scale and ends where it began; the round then closes the view.
    runner.Advance(0.3f);
    EXPECT_NE(screens->goodJobMessage->transform().localScale, rest);
    // About 0.8 s after the last tap the shake of 1.2 s is still running, so the view must stay.
    // The next 0.5 s goes past its end.
    EXPECT_TRUE(screens->recordGameView->IsVisible());
    runner.Advance(0.5f);
    EXPECT_FALSE(screens->recordGameView->IsVisible());
    EXPECT_EQ(screens->goodJobMessage->transform().localScale, rest);
    // No more bubbles come.
    runner.Advance(3.0f);
    EXPECT_TRUE(Active(game->spawnedBubble).empty());
    EXPECT_TRUE(ActiveBursts().empty()) << "the bursts went back after their life";
}

// The fixture's registry names no screen switcher, no player and no director. Each is said once for
// the whole round, though every tap reaches for the first two.
TEST_F(RecordingGameTest, WhatTheRegistryLacksIsSaidOnceNotOnEveryTap) {
    // With three needed, the taps leave 2, 3, 2, 1 and 0: the red one costs an extra green one.
    // That makes five taps in which the same warnings could be repeated.
    Start(3);
    for (BubbleType type :
         {BubbleType::Green, BubbleType::Red, BubbleType::Green, BubbleType::Green, BubbleType::Green}) {
        Tap(type);
    }
    ASSERT_EQ(game->remainingGreenBallCount, 0);
    // Long enough for the 1.2 s shake and what follows it. The warning about the director comes
    // only there, when the round tries to go on to the editing game.
    runner.Advance(2.0f);
    EXPECT_FALSE(screens->recordGameView->IsVisible()) << "the round still ends";
    const std::string said = "Mini Games: VideoRecordGameManager: missing the registry's ";
    // The match is exact in number and order, so a warning repeated on a later tap fails the test
    // just as one left out would.
    EXPECT_THAT(log->Texts(engine::LogLevel::Warning),
                ::testing::ElementsAre(said + "gameUiManager with a videoUiManager",
                                       said + "playerManager with a playerAnimationManager",
                                       said + "miniGameManager to go on to the editing game"));
}

// Follows the count and the bar through good and bad taps, then taps twice so quickly that the bar
// is caught on its way.
TEST_F(RecordingGameTest, BadTapsCountBackUpAndTheBarFollowsFromWhereItIsDrawn) {
    struct Step {
        BubbleType type;
        int remaining;
        float fill;
    };
    // A bad tap before any good one has nothing to take back.
    const Step steps[] = {{BubbleType::Red, 5, 0.0f},
                          {BubbleType::Green, 4, 0.2f},
                          {BubbleType::Green, 3, 0.4f},
                          {BubbleType::Red, 4, 0.2f}};
    Start();
    for (const Step& step : steps) {
        // Bursts of earlier taps may still be playing. Removing them from the later list leaves
        // the one burst this tap made.
        const auto before = ActiveBursts();
        Tap(step.type);
        // A burst of the bubble's colour where it was.
        auto bursts = ActiveBursts();
        std::erase_if(bursts, [&](engine::GameObject* burst) {
            return std::find(before.begin(), before.end(), burst) != before.end();
        });
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->transform().position(), kTapSpot);
        EXPECT_EQ(bursts[0]->GetComponent<BubbleExplosion>()->particleSystem->color,
                  step.type == BubbleType::Red ? (engine::Color{1, 0, 0, 1}) : (engine::Color{0, 1, 0, 1}));
        // The bar moves to its new value over time, so it is read only after it has had time to
        // arrive.
        runner.Advance(0.55f);
        EXPECT_EQ(game->remainingGreenBallCount, step.remaining);
        EXPECT_FLOAT_EQ(Fill(), step.fill);
    }
    EXPECT_EQ(engine::Haptics::Recorded(),
              (std::vector<HapticPreset>{HapticPreset::Failure, HapticPreset::Success, HapticPreset::Success,
                                         HapticPreset::Failure}));

    // A second good tap while the bar still moves adds a fifth to the fill drawn at that moment.
    runner.Advance(0.6f);
    // Two bubbles must already be there. Otherwise the second tap would have to wait for a spawn,
    // and by then the bar would have come to rest.
    ASSERT_GE(Active(game->spawnedBubble).size(), 2u);
    Tap(BubbleType::Green);
    const float drawn = Fill();
    // The bar is on its way from 0.2 to 0.4. These bounds make sure that it was caught in motion,
    // as the last check would mean little with the bar at rest.
    ASSERT_GT(drawn, 0.2f);
    ASSERT_LT(drawn, 0.4f);
    Tap(BubbleType::Green);
    runner.Advance(0.55f);
    EXPECT_EQ(game->remainingGreenBallCount, 2);
    // The second tap starts from the drawn fill and not from the goal of the first: caught at
    // 0.25, the bar ends at 0.45 and not at 0.6. The count is not affected and drops from 4 to 2.
    EXPECT_NEAR(Fill(), drawn + 0.2f, 1e-5f);
}

// The round needs two good taps. Between them enough time passes for several bubbles to be on
// screen, so the finishing tap has more to clear than the bubble it hits.
TEST_F(RecordingGameTest, TheFinishingTapHidesEveryBubbleAtOnceAndLaterTapsDoNothing) {
    Start(2);
    Tap(BubbleType::Green);
    runner.Advance(1.6f);
    ASSERT_GE(Active(game->spawnedBubble).size(), 3u);
    Tap(BubbleType::Green);
    EXPECT_TRUE(Active(game->spawnedBubble).empty());
    for (long times : TimesQueued()) {
        EXPECT_EQ(times, 1) << "every copy is back in the pool, once";
    }

    // During the shake a bubble on screen is not caught.
    engine::GameObject& stray = *UniversalPoolManager::Instance->GetObject(*registry->bubblePoolAble, true);
    stray.GetComponent<VideoBubble>()->SetUpBubble(BubbleType::Red);
    stray.transform().SetPosition(kTapSpot);
    // Bursts from the two good taps may still be playing, so the check after the tap compares with
    // this number and not with zero.
    const size_t bursts = ActiveBursts().size();
    TapAt(kTapSpot);
    EXPECT_TRUE(stray.activeSelf());
    EXPECT_EQ(game->remainingGreenBallCount, 0);
    EXPECT_EQ(ActiveBursts().size(), bursts);
    // Just the two good taps buzzed. The tap on the stray red bubble would have added a Failure as
    // the third entry.
    EXPECT_EQ(engine::Haptics::Recorded().size(), 2u);
    EXPECT_EQ(CountLogged(*log, "recording game done"), 1);
}

// Leaves a round part-played and checks what that does and does not touch: bubbles, spawning and
// the roof are dealt with, while the view and the count stay as they were.
TEST_F(RecordingGameTest, LeavingHidesEveryBubbleStopsSpawningAndEndsNothing) {
    Start();
    Tap(BubbleType::Green);
    runner.Advance(1.6f);
    ASSERT_GE(Active(game->spawnedBubble).size(), 3u);
    // Switched on first, so that finding it hidden after the stop shows that leaving the game did
    // it.
    roof->SetActive(true);
    game->StopRecordGame();
    EXPECT_TRUE(Active(game->spawnedBubble).empty());
    EXPECT_FALSE(game->isBubbleInput);
    EXPECT_FALSE(roof->activeSelf());
    // Hiding again (the exit after an expiry, a second exit) returns nothing twice.
    game->StopRecordGame();
    for (long times : TimesQueued()) {
        EXPECT_EQ(times, 1);
    }
    // The list grows only when a new copy is made, and a spawn that reuses a waiting copy would
    // leave its size alone. The check for active bubbles below covers that case.
    const size_t spawned = game->spawnedBubble.size();
    runner.Advance(3.0f);
    EXPECT_EQ(game->spawnedBubble.size(), spawned);
    EXPECT_TRUE(Active(game->spawnedBubble).empty());
    EXPECT_TRUE(screens->recordGameView->IsVisible()) << "the exit button's handler closes the view";
    EXPECT_EQ(game->remainingGreenBallCount, 4);
}

// Leaves a third of the way through the closing shake, then plays another round on the same
// objects to see that nothing of the cut one is left behind.
TEST_F(RecordingGameTest, LeavingDuringTheShakeNeverEndsTheRoundAndTheNextRoundStartsClean) {
    Start(1);
    const glm::vec3 rest = screens->goodJobMessage->transform().localScale;
    Tap(BubbleType::Green);
    runner.Advance(0.4f);
    ASSERT_NE(screens->goodJobMessage->transform().localScale, rest);
    game->StopRecordGame();
    // Stopping puts the scale back at once. If it stayed as it was in mid-shake, the next round's
    // shake would start from a wrong size.
    EXPECT_EQ(screens->goodJobMessage->transform().localScale, rest);
    // More than the 0.8 s the shake had left, so an end that was still pending would have closed
    // the view by now.
    runner.Advance(2.0f);
    EXPECT_TRUE(screens->recordGameView->IsVisible()) << "the shake's end never ran";

    Start(1);
    EXPECT_FALSE(screens->goodJobMessage->activeSelf());
    EXPECT_EQ(game->remainingGreenBallCount, 1);
    EXPECT_FLOAT_EQ(game->perBubbleFillAmount, 1.0f);
    Tap(BubbleType::Green);
    runner.Advance(1.3f);
    EXPECT_FALSE(screens->recordGameView->IsVisible());
    // The line is written by the finishing tap and not by the end of the shake, so the round that
    // was cut short counts as well.
    EXPECT_EQ(CountLogged(*log, "recording game done"), 2);
}

TEST_F(RecordingGameTest, ATapCatchesOnlyABubbleOnTheBubbleLayerWithinReach) {
    struct Case {
        const char* name;
        int layer;
        float cameraZ;
        bool shield;
        bool caught;
    };
    // The first case is the one that works, and each of the others changes a single thing about
    // it. A miss can therefore be put down to the layer, the distance or the object in front.
    const Case cases[] = {
        {"a bubble in front of the camera", kBubbleLayer, -6.0f, false, true},
        {"on another layer", 0, -6.0f, false, false},
        {"farther than the ray reaches", kBubbleLayer, -10.5f, false, false},
        {"behind something else on the layer", kBubbleLayer, -6.0f, true, false},
    };
    // On the bubble layer but without a bubble component. The tap's ray meets it first, so it
    // shows that only the nearest hit counts.
    engine::GameObject& shield = runner.world().CreateObject("Shield");
    shield.layer = kBubbleLayer;
    shield.AddComponent<engine::SphereCollider>()->radius = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Lined up with the tap spot in x and y, so the ray runs straight along z and the camera's
        // z alone sets the distance.
        camera->transform().localPosition = {kTapSpot.x, kTapSpot.y, c.cameraZ};
        // In the shield case it stands one unit nearer to the camera than the bubble, and
        // otherwise far below, out of the ray's way.
        shield.transform().SetPosition(c.shield ? kTapSpot - glm::vec3(0, 0, 1) : glm::vec3(0, -50, 0));
        VideoBubble& bubble = Bubble(BubbleType::Green);
        bubble.gameObject().layer = c.layer;
        TapAt(kTapSpot);
        EXPECT_EQ(game->remainingGreenBallCount, c.caught ? 4 : 5);
        EXPECT_EQ(bubble.gameObject().activeSelf(), !c.caught);
        // The bubble is a pooled copy that a later case may get again, so its layer has to be put
        // back before it is returned.
        bubble.gameObject().layer = kBubbleLayer;
        game->StopRecordGame();
    }
}

// Authored numbers the game cannot run with stop the load and name the field.
TEST_F(RecordingGameTest, TheRecordTutorialComesWithTheFirstRoundAndGoesAtTheFirstCatchOrTheExit) {
    // The tutorial has to be in the scene before the first round starts, since starting is what
    // shows it.
    AddTutorial();
    engine::View& explanation = *tutorial.views->recordMiniGame;
    Start();
    EXPECT_TRUE(explanation.IsVisible());
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isRecordTutorialShown);
    Tap(BubbleType::Red);
    EXPECT_FALSE(explanation.IsVisible()) << "any catch, a bad one too";
    game->StopRecordGame();
    Start();
    EXPECT_FALSE(explanation.IsVisible()) << "once only";

    game->StopRecordGame();
    // Clearing the flag by hand makes the tutorial come up once more, so the second way to put it
    // away, leaving without a catch, can be checked in the same scene.
    GameDataManager::Instance->gameInformation.tutorialInfo.isRecordTutorialShown = false;
    Start();
    ASSERT_TRUE(explanation.IsVisible());
    game->StopRecordGame();
    EXPECT_FALSE(explanation.IsVisible());
}

// Each case gives one component a value the game cannot work with. The load must fail, and the
// message must name the field so that whoever edits the scene can find it.
TEST(RecordingGameLoad, UnworkableTuningStopsTheLoad) {
    struct Case {
        const char* name;
        const char* component;
        const char* message;
    };
    const Case cases[] = {
        {"no good bubble needed", R"("type": "VideoRecordGameManager", "requiredGreenBubble": 0)",
         "requiredGreenBubble"},
        {"no wait between spawns", R"("type": "VideoRecordGameManager", "spawnWait": 0)", "spawnWait"},
        {"a chance above one", R"("type": "VideoRecordGameManager", "greenBubbleProbability": 1.5)",
         "greenBubbleProbability"},
        {"x bounds reversed", R"("type": "VideoRecordGameManager", "bubbleSpawnX": [3, 1])",
         "bubbleSpawnX is (3.000000, 1.000000)"},
        {"y bounds reversed", R"("type": "VideoRecordGameManager", "bubbleSpawnY": [2, -1])",
         "bubbleSpawnY is (2.000000, -1.000000)"},
        {"a negative shake", R"("type": "VideoRecordGameManager", "goodJobMessageDuration": -1)",
         "goodJobMessageDuration"},
        {"a good bubble without pictures",
         R"("type": "VideoBubble", "particleSystem": "Bubble", "negativeTexture": "coin", "positiveTextures": [])",
         "positiveTextures is empty"},
    };
    // Writes a scene with the given component on an object that also has a particle burst, and
    // tries to load it. The folders are local and declared before the runner, so each call starts
    // from nothing and they outlast the runner.
    const auto load = [](const std::string& component, std::string& error) {
        TempFolder assets;
        TempFolder data;
        // The folders are made first, because the files below are written straight to paths inside
        // them.
        std::filesystem::create_directories(assets.path() / "scenes");
        std::filesystem::create_directories(assets.path() / "sprites");
        WriteWholeFile(assets.path() / "sprites" / "coin.png", "png");
        // The recording game reaches its screens through the registry, so the scene holds one.
        WriteWholeFile(assets.path() / "scenes" / "Bad.json",
                       R"({"objects": [{"name": "Registry", "components": [{"type": "ReferenceManager", )" +
                           std::string(kRegistryScreenSlots) + "}]}," + kRegistryScreens +
                           R"(, {"name": "Bubble", "components": [{"type": "ParticleBurst"}, {)" + component +
                           "}]}]}");
        engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
        return runner.LoadScene("Bad", &error);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(load(c.component, error));
        EXPECT_THAT(error, HasSubstr(c.message));
    }
    std::string error;
    // The values that are just acceptable: one good bubble, a short but positive wait, and x
    // bounds that are equal, which puts all bubbles at the same x. This keeps the checks from
    // being stricter than they need to be.
    EXPECT_TRUE(load(R"("type": "VideoRecordGameManager", "requiredGreenBubble": 1, "spawnWait": 0.1,
                        "bubbleSpawnX": [1, 1])",
                     error))
        << error;
}

// The apartment as authored: the pooled templates are in the registry, the spawn area lies inside
// the desk camera's view clear of the screen's edges, and a bubble there is caught by a tap.
TEST(RecordingGameApartment, BubblesAppearInTheDeskViewAndATapThereCatchesThem) {
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    WaitForCurtain(*runner);
    ReferenceManager& registry = *ReferenceManager::Instance;
    ASSERT_TRUE(registry.bubblePoolAble);
    ASSERT_TRUE(registry.bubbleExplosionPoolAble);
    // Asserted rather than expected, because the next statement follows this reference to find the
    // recording game on the same object.
    ASSERT_TRUE(registry.miniGameManager);
    VideoRecordGameManager& game =
        *registry.miniGameManager->gameObject().GetComponent<VideoRecordGameManager>();
    EXPECT_EQ(game.requiredGreenBubble, 5);
    EXPECT_FLOAT_EQ(game.perBubbleFillAmount, 0.2f);

    registry.cameraManager->ActiveCamera(CameraType::MiniGameCamera);
    // Gives the view time to settle on the desk camera before any screen positions are measured.
    runner->Advance(3.0f);
    const engine::Camera& camera = *registry.mainCamera;
    const glm::vec2 screen(runner->world().screenSize);
    // In both ranges x holds the lower bound and y the upper, so the two loops visit the four
    // corners of the spawn area. The area is flat and lies in front of the camera, so when its
    // corners are inside the limits, the rest of it is too.
    for (float x : {game.bubbleSpawnX.x, game.bubbleSpawnX.y}) {
        for (float y : {game.bubbleSpawnY.x, game.bubbleSpawnY.y}) {
            const glm::vec3 at = camera.WorldToScreenPoint({x, y, game.bubblePositionZ});
            SCOPED_TRACE(testing::Message() << "corner " << x << ", " << y << " at " << at.x << ", " << at.y);
            // The z of a screen point is its distance in front of the camera. It must leave at
            // least one unit of the tap's reach to spare, or bubbles could be seen but not caught.
            EXPECT_GT(at.z, 1.0f);
            EXPECT_LT(at.z, VideoRecordGameManager::kTapDistance - 1.0f);
            // The corners have to lie within the middle 70 percent of the screen's width and,
            // below, within a band of half its height.
            EXPECT_GT(at.x, 0.15f * screen.x);
            EXPECT_LT(at.x, 0.85f * screen.x);
            EXPECT_GT(at.y, 0.3f * screen.y);
            EXPECT_LT(at.y, 0.8f * screen.y);
        }
    }

    engine::Haptics::ClearRecorded();
    game.StartRecordGame();
    // Just past the first spawn at 1 s, so there is one bubble and no doubt about which one the
    // tap is meant for.
    runner->Advance(1.05f);
    ASSERT_EQ(Active(game.spawnedBubble).size(), 1u);
    engine::GameObject& bubble = *game.spawnedBubble[0];
    EXPECT_EQ(bubble.name, "Video Bubble");
    // Left to chance here, unlike in the fixture's tests, so the checks below allow for both
    // types. A red one leaves the count at 5, as there is no good tap yet to take back.
    const BubbleType type = bubble.GetComponent<VideoBubble>()->bubbleType;
    // Taken from the bubble's own position, so the tap lands wherever in the area it came up.
    const glm::vec3 at = camera.WorldToScreenPoint(bubble.transform().position());
    engine::Input& input = runner->world().Service<engine::Input>();
    input.PointerDown({at.x, at.y});
    runner->Step();
    input.PointerUp({at.x, at.y});
    runner->Step();
    EXPECT_FALSE(bubble.activeSelf());
    EXPECT_EQ(game.remainingGreenBallCount, type == BubbleType::Green ? 4 : 5);
    EXPECT_EQ(
        engine::Haptics::Recorded(),
        std::vector<HapticPreset>{type == BubbleType::Green ? HapticPreset::Success : HapticPreset::Failure});
    game.StopRecordGame();
    CloseGame(runner);
}

}  // namespace
