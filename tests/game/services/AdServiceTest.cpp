/*
 * Plays the real apartment scene to check when the consent form appears and when a rewarded advert
 * pays for an upgrade. The tests relaunch the game on one data folder, click through the interface
 * by object path and let game time pass between the steps. What one launch saves is there for the
 * next, which is how the consent test tells a first launch from a later one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/ConsentService.h"
#include "services/AdService.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "upgrades/BedUpgradeUiManager.h"
#include "upgrades/UpgradeAbleManager.h"

namespace {

constexpr const char* kClose = "Ad Overlay/Card/CloseButton";
constexpr const char* kNameOk = "Canvas/NameView/Card/OkButton";
constexpr const char* kPlay = "Canvas/PlayView/PlayButton";

// The authored apartment on a fresh data folder, launch after launch.
class AdServiceInTheApartment : public ::testing::Test {
protected:
    // Closing here, in the destructor's body, ends the game before the members go, so the data
    // folder is still there while it shuts down.
    ~AdServiceInTheApartment() override { CloseGame(runner); }
    void Launch() { ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path())); }
    engine::ConsentService& Consent() { return runner->world().Service<engine::ConsentService>(); }
    // Waits for the curtain before it clicks. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void Click(const char* path) {
        WaitForCurtain(*runner);
        std::string error;
        ASSERT_TRUE(runner->Click(path, &error)) << error;
    }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(AdServiceInTheApartment, AsksForConsentOnceTheStartScreenIsGoneAndNeverAgain) {
    Launch();
    ASSERT_TRUE(AdService::Instance);
    runner->Advance(2.0f);
    EXPECT_TRUE(AdService::Instance->IsVideoAvailable()) << "the authored network fills at once";
    EXPECT_FALSE(Consent().IsFormShowing()) << "over the name entry";
    Click(kNameOk);
    runner->Advance(1.0f);
    EXPECT_FALSE(Consent().IsFormShowing()) << "over the Play view";
    Click(kPlay);
    runner->Advance(0.5f);
    ASSERT_TRUE(Consent().IsFormShowing());

    // A pad cannot point: its south button accepts.
    engine::Input& input = runner->world().Service<engine::Input>();
    input.KeyDown(engine::Key::GamepadSouth);
    runner->Step();
    input.KeyUp(engine::Key::GamepadSouth);
    runner->Step();
    EXPECT_FALSE(Consent().IsFormShowing());
    EXPECT_EQ(Consent().status(), engine::ConsentStatus::Granted);

    // The name entry is not clicked this time: the second launch goes straight to the Play button
    // on the same saved data.
    Launch();
    Click(kPlay);
    runner->Advance(1.0f);
    EXPECT_FALSE(Consent().IsFormShowing()) << "asked again on a later launch";
}

TEST_F(AdServiceInTheApartment, AnAdvertPaidUpgradeComesWithTheEarnedRewardAndOnlyThen) {
    Launch();
    runner->Advance(1.0f);
    ReferenceManager& registry = *ReferenceManager::Instance;
    BedUpgradeUiManager& panel = *registry.bedUiUpgradeManager;
    const UpgradeAbleManager& bed =
        *registry.apartmentUpgradeManager->GetUpgradeAbleManager(ApartmentUpgradeType::Bed);
    // The ledger and the saved record each hold the coin count, so both are set to 0. With no
    // coins the next bed level can only be offered for an advert.
    GameManager::Instance->currencyManager->currencyInformationSo->totalCoin = 0;
    GameDataManager::Instance->gameInformation.totalCoin = 0;
    panel.ShowBedUpgrade();
    ASSERT_TRUE(panel.IsPaidByAdvert());

    ASSERT_TRUE(panel.upgradeButton->Click());
    engine::AdNetwork& network = runner->world().Service<engine::AdNetwork>();
    ASSERT_TRUE(network.IsShowing());
    // The level is still 0 after 2 seconds of the video and 1 after 6, so the reward falls in
    // between, while the advert is still open.
    runner->Advance(2.0f);
    EXPECT_EQ(bed.currentUpgradeIndex, 0) << "paid before the video was watched";
    runner->Advance(4.0f);
    EXPECT_EQ(bed.currentUpgradeIndex, 1);
    Click(kClose);
    runner->Advance(1.0f);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_EQ(bed.currentUpgradeIndex, 1) << "the close pays nothing more";
}

}  // namespace
