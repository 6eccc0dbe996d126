/*
 * Plays the street and apartment scenes in a headless game and checks what the player would
 * notice: doors, shop, popup, passers-by, tutorial, camera and save. A test launches a scene,
 * moves the character or calls a door or popup directly, lets frames pass, then reads the result
 * from the managers, the saved record and the captured log. The launches in one test share a data
 * folder, so what one game saves the next one loads. Managers are reached through their static
 * instances, so a scene must be loaded before the helpers that use them are called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "currency/CurrencyManager.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/SplineFollower.h"
#include "player/PlayerReferences.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "support/TutorialFixture.h"
#include "upgrades/PcShopManager.h"
#include "world/InteriorDoorManager.h"
#include "world/NpcManager.h"
#include "world/OutdoorApartmentManager.h"
#include "world/OutdoorCameraManager.h"

namespace {

// The authored street and apartment scenes, walked between as a player does.
class StreetSceneTest : public ::testing::Test {
protected:
    // The log sink is attached before any launch and stays for the whole test, so a check for no
    // errors also covers loading and every scene visited so far.
    StreetSceneTest() { engine::Log::AddSink(capture); }
    ~StreetSceneTest() override {
        // The game is closed while the sink is still attached, so anything logged during closing
        // is captured too.
        CloseGame(runner);
        engine::Log::RemoveSink(capture);
    }

    void Launch(const std::string& scene) {
        // The data folder stays the same from launch to launch; a second Launch in one test
        // therefore continues from the first one's save.
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path(), scene));
    }

    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* found = runner->world().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Puts the character somewhere and lets the physics see it there.
    void PlaceCharacter(glm::vec3 position, float seconds = 0.1f) {
        Find("Player").transform().SetPosition(position);
        // Moving the transform alone triggers nothing. Doors and shop sectors respond while time
        // advances, so checks belong after this call.
        runner->Advance(seconds);
    }

    ::testing::AssertionResult RunUntilScene(const std::string& scene) {
        // The frame limit turns a door that never leads anywhere into a failure that names the
        // current scene, instead of an endless loop.
        for (int frame = 0; frame < 900; ++frame) {
            if (engine::SceneManager::ActiveSceneName() == scene) {
                // One more step after the name changes, so the new scene has run a frame before
                // the caller looks at its objects.
                runner->Step();
                return ::testing::AssertionSuccess();
            }
            runner->Step();
        }
        return ::testing::AssertionFailure() << "still in " << engine::SceneManager::ActiveSceneName();
    }

    // These helpers follow the static instances on each call and keep nothing, so they stay right
    // after a relaunch or scene change. The three shop helpers need the street loaded, since they
    // start from its reference manager.
    static PcShopManager& Shop() { return *OutDoorReferenceManager::Instance->pcShopManager; }
    static PcShopUiManager& Popup() { return *Shop().pcShopUiManager; }
    static PcShopUiReferences& PopupParts() { return *Popup().pcShopUiReferences; }
    static CurrencyManager& Ledger() { return *GameManager::Instance->currencyManager; }

    // Members are destroyed in reverse order, so the folder is declared before the runner to
    // outlive it.
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

// Places where the character touches the apartment's exit, the street's apartment door and the
// shop's monitor sector. Tests add offsets to them to step clear of the contact.
constexpr glm::vec3 kExitDoor{-0.6f, 0.0f, -4.3f};
constexpr glm::vec3 kStreetDoor{0.0f, 0.0f, 2.7f};
constexpr glm::vec3 kMonitorSector{6.8f, 0.0f, 5.4f};

TEST_F(StreetSceneTest, DoorsLeadOutAndBackInTheRunGoingOnAtTheDoorway) {
    Launch("Apartment");
    WaitForCurtain(*runner);
    // Starts the run whose state has to survive two scene changes. Nothing is relaunched below, so
    // finding it still running at the end means the doors carried it across.
    GameManager::Instance->GameStart();

    PlaceCharacter(kExitDoor);
    ASSERT_TRUE(RunUntilScene("Street"));
    ASSERT_TRUE(OutDoorReferenceManager::Instance);
    runner->Advance(1.0f);

    PlaceCharacter(kStreetDoor);
    ASSERT_TRUE(RunUntilScene("Apartment"));
    runner->Advance(0.2f);
    // The run goes on: no start screen, and the character stands just inside the door.
    EXPECT_EQ(GameManager::Instance->gameState, GameState::GameRunning);
    EXPECT_FALSE(ReferenceManager::Instance->playView->IsVisible());
    const glm::vec3 at = Find("Player").transform().position();
    // The expected spot shares the exit's x and lies 1.3 units into the room from it, z -3.0
    // against -4.3.
    EXPECT_NEAR(at.x, -0.6f, 0.05f);
    EXPECT_NEAR(at.z, -3.0f, 0.05f);
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

TEST_F(StreetSceneTest, OnlyTheCharacterOpensADoor) {
    // Each door, from its own side: something else walking into it goes nowhere.
    for (const auto& [scene, door, away, other] :
         {std::tuple{"Street", kStreetDoor, glm::vec3(0.0f, 0.0f, -1.5f), "Apartment"},
          std::tuple{"Apartment", kExitDoor, glm::vec3(0.0f, 0.0f, 1.5f), "Street"}}) {
        Launch(scene);
        runner->Advance(1.0f);
        engine::GameObject& player = Find("Player");
        // The same body walks in without its tag, so the tag is the one difference between the
        // refused and the accepted contact.
        player.tag = "Untagged";
        PlaceCharacter(door, 0.5f);
        runner->Advance(1.0f);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene);
        player.tag = "Player";
        // The character first steps clear and then comes back, so the door gets a fresh contact
        // with the tag restored. For the street door that means z 2.7 to 1.2 and back to 2.7.
        PlaceCharacter(door + away);
        PlaceCharacter(door);
        EXPECT_TRUE(RunUntilScene(other)) << "from " << scene;
    }
}

TEST_F(StreetSceneTest, FloatingIconsFaceTheCameraWhereverTheCharacterGoes) {
    Launch("Street");
    runner->Advance(0.5f);
    engine::Transform& icon = Find("Town/Home Icon").transform();
    // Two places well apart, each given a second to settle, show that the icon keeps turning with
    // the view and was not merely authored facing one way.
    for (const glm::vec3 place : {kStreetDoor + glm::vec3(0, 0, -2.0f), glm::vec3(8.0f, 0.0f, -2.0f)}) {
        PlaceCharacter(place, 1.0f);
        const glm::vec3 toCamera =
            glm::normalize(engine::Camera::main()->transform().position() - icon.position());
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them; 0.999 allows about 2.6 degrees.
        EXPECT_GT(glm::dot(icon.forward(), toCamera), 0.999f);
    }
}

TEST_F(StreetSceneTest, PassersByAreSentAlongPingPongPathsAtTheirDrawnSpeed) {
    Launch("Street");
    auto* npcs = Find("Passers-by").GetComponent<NpcManager>();
    ASSERT_NE(npcs, nullptr);
    // The passers-by under test are the ones listed in NpcReferences; the manager's own list stays
    // empty.
    EXPECT_TRUE(npcs->splineFollowers.empty());
    const NpcReferences& refs = *npcs->npcReference;
    ASSERT_FALSE(refs.pathFollowers.empty());
    for (const auto& follower : refs.pathFollowers) {
        ASSERT_TRUE(follower->path);
        EXPECT_EQ(follower->wrapMode, engine::SplineWrapMode::PingPong);
        EXPECT_TRUE(follower->isFollowing);
        // Exact comparison works because a follower must carry one of the two authored speeds
        // unchanged, not a value computed from them.
        const bool runs = follower->speed == refs.runSpeed;
        EXPECT_TRUE(runs || follower->speed == refs.walkSpeed);
        auto* animator = follower->gameObject().GetComponentInChildren<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The animation has to match the speed: exactly one of the two flags is set, so no one
        // slides along running at a walking pace.
        EXPECT_EQ(animator->GetBool("run"), runs);
        EXPECT_EQ(animator->GetBool("walk"), !runs);
    }

    // Past an end a passer-by turns back along the same path.
    engine::SplineFollower& first = *refs.pathFollowers.front();
    const float length = first.path->length();
    first.distance = length - 0.2f;
    // At this speed the time given covers 0.5 units. From 0.2 before the end, 0.2 reaches it and
    // the other 0.3 leads back, so the follower ends 0.3 short of the end with its direction
    // negative.
    first.Advance(0.5f / first.speed);
    EXPECT_LT(first.direction(), 0.0f);
    EXPECT_NEAR(first.distance, length - 0.3f, 0.01f);

    struct Case {
        float draw;
        NpcMoveType moveType;
    };
    // Draws below one half run and the rest walk. The values 0.4999 and 0.5 pin the boundary to
    // the walking side, and 0 and 1 cover both ends of the range.
    for (const Case& c : {Case{0.0f, NpcMoveType::Run}, Case{0.4999f, NpcMoveType::Run},
                          Case{0.5f, NpcMoveType::Walk}, Case{1.0f, NpcMoveType::Walk}}) {
        const float speed = npcs->SpeedForDraw(c.draw);
        // SpeedForDraw also records the move type it chose, so this must be read after the call
        // and before the next draw.
        EXPECT_EQ(npcs->currentMoveType(), c.moveType) << c.draw;
        EXPECT_EQ(speed, c.moveType == NpcMoveType::Run ? refs.runSpeed : refs.walkSpeed) << c.draw;
    }
}

TEST_F(StreetSceneTest, AStreetBuiltWithoutPathsKeepsItsPassersByStillAndTheDoorWorks) {
    CloseGame(runner);
    // The game is set up by hand because the paths must be emptied after the scene has loaded and
    // before its first step, when the passers-by are sent off.
    runner = std::make_unique<engine::HeadlessRunner>(
        engine::WorldSettings{engine::App::AssetsFolder(), data.path()}, &RegisterGame);
    ASSERT_TRUE(runner->LoadScene("Street"));
    auto* npcs = Find("Passers-by").GetComponent<NpcManager>();
    npcs->npcReference->pathInfos.clear();
    runner->Step();
    // Missing paths are reported as an error, yet the scene goes on running and the followers
    // simply stay where they are.
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());
    for (const auto& follower : npcs->npcReference->pathFollowers) {
        EXPECT_FALSE(follower->isFollowing);
    }
    // The door's response is called directly, so this checks that the way out does not depend on
    // the passers-by having started.
    OutDoorReferenceManager::Instance->outdoorApartmentManager->OnCollisionWithDoorResponse();
    EXPECT_TRUE(RunUntilScene("Apartment"));
}

TEST_F(StreetSceneTest, AuthoredStreetWithoutPathsDoesNotLoadAndTheApartmentDoorLeavesNoOneStuck) {
    TempFolder assets;
    // The scene is edited in a private copy of the assets, which leaves the real ones untouched
    // for other tests.
    std::filesystem::copy(engine::App::AssetsFolder(), assets.path(),
                          std::filesystem::copy_options::recursive);
    nlohmann::json people = nlohmann::json::parse(assets.Read("scenes/Street/Passers-by.json"));
    for (nlohmann::json& component : people["objects"][0]["components"]) {
        if (component["type"] == "NpcReferences") {
            // The list is emptied in the authored data itself, so loading has to reject it. The
            // test above empties it only after a successful load.
            component["pathInfos"] = nlohmann::json::array();
        }
    }
    assets.Write("scenes/Street/Passers-by.json", people.dump(2));
    {
        // This runner lives in its own block so that it is gone before the next game starts on the
        // same data folder.
        engine::HeadlessRunner street({assets.path(), data.path()}, &RegisterGame);
        std::string error;
        EXPECT_FALSE(street.LoadScene("Street", &error));
        EXPECT_NE(error.find("no path in pathInfos"), std::string::npos) << error;
    }

    // No scene is named here; the game comes up in the apartment, as the check further down
    // confirms.
    ASSERT_TRUE(Relaunch(runner, assets.path(), data.path()));
    WaitForCurtain(*runner);
    GameManager::Instance->GameStart();
    PlaceCharacter(kExitDoor);
    // Long enough for the door to respond, the street to fail to load and the apartment to be
    // active still.
    runner->Advance(3.0f);
    // The failed load is reported and the curtain opens again on the apartment.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Apartment");
    EXPECT_FALSE(capture->Texts(engine::LogLevel::Error).empty());
    WaitForCurtain(*runner);
    EXPECT_EQ(GameManager::Instance->gameState, GameState::GameRunning);
}

TEST_F(StreetSceneTest, PopupShowsTheNextLevelAndEnablesBuyingOnlyWhenPossible) {
    Launch("Street");
    runner->Advance(0.5f);
    PcUpgradeInfo& monitor = *Shop().GetPcUpGradeInfo(PcUpgradeType::Monitor);
    // The cases below rely on exactly three entries: the starting level 0 and two that can be
    // bought.
    ASSERT_EQ(monitor.pcUpgradeTypeInfos.size(), 3u);
    const int price1 = monitor.pcUpgradeTypeInfos[1].upgradeValue;
    const int price2 = monitor.pcUpgradeTypeInfos[2].upgradeValue;
    struct Case {
        int level;
        int coins;
        std::string value, levelText;
        bool buyable;
    };
    // The popup offers the entry after the owned level, held at the last one: level 0 shows entry
    // 1, level 1 shows entry 2, and levels 2 and 7 still show entry 2. The largest integer checks
    // that looking one level ahead does not overflow.
    const Case cases[] = {
        {0, price1, "$" + std::to_string(price1), "LVL 1", true},       // exactly the price
        {0, price1 - 1, "$" + std::to_string(price1), "LVL 1", false},  // one coin short
        {1, price2, "$" + std::to_string(price2), "LVL 2", true},
        {2, 100000, "$" + std::to_string(price2), "LVL 2", false},  // the last level
        {7, 100000, "$" + std::to_string(price2), "LVL 2", false},  // a save past the last level
        {std::numeric_limits<int32_t>::max(), 100000, "$" + std::to_string(price2), "LVL 2", false},
    };
    for (const Case& c : cases) {
        // Level and balance are set directly, with no purchase in between, so each case depends
        // only on its own row.
        monitor.currentIndex = c.level;
        Ledger().currencyInformationSo->totalCoin = c.coins;
        Popup().ShowShopInteractionPopUp(monitor, true);
        EXPECT_EQ(PopupParts().valueText->text, c.value) << c.level << " " << c.coins;
        EXPECT_EQ(PopupParts().levelText->text, c.levelText) << c.level << " " << c.coins;
        // The label number is also the entry index, so the icon must come from the same entry as
        // the label and price.
        EXPECT_EQ(PopupParts().iconImage->sprite.Get(),
                  monitor.pcUpgradeTypeInfos[c.levelText == "LVL 1" ? 1u : 2u].modelIconSprite.Get());
        EXPECT_EQ(PopupParts().interactionButton->interactable, c.buyable) << c.level << " " << c.coins;
        // The price background follows the button: one sprite when the part can be bought, the
        // other when it cannot.
        EXPECT_EQ(PopupParts().costImage->sprite.Get(),
                  (c.buyable ? PopupParts().activeSpite : PopupParts().deActiveSprite).Get());
        EXPECT_TRUE(PopupParts().shopView->IsVisible());
    }

    // A click on a button older than the balance buys nothing.
    monitor.currentIndex = 0;
    Ledger().currencyInformationSo->totalCoin = price1;
    Popup().ShowShopInteractionPopUp(monitor, true);
    Ledger().currencyInformationSo->totalCoin = price1 - 1;
    // The button was filled in while the balance matched the price, then one coin went. The click
    // must check the balance again, leave level and coins alone, and disable the button.
    Popup().OnUpgradeButtonClicked();
    EXPECT_EQ(monitor.currentIndex, 0);
    EXPECT_EQ(Ledger().currencyInformationSo->totalCoin, price1 - 1);
    EXPECT_FALSE(PopupParts().interactionButton->interactable);

    // A saved level at the very top buys nothing either.
    monitor.currentIndex = std::numeric_limits<int32_t>::max();
    // Called past the button, which would be disabled here, so the purchase itself has to refuse a
    // level that has no next one.
    Shop().UpgradeButtonResponse(monitor);
    EXPECT_EQ(monitor.currentIndex, std::numeric_limits<int32_t>::max());
}

TEST_F(StreetSceneTest, WithNothingToChargeThePriceNothingIsBought) {
    Launch("Street");
    runner->Advance(0.5f);
    PcUpgradeInfo& monitor = *Shop().GetPcUpGradeInfo(PcUpgradeType::Monitor);
    Ledger().currencyInformationSo->totalCoin = 100000;
    // The popup is filled while the ledger still exists, so the button is enabled and the click
    // below gets as far as the charge.
    Popup().ShowShopInteractionPopUp(monitor, true);
    GameManager::Instance->currencyManager = nullptr;
    Popup().OnUpgradeButtonClicked();
    EXPECT_EQ(monitor.currentIndex, 0) << "a part that cannot be paid for is not given away";
    // Neither the shop's level nor the one kept for saving may move; otherwise the part would
    // appear as owned after the next launch.
    EXPECT_EQ(GameDataManager::Instance->gameInformation.pcPartsIndex.monitorIndex, 0);
    const std::vector<std::string> errors = capture->Texts(engine::LogLevel::Error);
    // Exactly one error in the whole test: the refusal is reported once, and launching the street
    // logged none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no coin ledger to charge the purchase"), std::string::npos)
        << errors.front();
}

TEST_F(StreetSceneTest, PurchaseSavesTheLevelWithTheChargeAfterTheSavedLevelsAreRead) {
    // An earlier run left levels in the save; this launch starts in the street.
    Launch("Apartment");
    // This refers to the first game's data. It is filled and saved here and not used after the
    // relaunch below, which reads the levels back from the save.
    GameInformation& saved = GameDataManager::Instance->gameInformation;
    saved.pcPartsIndex.keyboardIndex = 2;
    saved.pcPartsIndex.webcamIndex = 1;
    saved.totalCoin = 1000;
    GameDataManager::Instance->SaveData();
    Launch("Street");
    runner->Advance(0.5f);
    EXPECT_EQ(Shop().GetPcUpGradeInfo(PcUpgradeType::Keyboard)->currentIndex, 2);

    PcUpgradeInfo& monitor = *Shop().GetPcUpGradeInfo(PcUpgradeType::Monitor);
    const int price = monitor.pcUpgradeTypeInfos[1].upgradeValue;
    // The save made for the coins must already hold the part.
    int levelWhenCharged = -1;
    // The callback notes the monitor level at the moment the coins change. It must already be 1 by
    // then; a value left at -1 would mean that no change was announced.
    Ledger().currencyInformationSo->CoinChangeAction.Add(Shop(), [&] {
        levelWhenCharged = GameDataManager::Instance->gameInformation.pcPartsIndex.monitorIndex;
    });
    PlaceCharacter(kMonitorSector);
    ASSERT_TRUE(PopupParts().shopView->IsVisible());
    ASSERT_EQ(Popup().currentUpgradeInfo, &monitor);
    // The saved balance plus the first run's start coins.
    const int coins = Ledger().currencyInformationSo->totalCoin;
    ASSERT_GE(coins, 1000);
    // The click goes through the button's own event, so the wiring from button to purchase is
    // tested as well.
    PopupParts().interactionButton->onClick.Invoke();

    EXPECT_EQ(levelWhenCharged, 1);
    EXPECT_EQ(monitor.currentIndex, 1);
    EXPECT_EQ(PopupParts().levelText->text, "LVL 2");  // refilled in place with the following level
    const GameInformation record = SavedRecord();
    // The saved record must hold the charge and the new level together. The keyboard and webcam
    // levels from the earlier run must survive, so buying one part may not write the others back
    // as zero.
    EXPECT_EQ(record.totalCoin, coins - price);
    EXPECT_EQ(record.pcPartsIndex.monitorIndex, 1);
    EXPECT_EQ(record.pcPartsIndex.keyboardIndex, 2);
    EXPECT_EQ(record.pcPartsIndex.webcamIndex, 1);
    EXPECT_EQ(record.pcPartsIndex.mouseIndex, 0);
}

TEST_F(StreetSceneTest, ShopOpensUpInsideAndLeavingASectorHidesOnlyItsOwnPopup) {
    Launch("Street");
    runner->Advance(0.5f);
    PlaceCharacter(kMonitorSector);
    EXPECT_FALSE(Find("Pc Shop/Roof").activeSelf());
    EXPECT_EQ(OutDoorReferenceManager::Instance->outdoorCameraManager->currentCamera()->cameraType,
              CameraType::PcShop);
    ASSERT_EQ(Popup().currentUpgradeInfo->pcUpgradeType, PcUpgradeType::Monitor);

    // The sector's icon bobs above where it rests while the character stands there.
    engine::Transform& monitorIcon = Find("Pc Shop/Sectors/Monitor Sector/Icon").transform();
    // Every sector's icon rests at one height; this sector's has been bobbing since the character came.
    const float restingHeight = Find("Pc Shop/Sectors/Webcam Sector/Icon").transform().localPosition.y;
    // The icon moves up and down, so a single reading could catch it near its lowest point. The
    // highest of 60 frames shows whether it bobs at all.
    float highest = restingHeight;
    for (int frame = 0; frame < 60; ++frame) {
        runner->Step();
        highest = std::max(highest, monitorIcon.localPosition.y);
    }
    EXPECT_GT(highest, restingHeight + 0.05f);

    // Every sector left gives the ad service its chance, whichever popup is showing.
    const auto adChecks = [this] {
        const auto& entries = capture->Entries();
        return std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.text.find("ADS Check Called") != std::string::npos;
        });
    };

    // The next sector slid under the character: it takes the popup, and leaving the first keeps it.
    engine::GameObject& keyboard = Find("Pc Shop/Sectors/Keyboard Sector");
    // The sector is moved instead of the character, so the character stands in two sectors at once
    // and leaves them one at a time.
    keyboard.transform().SetPosition(kMonitorSector);
    runner->Advance(0.1f);
    ASSERT_EQ(Popup().currentUpgradeInfo->pcUpgradeType, PcUpgradeType::Keyboard);
    const auto checksBefore = adChecks();
    // The monitor sector slides 3 units away while the keyboard popup is showing. Leaving it must
    // not hide a popup it no longer owns, yet it still counts as one ad check.
    Find("Pc Shop/Sectors/Monitor Sector").transform().SetPosition(kMonitorSector + glm::vec3(0, 0, 3.0f));
    runner->Advance(0.1f);
    EXPECT_TRUE(PopupParts().shopView->IsVisible());
    EXPECT_EQ(adChecks(), checksBefore + 1);
    // Now the sector that owns the popup is left, so the popup hides and the second ad check
    // follows.
    keyboard.transform().SetPosition(kMonitorSector + glm::vec3(0, 0, 3.0f));
    runner->Advance(0.1f);
    EXPECT_FALSE(PopupParts().shopView->IsVisible());
    EXPECT_EQ(adChecks(), checksBefore + 2);
    // Left, the icon settles back where it rests.
    runner->Advance(1.5f);
    // The height is local to the sector, so sliding the sector away does not affect the
    // comparison.
    EXPECT_NEAR(monitorIcon.localPosition.y, restingHeight, 1e-4f);

    PlaceCharacter({9.0f, 0.0f, 0.5f});
    EXPECT_TRUE(Find("Pc Shop/Roof").activeSelf());
    EXPECT_EQ(OutDoorReferenceManager::Instance->outdoorCameraManager->currentCamera()->cameraType,
              CameraType::OutdoorFollow);
}

TEST_F(StreetSceneTest, TheApartmentDoorTakesDownTheDoorIndicatorSavedAsUpAndReportsTheVisit) {
    struct Case {
        const char* name;
        bool tutorial;
        bool savedUp;
    };
    // The indicator comes down only when there is a tutorial and the save says it is up. Up but
    // not saved so, it stays up; without a tutorial, both the indicator and its saved flag stay as
    // they were.
    for (const Case& c : {Case{"saved as up", true, true}, Case{"up but not saved so", true, false},
                          Case{"no tutorial", false, true}}) {
        SCOPED_TRACE(c.name);
        Launch("Apartment");
        WaitForCurtain(*runner);
        ReferenceManager& registry = *ReferenceManager::Instance;
        const ApartmentTutorialFixture tutorial = AddApartmentTutorial(runner->world(), registry);
        runner->Step();
        tutorial.manager->ShowInstructionIndicator(IndicatorType::ApartmentDoor);
        GameDataManager::Instance->gameInformation.tutorialInfo.isDoorIndicatorShowing = c.savedUp;
        GameDataManager::Instance->SaveData();
        // A start before zero makes the expected visit the clock count plus 5. That cannot be
        // mistaken for the untouched value 0, even if the clock still reads zero.
        tutorial.analytics->startTime = -5;
        if (!c.tutorial) {
            // Only the registry forgets the managers. The fixture's objects live on, so the test
            // can still check that nothing touched them.
            registry.apartmentTutorialManager = nullptr;
            registry.indoorAnalyticsManager = nullptr;
        }

        registry.interiorDoorManager->OnCollisionWithDoorResponse();
        const bool takenDown = c.tutorial && c.savedUp;
        EXPECT_EQ(tutorial.Indicator(IndicatorType::ApartmentDoor).isShowIndicator, !takenDown);
        EXPECT_EQ(SavedRecord().tutorialInfo.isDoorIndicatorShowing, c.savedUp && !takenDown);
        EXPECT_EQ(tutorial.analytics->timeDifference, c.tutorial ? GameClockCount() + 5 : 0);
        EXPECT_TRUE(RunUntilScene("Street"));
    }
}

TEST_F(StreetSceneTest, TheStreetsApartmentDoorReportsTheStreetsVisitWithOrWithoutAnalytics) {
    for (const bool withAnalytics : {true, false}) {
        SCOPED_TRACE(withAnalytics ? "with analytics" : "without");
        Launch("Street");
        OutDoorReferenceManager& registry = *OutDoorReferenceManager::Instance;
        const OutdoorTutorialFixture tutorial = AddOutdoorTutorial(runner->world(), registry);
        runner->Step();
        tutorial.analytics->startTime = -5;
        if (!withAnalytics) {
            // As in the apartment, the registry's links are cut while the analytics object stays
            // readable. Its time must remain 0, and the door must lead home all the same.
            registry.outdoorTutorialManager = nullptr;
            registry.outdoorAnalyticsManager = nullptr;
        }
        registry.outdoorApartmentManager->OnCollisionWithDoorResponse();
        EXPECT_EQ(tutorial.analytics->timeDifference, withAnalytics ? GameClockCount() + 5 : 0);
        EXPECT_TRUE(RunUntilScene("Apartment"));
    }
}

TEST_F(StreetSceneTest, TheShopDoorExplainsTheShopOnceAndTakesDownTheShopIndicator) {
    Launch("Street");
    OutDoorReferenceManager& registry = *OutDoorReferenceManager::Instance;
    const OutdoorTutorialFixture tutorial = AddOutdoorTutorial(runner->world(), registry);
    // Waits just past the delay, since the indicator does not show at once on arrival.
    runner->Advance(OutdoorTutorialManager::kShopIndicatorDelay + 0.1f);
    ASSERT_TRUE(tutorial.manager->shopIndicator->isShowIndicator) << "a first visit leads to the shop";
    // A reference to the live data, so the checks below see changes as the shop door makes them.
    const TutorialInfo& saved = GameDataManager::Instance->gameInformation.tutorialInfo;
    const auto camera = [&registry] { return registry.outdoorCameraManager->currentCamera()->cameraType; };

    PlaceCharacter(kMonitorSector);
    EXPECT_TRUE(tutorial.views->shopTutorialView->IsVisible());
    EXPECT_TRUE(saved.isShopTutorialShown);
    EXPECT_FALSE(tutorial.manager->shopIndicator->isShowIndicator);
    EXPECT_FALSE(saved.isOutDoorIndicatorShowing);
    EXPECT_EQ(camera(), CameraType::PcShop);
    EXPECT_FALSE(Find("Pc Shop/Roof").activeSelf());
    // The explanation closes by itself once its duration has passed; the character stands still in
    // the sector meanwhile.
    runner->Advance(tutorial.manager->shopTutorialDuration + 0.1f);
    EXPECT_FALSE(tutorial.views->shopTutorialView->IsVisible());

    // Stepping back out to the street ends the visit, so the next placement is a real second entry
    // and not a longer first one.
    PlaceCharacter(kStreetDoor + glm::vec3(0.0f, 0.0f, -1.5f));
    EXPECT_EQ(camera(), CameraType::OutdoorFollow);
    PlaceCharacter(kMonitorSector);
    EXPECT_FALSE(tutorial.views->shopTutorialView->IsVisible()) << "once only";

    // A street without a tutorial: the door still opens the shop up.
    registry.outdoorTutorialManager = nullptr;
    PlaceCharacter(kStreetDoor + glm::vec3(0.0f, 0.0f, -1.5f));
    PlaceCharacter(kMonitorSector);
    EXPECT_EQ(camera(), CameraType::PcShop);
    EXPECT_FALSE(Find("Pc Shop/Roof").activeSelf());
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

}  // namespace
