/*
 * Checks how the video quality figure is worked out from three need bars and the PC's part levels,
 * and how it is written on the publish panel. The fixture builds a small scene in code, runs one
 * frame, then sets the tuning figures. A test fills the bars, fits out the PC and calls
 * CalculateVideoPercentage, then reads the results from the shared figures and the panel's labels.
 * Bars and PC must be set before that call, since the results are read straight after it, with no
 * further frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "production/PublishUiReference.h"
#include "production/VideoPercentageManager.h"
#include "support/TempFolder.h"
#include "upgrades/PcUpgradeSo.h"

namespace {

// The quality manager with a HUD and a publish panel built in code, and a PC of `parts` parts with
// `levels` levels each.
class VideoQualityTest : public ::testing::Test {
protected:
    VideoQualityTest() : runner({assets.path(), data.path()}, &RegisterGame) {
        runner.world().BuildScene("Quality", [&](engine::World& world) {
            engine::GameObject& managers = world.CreateObject("GameManager");
            auto* ledger = managers.AddComponent<CurrencyManager>();
            ledger->currencyInformationSo = &coins;
            managers.AddComponent<GameManager>()->currencyManager = ledger;
            registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
            engine::GameObject& hudObject = world.CreateObject("HUD");
            hud = hudObject.AddComponent<StatsUiReferences>();
            const auto bar = [&](const char* name) {
                return world.CreateObject(name, &hudObject.transform()).AddComponent<engine::Image>();
            };
            hud->foodFillImage = bar("Food");
            hud->energyFillImage = bar("Energy");
            hud->happinessFillImage = bar("Happiness");
            engine::GameObject& panelObject = world.CreateObject("Publish");
            panel = panelObject.AddComponent<PublishUiReference>();
            const auto label = [&](const char* name) {
                return world.CreateObject(name, &panelObject.transform()).AddComponent<engine::Text>();
            };
            panel->videoQualityText = label("Quality");
            panel->foodText = label("Food");
            panel->energyText = label("Energy");
            panel->happinessText = label("Happiness");
            panel->pcText = label("Pc");
            registry->publishUiReference = panel;
            manager = world.CreateObject("Quality").AddComponent<VideoPercentageManager>();
            manager->videoPercentageSo = &figures;
            manager->pcUpgradeSo = &pc;
            manager->videoQualityText = "Video quality";
        });
        // The first frame runs with the scene fully wired, before the tuning figures are set. With
        // these figures three full bars are worth 60 points, a PC at its last levels 30 and the
        // base 10, so the sum reaches exactly 100.
        runner.Step();
        figures.percentagePerStats = 20.0f;
        figures.minimumPercentage = 10.0f;
        figures.maxPercentagePc = 30.0f;
    }

    void Needs(float food, float energy, float happiness) {
        hud->foodFillImage->SetFillAmount(food);
        hud->energyFillImage->SetFillAmount(energy);
        hud->happinessFillImage->SetFillAmount(happiness);
    }

    // Rebuilds the part list from scratch, so nothing of an earlier case stays. `current` is
    // stored unchecked, which lets a case hold a level below the first.
    void Pc(int parts, int levels, int current) {
        pc.pcUpgrades.assign(static_cast<size_t>(parts), PcUpgradeInfo{});
        for (PcUpgradeInfo& part : pc.pcUpgrades) {
            part.pcUpgradeTypeInfos.resize(static_cast<size_t>(levels));
            part.currentIndex = current;
        }
    }

    // The runner's initialiser takes the paths of both folders, so they have to be declared before
    // it.
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    VideoPercentageSo figures;
    CurrencyInformationSo coins;
    PcUpgradeSo pc;
    ReferenceManager* registry = nullptr;
    StatsUiReferences* hud = nullptr;
    PublishUiReference* panel = nullptr;
    VideoPercentageManager* manager = nullptr;
};

TEST_F(VideoQualityTest, FullNeedsAndFirstLevelPartsMakeTheWorkedExample) {
    Needs(1.0f, 1.0f, 1.0f);
    Pc(6, 4, 0);
    manager->CalculateVideoPercentage();
    // The first of four levels earns a quarter of the PC's 30 points, 7.5. Three full bars add 60
    // and the base adds 10, which makes 77.5.
    EXPECT_FLOAT_EQ(figures.pcPercentage, 7.5f);
    EXPECT_FLOAT_EQ(figures.totalVideoPercentage, 77.5f);
    EXPECT_EQ(panel->videoQualityText->text, "Video quality 77.5%");
    EXPECT_EQ(panel->foodText->text, "20.0%");
    EXPECT_EQ(panel->pcText->text, "17.5%") << "the base points stand on the PC line";
}

TEST_F(VideoQualityTest, PartsAndNeedsSetTheFigureWithinItsCap) {
    struct Case {
        const char* name;
        float needs;
        int current;
        float minimum;
        float pc;
        float total;
    };
    // Half bars give 30, so the first row is 30 + 30 + 10 = 70. A level of -4 counts as the first
    // one and still earns 7.5. The last row adds up to 60 + 30 + 50 = 140 and is cut to 100.
    const Case cases[] = {
        {"every part at its last level", 0.5f, 3, 10.0f, 30.0f, 70.0f},
        {"empty bars", 0.0f, 0, 10.0f, 7.5f, 17.5f},
        {"a saved level below the first", 0.0f, -4, 10.0f, 7.5f, 17.5f},
        {"above 100", 1.0f, 3, 50.0f, 30.0f, 100.0f},
    };
    for (const Case& c : cases) {
        Needs(c.needs, c.needs, c.needs);
        Pc(6, 4, c.current);
        figures.minimumPercentage = c.minimum;
        manager->CalculateVideoPercentage();
        EXPECT_FLOAT_EQ(figures.pcPercentage, c.pc) << c.name;
        EXPECT_FLOAT_EQ(figures.totalVideoPercentage, c.total) << c.name;
    }
    // The label holds the last row's result, so it shows the capped figure and not 140.
    EXPECT_EQ(panel->videoQualityText->text, "Video quality 100.0%");
}

}  // namespace
