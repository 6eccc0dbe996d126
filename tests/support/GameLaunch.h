#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataSaveManager.h"
#include "core/GameInformationJson.h"
#include "game/GameRegistration.h"
#include "core/ReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/app/HeadlessRunner.h"

// Launches of the game one after another on one data folder, as a player quits and starts again.

// Ends the running game the way a clean exit does: pending saves are written first.
inline void CloseGame(std::unique_ptr<engine::HeadlessRunner>& runner) {
    if (runner) {
        DataSaveManager::Shutdown();
        runner.reset();
    }
}

// Closes the running game, then starts it anew: a fresh world loads `scene` from `assets` and runs
// its first frame.
inline ::testing::AssertionResult Relaunch(std::unique_ptr<engine::HeadlessRunner>& runner,
                                           const std::filesystem::path& assets,
                                           const std::filesystem::path& data,
                                           const std::string& scene = "Apartment") {
    CloseGame(runner);
    runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets, data}, &RegisterGame);
    std::string error;
    if (!runner->LoadScene(scene, &error)) {
        return ::testing::AssertionFailure() << "the scene " << scene << " did not load: " << error;
    }
    runner->Step();
    return ::testing::AssertionSuccess();
}

// Steps frames until the apartment's curtain has opened, as a player waits before pressing anything:
// nothing under the curtain takes a press while it is shown.
inline void WaitForCurtain(engine::HeadlessRunner& runner) {
    for (int frame = 0; frame < 600; ++frame) {
        const ReferenceManager* registry = ReferenceManager::Instance.Get();
        if (registry == nullptr || !registry->sceneTransitionManager ||
            registry->sceneTransitionManager->curtainState() == SceneTransitionManager::CurtainState::Open) {
            return;
        }
        runner.Step();
    }
    ADD_FAILURE() << "the curtain never opened";
}

// The record as the save file holds it once every pending save has landed.
inline GameInformation SavedRecord() {
    EXPECT_TRUE(DataSaveManager::Flush());
    GameInformation record;
    std::string error;
    const auto text = DataSaveManager::GetData("GameInfo", SaveFileType::JsonFile);
    EXPECT_TRUE(text && GameInformationJson::Read(*text, record, error)) << error;
    return record;
}
