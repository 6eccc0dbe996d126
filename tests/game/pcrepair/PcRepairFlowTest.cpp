/*
 * Plays the trip from the apartment desk to the repair scene and back on the authored assets. A
 * save that makes the next desk visit break the PC is written and loaded again, then the desk
 * interaction leads into the repair. One test leaves with OK after a full repair, the other with
 * the exit button before it, and both end in the same check of the seated player. The helpers
 * build on each other: launch, break, then the check after leaving.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameDataManager.h"
#include "core/GameInformation.h"
#include "core/GameManager.h"
#include "core/PcFixSo.h"
#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixWireManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "production/MiniGameManager.h"
#include "support/GameLaunch.h"
#include "support/GlmExpect.h"
#include "support/TempFolder.h"
#include "upgrades/UpgradeUiManager.h"
#include "world/CameraManager.h"

namespace {

// From the apartment's desk, where the PC breaks, through the repair scene and back to the desk.
class PcRepairFlowTest : public ::testing::Test {
protected:
    // Closing here also covers tests that a failed assertion ended early.
    ~PcRepairFlowTest() override { CloseGame(runner); }

    // An apartment whose next desk visit breaks the PC.
    void LaunchBeforeTheBreak() {
        // The first launch only provides a live record to edit and save; the second one, on the
        // same data folder, starts the game from that save.
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        GameInformation& record = GameDataManager::Instance->gameInformation;
        record.tutorialInfo.isApartmentTutorialShown = true;
        record.miniGameInfo = {false, 3, 3};
        GameDataManager::Instance->SaveData();
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        WaitForCurtain(*runner);
        GameManager::Instance->GameStart();
    }
    void BreakThePc() {
        ReferenceManager::Instance->upgradeUiManager->OnTableInteractionButtonResponse();
        // The extra 0.1 s carries the game past the delay, so the flag is read after the delayed
        // step and not on its edge.
        runner->Advance(CameraManager::kTableInteractionDelay + 0.1f);
        ASSERT_TRUE(ReferenceManager::Instance->miniGameManager->isPcRepair);
        runner->Advance(3.0f);
        ASSERT_EQ(engine::World::Get().activeSceneName(), "PcRepair");
        ASSERT_TRUE(PcFixReferenceManager::Instance);
        // The ad consent form of a first run is answered first; it lies over every scene.
        runner->Click("Consent Dialog/Card/AcceptButton");
        runner->Advance(0.5f);
    }
    void ExpectSeatedBackAtTheDesk() {
        runner->Advance(3.0f);
        ASSERT_EQ(engine::World::Get().activeSceneName(), "Apartment");
        ASSERT_TRUE(ReferenceManager::Instance);
        const MiniGameManager& director = *ReferenceManager::Instance->miniGameManager;
        EXPECT_FALSE(director.pcFixSo->isPcFix) << "the reseat used the flag up";
        ExpectNear(ReferenceManager::Instance->playerReferences->gameObject().transform().position(),
                   director.playerPosition, 1e-4f);
        // The player must stand at the desk position as soon as the apartment is back, while the
        // sitting state gets another half second to appear.
        runner->Advance(0.5f);
        EXPECT_TRUE(ReferenceManager::Instance->playerManager->isSittings);
    }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(PcRepairFlowTest, ARepairedPcSendsThePlayerBackToTheDeskSeated) {
    LaunchBeforeTheBreak();
    BreakThePc();
    PcFixLevel& level = *PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel;
    EXPECT_EQ(level.pcFixLevelType, PcFixLevelType::Level01) << "the save's first repair";
    // Each wire is offered to each socket without dragging. Pairs that do not fit must be ignored,
    // so the level completes without the test matching kinds itself.
    for (const auto& wire : level.wires) {
        for (const auto& socket : level.sockets) {
            socket->CollidedWithWire(*wire);
        }
    }
    EXPECT_TRUE(PcFixReferenceManager::Instance->pcFixLevelManager->IsComplete());
    // Gives the game over panel time to appear before its button is clicked.
    runner->Advance(2.0f);
    std::string error;
    ASSERT_TRUE(runner->Click("Canvas/Screens/GameOver/Panel/OkButton", &error)) << error;
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown);
    ExpectSeatedBackAtTheDesk();
}

TEST_F(PcRepairFlowTest, TheExitButtonLeavesBeforeCompletionExactlyAsOkDoes) {
    LaunchBeforeTheBreak();
    BreakThePc();
    // No wire is plugged in this test, so the return to the desk cannot depend on a completed
    // level.
    runner->Advance(1.0f);
    std::string error;
    ASSERT_TRUE(runner->Click("Canvas/Screens/ExitButton", &error)) << error;
    ExpectSeatedBackAtTheDesk();
}

}  // namespace
