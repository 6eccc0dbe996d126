/*
 * Runs the authored apartment and checks its four upgradeable pieces from the offer on a panel to
 * the swapped model, the saved level and the slower need. The fixture relaunches the game on one
 * data folder and reaches the live objects through the ReferenceManager and GameManager instances.
 * Coins are held in both the ledger and the saved record, and tests set the two together. Other
 * tests use the pieces to sleep, play, eat or sit, and follow the icons, cameras, bursts and
 * tutorial views that go with it. References to scene objects must be fetched again after a reload
 * or relaunch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodManager.h"
#include "apartment/FridgeFoodUiManager.h"
#include "apartment/SleepManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogSink.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenService.h"
#include "player/PlayerManager.h"
#include "player/PlayerStatsManager.h"
#include "player/PlayerStatsSo.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"
#include "support/TutorialFixture.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/ArcadeMachineUpgradeUiManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/FridgeUpgradeUiManager.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "util/UniversalPoolAble.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"

namespace {

// Each save of the game, as the record stood when it was written: the save tool logs the file's
// path right after taking the record's text.
class SaveRecorder : public engine::LogSink {
public:
    struct Saved {
        int bedLevel;
        int coins;
    };
    void Write(engine::LogLevel, std::string_view message) override {
        // A save is recognised by the text GameInfo in the logged line. The second condition skips
        // such lines while no data manager exists, as there is no record to copy then.
        if (message.find("GameInfo") != std::string_view::npos && GameDataManager::Instance) {
            const GameInformation& record = GameDataManager::Instance->gameInformation;
            saves.push_back({record.currentBedUpgradeIndex, record.totalCoin});
        }
    }
    std::vector<Saved> saves;
};

// Looks at direct children only, which is enough to tell the models apart by a part that one level
// has.
bool HasChild(const engine::GameObject& object, const std::string& name) {
    for (const engine::Transform* child : object.transform().children()) {
        if (child->gameObject().name == name) {
            return true;
        }
    }
    return false;
}

// The authored apartment with its four pieces and panels.
class ApartmentUpgradesTest : public ::testing::Test {
protected:
    // The sink is added before the first launch, so messages from startup are captured too. The
    // destructor closes the game before it removes the sink, so messages from shutdown still have
    // somewhere to go.
    ApartmentUpgradesTest() { engine::Log::AddSink(capture); }
    ~ApartmentUpgradesTest() override {
        CloseGame(runner);
        engine::Log::RemoveSink(capture);
    }

    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    // A launch on a save that already holds these levels and coins.
    void LaunchWith(const std::function<void(GameInformation&)>& change) {
        Launch();
        GameInformation& record = Saved();
        record.tutorialInfo.isApartmentTutorialShown = true;  // no start coins on the relaunch
        change(record);
        GameDataManager::Instance->SaveData();
        Launch();
    }
    // A tutorial of the test's own in the running apartment, after its first frame.
    void AddTutorial() {
        tutorial = AddApartmentTutorial(runner->world(), Registry());
        runner->Step();
    }
    // The two frames let the requested scene load and start. Panels, pieces and views fetched
    // before this call belong to the old scene, so callers fetch them anew through the accessors
    // below.
    void ReloadApartment() {
        engine::SceneManager::LoadScene("Apartment");
        runner->Frames(2);
    }

    // The leading :: picks the free function from the log support. Without it the name would find
    // this member instead.
    bool Logged(const std::string& line) const { return ::Logged(*capture, line); }

    static ReferenceManager& Registry() { return *ReferenceManager::Instance; }
    static GameInformation& Saved() { return GameDataManager::Instance->gameInformation; }
    static CurrencyInformationSo& Ledger() {
        return *GameManager::Instance->currencyManager->currencyInformationSo;
    }
    static PlayerStatsSo& Stats() { return *GameManager::Instance->playerStatsManager->playerStats; }
    static BedUpgradeUiManager& BedPanel() { return *Registry().bedUiUpgradeManager; }
    static UpgradeAbleManager& Piece(ApartmentUpgradeType type) {
        return *Registry().apartmentUpgradeManager->GetUpgradeAbleManager(type);
    }
    // Coins as the ledger and the save both hold them, with no notification.
    static void SetCoins(int coins) {
        Ledger().totalCoin = coins;
        Saved().totalCoin = coins;
    }
    static const ApartmentUpgradeSo& Levels() { return *BedPanel().apartmentUpgradeSo; }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    ApartmentTutorialFixture tutorial;
};

TEST_F(ApartmentUpgradesTest, EveryPieceShowsItsFirstLevelOnANewGame) {
    Launch();
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
    for (ApartmentUpgradeType type : {ApartmentUpgradeType::Bed, ApartmentUpgradeType::Table,
                                      ApartmentUpgradeType::Fridge, ApartmentUpgradeType::ArcadeMachine}) {
        const UpgradeAbleManager& piece = Piece(type);
        EXPECT_EQ(piece.currentUpgradeIndex, 0);
        ASSERT_TRUE(piece.currentUpgradeModel);
        // The model has to hang directly under the piece's spawn transform, not merely exist
        // somewhere in the scene.
        EXPECT_EQ(&piece.currentUpgradeModel->transform().parent()->gameObject(),
                  piece.modelSpawnTransform.Get());
        EXPECT_TRUE(piece.interactionIcon->activeSelf());
    }
    EXPECT_FALSE(BedPanel().interactionView->IsVisible());
}

// One row of the offer table: the saved level and coins going in, and the texts, cost icon and
// button state expected on the panel. An advert offer shows an empty price, while a disabled one
// keeps the last level's price.
struct OfferCase {
    int savedLevel;
    int coins;
    const char* level;
    const char* price;
    enum { Coin, Advert, Disabled } cost;
    bool interactable;
};

TEST_F(ApartmentUpgradesTest, ThePanelOffersTheNextLevelForCoinsAnAdvertOrNothing) {
    Launch();
    // Levels cost 0, 100 and 250.
    const OfferCase cases[] = {
        {0, 200, "LVL 1", "S 100", OfferCase::Coin, true},
        {0, 100, "LVL 1", "S 100", OfferCase::Coin, true},
        {0, 99, "LVL 1", "", OfferCase::Advert, true},
        {1, 249, "LVL 2", "", OfferCase::Advert, true},
        {1, 250, "LVL 2", "S 250", OfferCase::Coin, true},
        {2, 5000, "LVL 2", "S 250", OfferCase::Disabled, false},
        // Past the last level (kept as saved) and below the first.
        {9, 5000, "LVL 2", "S 250", OfferCase::Disabled, false},
        {-3, 200, "LVL 1", "S 100", OfferCase::Coin, true},
    };
    BedUpgradeUiManager& panel = BedPanel();
    const auto& levels = Levels().Find(ApartmentUpgradeType::Bed)->upgradeTypeInfos;
    for (const OfferCase& c : cases) {
        SCOPED_TRACE("saved level " + std::to_string(c.savedLevel) + ", coins " + std::to_string(c.coins));
        // The saved index is written directly and the panel refreshed by hand, so a single launch
        // serves every row. The piece itself takes no part and keeps its model.
        Saved().currentBedUpgradeIndex = c.savedLevel;
        SetCoins(c.coins);
        panel.SetUpgradeButtonStatus();
        EXPECT_EQ(panel.levelText->text, c.level);
        EXPECT_EQ(panel.priceText->text, c.price);
        const engine::Sprite* expected = c.cost == OfferCase::Coin     ? Levels().upgradeActiveSprite.Get()
                                         : c.cost == OfferCase::Advert ? Levels().upgradeWithAdsSprite.Get()
                                                                       : Levels().upgradeDiAbleSprite.Get();
        EXPECT_EQ(panel.costIcon->sprite.Get(), expected);
        EXPECT_EQ(panel.IsPaidByAdvert(), c.cost == OfferCase::Advert);
        EXPECT_EQ(panel.upgradeButton->interactable, c.interactable);
        // Character 4 of "LVL 1" is the digit, so the level shown on the panel also picks the
        // sprite expected in the upgrade icon.
        const size_t shown = c.level[4] == '1' ? 1 : 2;
        EXPECT_EQ(panel.upgradeIcon->sprite.Get(), levels[shown].upgradeSprite.Get());
    }
}

TEST_F(ApartmentUpgradesTest, ThePanelFollowsTheBalance) {
    Launch();
    // Taking 100 from 150 leaves 50, too little for the price of 100, so the offer turns to an
    // advert. Adding 60 makes 110 and the coin price returns. No refresh is called after the first
    // one, so the panel must hear of the changes itself.
    SetCoins(150);
    BedPanel().SetUpgradeButtonStatus();
    ASSERT_FALSE(BedPanel().IsPaidByAdvert());
    GameManager::Instance->currencyManager->DecreaseCoin(100, false);
    EXPECT_TRUE(BedPanel().IsPaidByAdvert());
    GameManager::Instance->currencyManager->IncreaseCoin(60, false);
    EXPECT_EQ(BedPanel().priceText->text, "S 100");
    // The next scene's panels listen instead; the old ones are gone with their handlers.
    ReloadApartment();
    GameManager::Instance->currencyManager->DecreaseCoin(100, false);
    EXPECT_TRUE(BedPanel().IsPaidByAdvert());
}

TEST_F(ApartmentUpgradesTest, ACoinUpgradeSwapsTheModelAndSavesLevelAndCoinsInOneWrite) {
    Launch();
    SetCoins(200);
    Registry().upgradeUiManager->OnBedInteractionResponse();
    ASSERT_TRUE(BedPanel().interactionView->IsVisible());
    // The recorder listens only around the click, so saves made by the launch or by opening the
    // panel are not counted.
    auto recorder = std::make_shared<SaveRecorder>();
    engine::Log::AddSink(recorder);
    ASSERT_TRUE(BedPanel().upgradeButton->Click());
    engine::Log::RemoveSink(recorder);

    ASSERT_EQ(recorder->saves.size(), 1u) << "the level and the charge are one save";
    // Level 1 together with 100 coins proves that both changes were in the record before it was
    // written: 200 minus the price of 100. A save between the two steps would show one old value
    // and make a second entry.
    EXPECT_EQ(recorder->saves[0].bedLevel, 1);
    EXPECT_EQ(recorder->saves[0].coins, 100);
    const GameInformation onDisk = SavedRecord();
    EXPECT_EQ(onDisk.currentBedUpgradeIndex, 1);
    EXPECT_EQ(onDisk.totalCoin, 100);

    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
    ASSERT_TRUE(bed.currentUpgradeModel);
    EXPECT_TRUE(HasChild(*bed.currentUpgradeModel, "Headboard")) << "level 1's model";
    // The children are counted only after a frame has passed, so the old model need not vanish
    // within the click itself.
    runner->Step();
    EXPECT_EQ(bed.modelSpawnTransform->transform().childCount(), 1u) << "the old model is gone";
    // The burst over the bed, at its height of its own.
    engine::GameObject* burst = runner->world().Find("Task Complete Particle");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_FLOAT_EQ(burst->transform().position().x, bed.transform().position().x);
    EXPECT_FLOAT_EQ(burst->transform().position().z, bed.transform().position().z);
    EXPECT_FLOAT_EQ(burst->transform().position().y, 1.6f);
    // The object's position alone would not show where the particles fly, so the first particle's
    // world position is checked as well, within half a unit of the bed.
    const auto* particles = burst->GetComponent<engine::ParticleBurst>();
    ASSERT_TRUE(particles != nullptr && !particles->particles().empty());
    EXPECT_NEAR(particles->WorldPosition(particles->particles()[0]).x, bed.transform().position().x, 0.5f)
        << "thrown where the burst was placed";
    // The next offer: level 2 at 250, more than is left.
    EXPECT_EQ(BedPanel().levelText->text, "LVL 2");
    EXPECT_TRUE(BedPanel().IsPaidByAdvert());
}

TEST_F(ApartmentUpgradesTest, TheClickTakesNoCoinsForAnOfferThatNoLongerHolds) {
    Launch();
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    BedUpgradeUiManager& panel = BedPanel();
    Registry().upgradeUiManager->OnBedInteractionResponse();

    // The balance fell since the panel showed the coin price.
    SetCoins(200);
    panel.SetUpgradeButtonStatus();
    // SetCoins notifies nobody, so the panel still shows the price of 100 while only 40 coins are
    // left. The click is accepted by the button, but buys nothing and only refreshes the offer.
    SetCoins(40);
    EXPECT_TRUE(panel.upgradeButton->Click());
    EXPECT_EQ(bed.currentUpgradeIndex, 0);
    EXPECT_EQ(Ledger().totalCoin, 40);
    EXPECT_TRUE(panel.IsPaidByAdvert()) << "the panel shows the balance now";

    // The level moved on another way since the panel showed level 1's price.
    SetCoins(1000);
    panel.SetUpgradeButtonStatus();
    // This upgrade goes past the panel and costs nothing, so the panel still offers level 1 to a
    // bed that already has it. With 1000 coins level 2 could be paid for, yet the click must not
    // buy it at a price the player has not seen.
    ASSERT_TRUE(Registry().apartmentUpgradeManager->Upgrade(ApartmentUpgradeType::Bed));
    EXPECT_TRUE(panel.upgradeButton->Click());
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
    EXPECT_EQ(Ledger().totalCoin, 1000);
    EXPECT_EQ(panel.levelText->text, "LVL 2");

    // Without an ad service the advert offer does nothing.
    SetCoins(0);
    panel.SetUpgradeButtonStatus();
    ASSERT_TRUE(panel.IsPaidByAdvert());
    EXPECT_TRUE(panel.upgradeButton->Click());
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
}

TEST_F(ApartmentUpgradesTest, ARewardedAdvertUpgradesOnceAndOnlyWhenEarned) {
    Launch();
    SetCoins(0);
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    // The handler stands for one click on an advert offer. An unearned answer leaves it usable,
    // the first earned one upgrades the bed, and after that it does nothing more.
    std::function<void(bool)> reward = BedPanel().AdvertRewardHandler();

    reward(false);
    EXPECT_EQ(bed.currentUpgradeIndex, 0);
    reward(true);
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
    EXPECT_EQ(Ledger().totalCoin, 0) << "an advert pays for it";
    EXPECT_EQ(SavedRecord().currentBedUpgradeIndex, 1);
    reward(true);
    EXPECT_EQ(bed.currentUpgradeIndex, 1) << "a second answer for the same click";

    // A reward arriving after its panel went with the scene.
    std::function<void(bool)> late = BedPanel().AdvertRewardHandler();
    ReloadApartment();
    late(true);
    EXPECT_EQ(Saved().currentBedUpgradeIndex, 1);
    EXPECT_EQ(Piece(ApartmentUpgradeType::Bed).currentUpgradeIndex, 1);
}

TEST_F(ApartmentUpgradesTest, AnUpgradeSlowsItsNeedFromTheNextLoad) {
    Launch();
    PlayerStatsSo& stats = Stats();
    // Member pointers let one loop compare each need's running interval with its default, on
    // whichever stats object is current.
    struct NeedCase {
        ApartmentUpgradeType type;
        float PlayerStatsSo::*interval;
        float PlayerStatsSo::*base;
    };
    const NeedCase cases[] = {
        {ApartmentUpgradeType::Bed, &PlayerStatsSo::energyIdleDifference, &PlayerStatsSo::energyIdleDefault},
        {ApartmentUpgradeType::Fridge, &PlayerStatsSo::foodIdleDifference, &PlayerStatsSo::foodIdleDefault},
        {ApartmentUpgradeType::ArcadeMachine, &PlayerStatsSo::happinessIdleDifference,
         &PlayerStatsSo::happinessIdleDefault},
    };
    auto added = [&](ApartmentUpgradeType type, size_t level) {
        return static_cast<float>(Levels().Find(type)->upgradeTypeInfos[level].modifyingValue);
    };
    for (const NeedCase& c : cases) {
        // If both levels added the same amount, the checks below could not tell the old level from
        // the new one.
        ASSERT_GT(added(c.type, 1), added(c.type, 0));
        EXPECT_FLOAT_EQ(stats.*c.interval, stats.*c.base + added(c.type, 0));
        // The level rises at once, but the interval keeps the amount added at load. Only after the
        // reload below does it include level 1's amount.
        ASSERT_TRUE(Registry().apartmentUpgradeManager->Upgrade(c.type));
        EXPECT_FLOAT_EQ(stats.*c.interval, stats.*c.base + added(c.type, 0)) << "not during this visit";
    }
    ReloadApartment();
    for (const NeedCase& c : cases) {
        EXPECT_FLOAT_EQ(Stats().*c.interval, Stats().*c.base + added(c.type, 1));
        EXPECT_EQ(Piece(c.type).currentUpgradeIndex, 1);
    }
}

TEST_F(ApartmentUpgradesTest, ASavedLevelPastTheLastShowsTheLastAndIsKept) {
    LaunchWith([](GameInformation& record) {
        record.currentBedUpgradeIndex = 7;
        // One index lies above the range and one below it. With three levels, 7 is shown as level
        // 2 and -2 as level 0, while the index of 7 itself stays as it was saved.
        record.currentFridgeUpgradeIndex = -2;
    });
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    EXPECT_EQ(bed.currentUpgradeIndex, 7);
    EXPECT_EQ(bed.ShownLevel(), 2);
    EXPECT_TRUE(HasChild(*bed.currentUpgradeModel, "Lamp")) << "level 2's model";
    EXPECT_FLOAT_EQ(
        Stats().energyIdleDifference,
        Stats().energyIdleDefault +
            static_cast<float>(Levels().Find(ApartmentUpgradeType::Bed)->upgradeTypeInfos[2].modifyingValue));
    UpgradeAbleManager& fridge = Piece(ApartmentUpgradeType::Fridge);
    EXPECT_EQ(fridge.ShownLevel(), 0);
    EXPECT_FLOAT_EQ(Stats().foodIdleDifference, Stats().foodIdleDefault);

    // Past the last level an upgrade only moves the index.
    engine::GameObject* model = bed.currentUpgradeModel.Get();
    // The call still succeeds and saves 8, but the model object is the very same one as before,
    // because there is no further level to build.
    ASSERT_TRUE(Registry().apartmentUpgradeManager->Upgrade(ApartmentUpgradeType::Bed));
    EXPECT_EQ(bed.currentUpgradeModel.Get(), model);
    EXPECT_EQ(SavedRecord().currentBedUpgradeIndex, 8);
    EXPECT_TRUE(Logged("No upgrade Model Found"));
}

TEST_F(ApartmentUpgradesTest, RequestsGoToTheLastPieceOfATypeAndAMissingTypeIsLogged) {
    Launch();
    UpgradeAbleManager& first = Piece(ApartmentUpgradeType::Bed);
    engine::GameObject& spare = runner->world().CreateObject("Spare Bed");
    auto* second = spare.AddComponent<UpgradeAbleManager>();
    // The second bed shares the first one's assets and so its type. That makes two pieces answer
    // to Bed, and the one added to the registry's list last must win.
    second->apartmentUpgradeAbleSo = first.apartmentUpgradeAbleSo;
    second->modelSpawnTransform = &spare;
    second->modelSpawnAnimationSo = first.modelSpawnAnimationSo;
    second->interactionIcon = &runner->world().CreateObject("Icon", &spare.transform());
    second->interactionIconSo = first.interactionIconSo;
    Registry().upgradeAbles.emplace_back(second);
    // The new piece gets a frame to start up before it is asked for.
    runner->Step();

    EXPECT_EQ(Registry().apartmentUpgradeManager->GetUpgradeAbleManager(ApartmentUpgradeType::Bed), second);
    ASSERT_TRUE(Registry().apartmentUpgradeManager->Upgrade(ApartmentUpgradeType::Bed));
    EXPECT_EQ(second->currentUpgradeIndex, 1);
    EXPECT_EQ(first.currentUpgradeIndex, 0);

    // No piece in the apartment has the type Pc, so the lookup gives null and the upgrade returns
    // false and logs the failure.
    EXPECT_EQ(Registry().apartmentUpgradeManager->GetUpgradeAbleManager(ApartmentUpgradeType::Pc), nullptr);
    EXPECT_FALSE(Registry().apartmentUpgradeManager->Upgrade(ApartmentUpgradeType::Pc));
    EXPECT_TRUE(Logged("there is something wrong upgrade able not found"));
}

TEST_F(ApartmentUpgradesTest, AnyBodyBobsTheIconButOnlyTheCharacterOpensThePanel) {
    Launch();
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    engine::GameObject& icon = *bed.interactionIcon;
    const glm::vec3 rest = icon.transform().localPosition;
    // The middle of the bed's use area.
    const glm::vec3 useArea = bed.transform().position() + glm::vec3(1.6f, 1.0f, 0.0f);

    // Any object with a rigidbody and a collider will do here: the cat has no player component, so
    // it sets the icon moving without opening the panel.
    engine::GameObject& cat = runner->world().CreateObject("Cat");
    cat.AddComponent<engine::Rigidbody>();
    cat.AddComponent<engine::SphereCollider>();
    cat.transform().SetPosition(useArea);
    runner->Advance(0.3f);
    EXPECT_TRUE(bed.IsIconBobbing());
    EXPECT_GT(icon.transform().localPosition.y, rest.y);
    EXPECT_FALSE(BedPanel().interactionView->IsVisible());

    // Moving the body 20 units off takes it out of the area. The half second gives the icon time
    // to travel back to its exact resting height.
    cat.transform().SetPosition(useArea + glm::vec3(0.0f, 0.0f, -20.0f));
    runner->Advance(0.5f);
    EXPECT_FALSE(bed.IsIconBobbing());
    EXPECT_FLOAT_EQ(icon.transform().localPosition.y, rest.y);

    engine::GameObject& player = Registry().playerManager->gameObject();
    // Only x and z come from the use area. The character is placed on the floor at height 0, not
    // at the middle of the area like the cat.
    player.transform().SetPosition({useArea.x, 0.0f, useArea.z});
    runner->Advance(0.5f);
    EXPECT_TRUE(BedPanel().interactionView->IsVisible());
    EXPECT_TRUE(bed.IsIconBobbing());
}

TEST_F(ApartmentUpgradesTest, ThePieceInUseKeepsItsIconHiddenWhenTheViewChanges) {
    Launch();
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    runner->Advance(0.3f);
    // Sleep is offered only to a tired character, so the bar is lowered before the panel opens.
    // With a full bar the use button could not be clicked below.
    Hud()->energyFillImage->SetFillAmount(0.5f);
    engine::GameObject& player = Registry().playerManager->gameObject();
    const glm::vec3 useArea = bed.transform().position() + glm::vec3(1.6f, 1.0f, 0.0f);
    player.transform().SetPosition({useArea.x, 0.0f, useArea.z});
    runner->Advance(0.5f);
    ASSERT_TRUE(BedPanel().interactionView->IsVisible());

    // The sleep view replaces the follow camera, whose wall probe leaves the bed's use area.
    BedPanel().interactionButton->Click();
    runner->Advance(0.5f);
    EXPECT_TRUE(Registry().playerManager->isSleepingState);
    // The character still counts as lying in the bed, so losing the follow camera must not be
    // taken for someone walking away, which would bring the icon back.
    EXPECT_FALSE(bed.interactionIcon->activeSelf());
}

TEST_F(ApartmentUpgradesTest, AnotherBobStopsTheOneBefore) {
    Launch();
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    engine::TweenManager& tweens = engine::Tweens::Manager();
    bed.DoInteractionIconAnimation();
    // The count covers all running tweens, so only a comparison is meaningful: a second bob on top
    // of the first would raise it.
    const int running = tweens.ActiveCount();
    bed.DoInteractionIconAnimation();
    EXPECT_EQ(tweens.ActiveCount(), running);
    bed.StopInteractionAnimation();
    // Here the icon is already on its way back when the new bob begins. If that return went on
    // running, two tweens would pull at the same icon and the count would be higher.
    bed.DoInteractionIconAnimation();
    EXPECT_EQ(tweens.ActiveCount(), running) << "the way back stops too";
}

TEST_F(ApartmentUpgradesTest, TheBedPanelOffersSleepOnlyWhenTiredAndStaysOpenWhileAsleep) {
    Launch();
    UpgradeUiManager& ui = *Registry().upgradeUiManager;
    BedUpgradeUiManager& panel = BedPanel();
    engine::Image& energy = *Hud()->energyFillImage;
    // With the bar full the panel still opens, since it also sells upgrades, but its sleep button
    // is off. At 0.6 the button is on.
    for (const auto& [fill, offered] : {std::pair{1.0f, false}, std::pair{0.6f, true}}) {
        energy.SetFillAmount(fill);
        ui.OnBedInteractionResponse();
        EXPECT_EQ(panel.interactionButton->interactable, offered) << "energy " << fill;
        EXPECT_TRUE(panel.interactionView->IsVisible());
        ui.OnBedInteractionHide();
        EXPECT_FALSE(panel.interactionView->IsVisible());
    }

    ui.OnBedInteractionResponse();
    // The state is set directly, so this checks the hide rule alone, without the camera and
    // animation of going to bed.
    Registry().playerManager->isSleepingState = true;
    ui.OnBedInteractionHide();
    EXPECT_TRUE(panel.interactionView->IsVisible()) << "left open while asleep";
    Registry().playerManager->isSleepingState = false;
    ui.OnBedInteractionHide();
    EXPECT_FALSE(panel.interactionView->IsVisible());
    EXPECT_TRUE(panel.upgradeParent->activeSelf());
}

TEST_F(ApartmentUpgradesTest, TheDeskUseButtonSeatsAndThenOnlyStandsUp) {
    Launch();
    CameraManager& cameras = *Registry().cameraManager;
    PlayerManager& player = *Registry().playerManager;
    TableUpgradeUiManager& desk = *Registry().tableUpgradeUiManager;
    Registry().upgradeUiManager->OnTableInteractionResponse();

    // Clearing the capture first means the count below covers only what the use button causes.
    capture->Clear();
    EXPECT_TRUE(desk.interactionButton->Click());
    EXPECT_TRUE(player.isSittings);
    EXPECT_EQ(CountLogged(*capture, "table Interaction enter"), 1) << "the desk heard of the seat";
    ASSERT_NE(cameras.currentCamera(), nullptr);
    EXPECT_EQ(cameras.currentCamera()->cameraType, CameraType::SitCamera);
    EXPECT_FALSE(Piece(ApartmentUpgradeType::Table).interactionIcon->activeSelf());
    EXPECT_FALSE(desk.upgradeParent->activeSelf());

    // Seated, the same button stands the character up and never sits it down again on top.
    EXPECT_TRUE(desk.interactionButton->Click());
    EXPECT_FALSE(player.isSittings);
    ASSERT_NE(cameras.currentCamera(), nullptr);
    // Which camera takes over is left open; it only has to be another one than the seat's.
    EXPECT_NE(cameras.currentCamera()->cameraType, CameraType::SitCamera);
    EXPECT_TRUE(desk.upgradeParent->activeSelf());
    EXPECT_TRUE(desk.interactionView->IsVisible()) << "back to the open panel";
    EXPECT_EQ(CountLogged(*capture, "table Interaction enter"), 1) << "standing up is no visit";
}

TEST_F(ApartmentUpgradesTest, TheFridgePanelSwapsItsUpgradeAreaForTheDoneButtonWhileEating) {
    Launch();
    UpgradeUiManager& ui = *Registry().upgradeUiManager;
    FridgeUpgradeUiManager& fridge = *Registry().fridgeUpgradeUiManager;
    PlayerManager& player = *Registry().playerManager;
    ui.OnFridgeInteractionResponse();
    ASSERT_TRUE(fridge.interactionView->IsVisible());
    EXPECT_FALSE(fridge.exitButton->gameObject().activeSelf());

    EXPECT_TRUE(fridge.interactionButton->Click());
    EXPECT_TRUE(player.isEating);
    EXPECT_FALSE(fridge.upgradeParent->activeSelf());
    EXPECT_TRUE(fridge.exitButton->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fridge.interactionFillImage->fillAmount(), Hud()->foodFillImage->fillAmount());
    // Hiding is what happens when the character leaves the fridge's area. During a meal it must
    // leave the panel open, because the Done button on it is needed to finish.
    ui.OnFridgeInteractionHide();
    EXPECT_TRUE(fridge.interactionView->IsVisible()) << "left open during the meal";

    // Done ends the meal but not the visit, so the panel stays until the hide that follows. That
    // hide also restores the upgrade area and puts the Done button away, ready for the next visit.
    EXPECT_TRUE(fridge.exitButton->Click());
    EXPECT_FALSE(player.isEating);
    EXPECT_TRUE(fridge.interactionView->IsVisible()) << "until the fridge is left";
    ui.OnFridgeInteractionHide();
    EXPECT_FALSE(fridge.interactionView->IsVisible());
    EXPECT_FALSE(fridge.exitButton->gameObject().activeSelf());
    EXPECT_TRUE(fridge.upgradeParent->activeSelf());
}

TEST_F(ApartmentUpgradesTest, EndingAFullMealWithTheUseButtonEndsItAsDoneDoesWithOneBurst) {
    Launch();
    capture->Clear();
    UpgradeUiManager& ui = *Registry().upgradeUiManager;
    FridgeUpgradeUiManager& fridge = *Registry().fridgeUpgradeUiManager;
    ui.OnFridgeInteractionResponse();
    ASSERT_TRUE(fridge.interactionButton->Click());
    runner->Advance(0.5f);
    ASSERT_TRUE(fridge.fridgeFoodUiManager->foodView->IsVisible());
    // The meal runs for totalProgressTime seconds. Half a second more takes it past its end, and
    // the flag checked next shows that a burst is now due.
    Registry().foodManager->OnEatenFoodResponse(100.0f);
    runner->Advance(Registry().foodManager->totalProgressTime + 0.5f);
    ASSERT_TRUE(Registry().foodManager->isShowFoodParticle);

    EXPECT_TRUE(fridge.interactionButton->Click());
    EXPECT_FALSE(Registry().playerManager->isEating);
    runner->Advance(0.5f);
    EXPECT_FALSE(fridge.fridgeFoodUiManager->foodView->IsVisible());
    // Done pressed as well, late: the burst is not played again.
    fridge.ExitInteraction();
    runner->Advance(0.5f);
    EXPECT_EQ(CountLogged(*capture, "meal complete"), 1);
}

// The completion burst of each activity: a pooled copy of the registry's particle, active at the
// piece's ground position.
int BurstsAt(engine::World& world, const UpgradeAbleManager& piece) {
    const std::string& name = ReferenceManager::Instance->taskCompleteParticle->objectName;
    const glm::vec3 at = piece.transform().position();
    int bursts = 0;
    for (const engine::GameObject* object : world.RootObjects()) {
        const auto* pooled = object->GetComponent<UniversalPoolAble>();
        const glm::vec3 position = object->transform().position();
        if (pooled != nullptr && pooled->objectName == name && object->activeSelf() &&
            std::abs(position.x - at.x) < 1e-3f && std::abs(position.z - at.z) < 1e-3f) {
            ++bursts;
        }
    }
    return bursts;
}

// Each refill as a player gets it: the character starts the activity, the activity's manager refills
// the need, and at its end the panel stands the character up (every furniture icon shows again) and
// the piece bursts.
TEST_F(ApartmentUpgradesTest, AFinishedActivityStandsTheCharacterUpShowsEveryIconAndBurstsAtItsPiece) {
    struct Case {
        const char* name;
        ApartmentUpgradeType piece;
        // Starts the activity; returns the seconds it lasts.
        float (*start)(engine::HeadlessRunner&);
        // What ends it once the need is full (nothing for the refills, which end by themselves).
        void (*leave)();
    };
    const Case cases[] = {
        {"sleep", ApartmentUpgradeType::Bed,
         [](engine::HeadlessRunner&) {
             Hud()->energyFillImage->SetFillAmount(0.9f);
             Registry().playerManager->StartPlayerSleepState();
             // EXPECT is used in these lambdas because ASSERT returns without a value, which a
             // function returning float cannot do.
             EXPECT_TRUE(Registry().sleepManager->IsRefilling()) << "the sleep manager heard of the bed";
             return Registry().sleepManager->currentSleepTime();
         },
         [] {}},
        {"play", ApartmentUpgradeType::ArcadeMachine,
         [](engine::HeadlessRunner&) {
             Hud()->happinessFillImage->SetFillAmount(0.9f);
             Registry().playerManager->StartArcadePlayState();
             EXPECT_TRUE(Registry().arcadeGameManager->IsRefilling()) << "the arcade heard of the game";
             return Registry().arcadeGameManager->currentSleepTime();
         },
         [] {}},
        {"meal", ApartmentUpgradeType::Fridge,
         [](engine::HeadlessRunner& game) {
             Registry().upgradeUiManager->OnFridgeInteractionResponse();
             EXPECT_TRUE(Registry().fridgeUpgradeUiManager->interactionButton->Click());
             game.Advance(0.5f);
             Registry().foodManager->OnEatenFoodResponse(100.0f);
             return Registry().foodManager->currentFoodTime();
         },
         [] { Registry().fridgeUpgradeUiManager->ExitInteraction(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts a game of its own, so a burst or state left by the one before cannot
        // be counted again.
        Launch();
        runner->Advance(0.3f);
        PlayerManager& player = *Registry().playerManager;
        UpgradeAbleManager& piece = Piece(c.piece);
        const float seconds = c.start(*runner);
        // All icons are hidden by hand first. Otherwise those of the pieces not in use would be
        // showing anyway, and the check at the end would not prove that standing up brings them
        // back.
        for (const engine::Ref<UpgradeAbleManager>& each : Registry().upgradeAbles) {
            each->HideInteractionIcon();
        }
        // Without this check a burst played at the start of the activity would pass for the one
        // expected at its end.
        EXPECT_EQ(BurstsAt(runner->world(), piece), 0);

        // The tenth of a second takes the activity just past its end. Sleep and play have then
        // ended by themselves, while the meal still needs the exit that follows.
        runner->Advance(seconds + 0.1f);
        c.leave();
        runner->Advance(0.4f);  // the meal's burst waits a moment for the character to stand
        EXPECT_FALSE(player.isSleepingState || player.isPlayingState || player.isEating);
        for (const engine::Ref<UpgradeAbleManager>& each : Registry().upgradeAbles) {
            EXPECT_TRUE(each->interactionIcon->activeSelf()) << each->gameObject().name;
        }
        EXPECT_EQ(BurstsAt(runner->world(), piece), 1);
    }
}

// Using a piece takes down the indicator leading to it, for good, and a piece's explanation still up.
TEST_F(ApartmentUpgradesTest, TheUseButtonsTakeDownTheirPiecesIndicatorAndAVisibleExplanation) {
    // Each row ties a use button to its piece, its indicator and the saved flag of that indicator.
    // The member pointers let one loop body serve all four.
    struct Case {
        const char* name;
        void (UpgradeUiManager::*use)();
        ApartmentUpgradeType piece;
        IndicatorType indicator;
        bool TutorialInfo::*flag;
    };
    const Case cases[] = {
        {"desk", &UpgradeUiManager::OnTableInteractionButtonResponse, ApartmentUpgradeType::Table,
         IndicatorType::Pc, &TutorialInfo::isPcIndicatorShowing},
        {"bed", &UpgradeUiManager::OnBedInteractionButtonResponse, ApartmentUpgradeType::Bed,
         IndicatorType::Bed, &TutorialInfo::isBedIndicatorShowing},
        {"arcade", &UpgradeUiManager::OnArcadeMachineInteractionButtonResponse,
         ApartmentUpgradeType::ArcadeMachine, IndicatorType::Arcade, &TutorialInfo::isArcadeIndicatorShowing},
        {"fridge", &UpgradeUiManager::OnFridgeInteractionButtonResponse, ApartmentUpgradeType::Fridge,
         IndicatorType::Fridge, &TutorialInfo::isFridgeIndicatorShowing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        AddTutorial();
        // The door's stays up, so hiding the last furniture indicator does not bring the desk's back.
        tutorial.manager->ShowInstructionIndicator(c.indicator);
        tutorial.manager->ShowInstructionIndicator(IndicatorType::ApartmentDoor);
        // The flag is switched on by hand so that finding it false on disk afterwards proves it
        // was both cleared and written.
        Saved().tutorialInfo.*c.flag = true;
        // The fridge's explanation is shown in every case, even for the desk or the bed, because
        // using a piece puts away whichever explanation is up.
        tutorial.views->fridgeView->Show();

        (Registry().upgradeUiManager.Get()->*c.use)();
        EXPECT_FALSE(tutorial.Indicator(c.indicator).isShowIndicator);
        EXPECT_TRUE(tutorial.Indicator(IndicatorType::ApartmentDoor).isShowIndicator) << "only its own";
        EXPECT_FALSE(SavedRecord().tutorialInfo.*c.flag) << "cleared and saved";
        EXPECT_FALSE(tutorial.views->fridgeView->IsVisible());
        EXPECT_FALSE(Piece(c.piece).interactionIcon->activeSelf()) << "the use itself went on";
    }
}

TEST_F(ApartmentUpgradesTest, WalkingUpToAPieceExplainsItOnceAndLeavingOrUpgradingPutsTheExplanationAway) {
    Launch();
    AddTutorial();
    ApartmentUpgradeManager& pieces = *Registry().apartmentUpgradeManager;
    struct Case {
        ApartmentUpgradeType piece;
        engine::Ref<engine::View> ApartmentTutorialReferences::*view;
        bool TutorialInfo::*seen;
    };
    const Case cases[] = {
        {ApartmentUpgradeType::Bed, &ApartmentTutorialReferences::bedView, &TutorialInfo::isBedTutorialShown},
        {ApartmentUpgradeType::Fridge, &ApartmentTutorialReferences::fridgeView,
         &TutorialInfo::isFridgeTutorialShown},
        {ApartmentUpgradeType::ArcadeMachine, &ApartmentTutorialReferences::arcadeView,
         &TutorialInfo::isArcadeTutorialShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.piece)));
        engine::View& explanation = *(tutorial.views->*c.view);
        tutorial.views->apartmentView->Show();
        // The first visit does three things at once: it hides the welcome, shows this piece's
        // explanation and marks it as seen.
        pieces.ShowUpgradeAbleInteraction(Piece(c.piece));
        EXPECT_FALSE(tutorial.views->apartmentView->IsVisible()) << "the welcome makes way";
        EXPECT_TRUE(explanation.IsVisible());
        EXPECT_TRUE(Saved().tutorialInfo.*c.seen);
        pieces.HideUpgradeAbleInteraction(Piece(c.piece));
        EXPECT_FALSE(explanation.IsVisible());

        // The seen flag is now set, so a second visit opens the piece without its explanation. It
        // is then shown by hand to check that an upgrade also puts it away.
        pieces.ShowUpgradeAbleInteraction(Piece(c.piece));
        EXPECT_FALSE(explanation.IsVisible()) << "once only";
        explanation.Show();
        ASSERT_TRUE(pieces.Upgrade(c.piece));
        EXPECT_FALSE(explanation.IsVisible());
        // Leaves the piece before the next case begins, as the character can stand at only one of
        // them.
        pieces.HideUpgradeAbleInteraction(Piece(c.piece));
    }
    // The desk explains nothing of its own but still sends the welcome away.
    tutorial.views->apartmentView->Show();
    pieces.ShowUpgradeAbleInteraction(Piece(ApartmentUpgradeType::Table));
    EXPECT_FALSE(tutorial.views->apartmentView->IsVisible());
    EXPECT_TRUE(Registry().tableUpgradeUiManager->interactionView->IsVisible());
    for (const engine::View* view : {tutorial.views->bedView.Get(), tutorial.views->fridgeView.Get(),
                                     tutorial.views->arcadeView.Get()}) {
        EXPECT_FALSE(view->IsVisible());
    }
}

TEST_F(ApartmentUpgradesTest, WithEveryIndicatorUpEachTimeAPieceInUseTakesThemDownUntilItIsLeft) {
    // The empty change still has an effect: LaunchWith marks the apartment tutorial as shown
    // before the second launch, so this test starts on a save where the introduction is over.
    LaunchWith([](GameInformation&) {});
    AddTutorial();
    tutorial.manager->isShowEveryTime = true;
    tutorial.manager->ShowUpgradeAblesIndicator();
    // The order matters, since Showing() is compared with this list as a whole.
    const std::vector<IndicatorType> all = {IndicatorType::Pc, IndicatorType::Bed, IndicatorType::Arcade,
                                            IndicatorType::Fridge, IndicatorType::ApartmentDoor};
    ASSERT_EQ(tutorial.Showing(), all);
    UpgradeUiManager& ui = *Registry().upgradeUiManager;

    // Sleeping takes down all five indicators, not only the bed's own as in the single-indicator
    // test above.
    ui.OnBedInteractionButtonResponse();
    ASSERT_TRUE(Registry().playerManager->isSleepingState);
    EXPECT_TRUE(tutorial.Showing().empty());
    ui.OnBedInteractionHide();  // asleep: the panel stays, the indicators come back
    EXPECT_EQ(tutorial.Showing(), all);
}

TEST_F(ApartmentUpgradesTest, WithoutATutorialThePiecesOpenAreUsedAndUpgradedAsBefore) {
    Launch();
    // With the registry's reference empty, every step below has to do without the tutorial:
    // opening, using, leaving and upgrading.
    Registry().apartmentTutorialManager = nullptr;
    ApartmentUpgradeManager& pieces = *Registry().apartmentUpgradeManager;
    UpgradeAbleManager& bed = Piece(ApartmentUpgradeType::Bed);
    Hud()->energyFillImage->SetFillAmount(0.5f);
    // Only errors from here on count, so the check at the end concerns the steps taken without a
    // tutorial.
    capture->Clear();

    pieces.ShowUpgradeAbleInteraction(bed);
    EXPECT_TRUE(BedPanel().interactionView->IsVisible());
    EXPECT_TRUE(BedPanel().interactionButton->Click());
    EXPECT_TRUE(Registry().playerManager->isSleepingState);
    // The same response wakes a sleeping character. It has to happen before the hide, because the
    // panel would stay open while the character is asleep.
    Registry().upgradeUiManager->OnBedInteractionButtonResponse();
    EXPECT_FALSE(Registry().playerManager->isSleepingState);
    pieces.HideUpgradeAbleInteraction(bed);
    EXPECT_FALSE(BedPanel().interactionView->IsVisible());
    ASSERT_TRUE(pieces.Upgrade(ApartmentUpgradeType::Bed));
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
    EXPECT_TRUE(capture->Texts(engine::LogLevel::Error).empty());
}

}  // namespace
