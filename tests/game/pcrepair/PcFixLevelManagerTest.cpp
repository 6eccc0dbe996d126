/*
 * Starts the repair scene with a level list that yields no playable level and checks that one
 * error is logged, no level becomes current and the exit button still leads to the apartment.
 * Launch builds a temporary asset folder from two changed files plus links to the authored rest. A
 * capture sink listens from construction to destruction, so errors logged during the launch are
 * counted too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The authored assets seen through links, with some files written anew.
void MirrorAssets(const fs::path& from, const fs::path& to) {
    // A directory comes before its own contents, so it is there when links are placed in it.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (!fs::exists(target)) {
            fs::create_symlink(entry.path(), target);
        }
    }
}

// A repair scene whose level list is `levels` (JSON), with a level template holding no sockets.
class BrokenRepairLevels : public ::testing::TestWithParam<const char*> {
protected:
    BrokenRepairLevels() { engine::Log::AddSink(capture); }
    ~BrokenRepairLevels() override {
        // The sink stays attached while the game shuts down and only then leaves the shared log.
        CloseGame(runner);
        engine::Log::RemoveSink(capture);
    }

    void Launch(const std::string& levels) {
        assets.Write("prefabs/Empty Level.json",
                     R"({"name": "Empty Level", "components": [{"type": "PcFixLevel"}]})");
        std::string managers = ReadWholeFile(engine::App::AssetsFolder() / "scenes/PcRepair/Managers.json");
        const std::string authored = R"("levels": [)";
        const size_t at = managers.find(authored);
        ASSERT_NE(at, std::string::npos);
        const size_t end = managers.find(']', at);
        // The span runs from the key to the first closing bracket, so `"levels": ["a", "b"]`
        // becomes `"levels": []`; an entry holding a bracket itself would cut it short.
        managers.replace(at, end + 1 - at, "\"levels\": " + levels);
        assets.Write("scenes/PcRepair/Managers.json", managers);
        // Has to follow both writes, because mirroring skips files that already exist.
        MirrorAssets(engine::App::AssetsFolder(), assets.path());
        ASSERT_TRUE(Relaunch(runner, assets.path(), data.path(), "PcRepair"));
    }

    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

TEST_P(BrokenRepairLevels, AreReportedAndTheExitStillLeads) {
    Launch(GetParam());
    EXPECT_FALSE(PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel);
    EXPECT_EQ(capture->Texts(engine::LogLevel::Error).size(), 1u);
    runner->Advance(1.0f);
    std::string error;
    ASSERT_TRUE(runner->Click("Canvas/Screens/ExitButton", &error)) << error;
    runner->Advance(3.0f);
    EXPECT_EQ(engine::World::Get().activeSceneName(), "Apartment");
}

INSTANTIATE_TEST_SUITE_P(EmptyListOrNoSockets, BrokenRepairLevels,
                         ::testing::Values("[]", R"(["prefab:Empty Level"])"));

}  // namespace
