// Saves a growing counter in a loop until killed. Prints "r" once its first save of this run has
// landed. Usage:
//   save_crash_child <save file>          through the save store directly
//   save_crash_child --game <data folder> through the game: the apartment scene, its record, the
//                                         writer thread
#include <cstdio>
#include <string>

#include <unistd.h>

#include "SaveCrashRecord.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "game/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"

namespace {

int SaveThroughTheGame(const char* dataFolder) {
    engine::HeadlessRunner runner({engine::App::AssetsFolder(), dataFolder}, &RegisterGame);
    if (!runner.LoadScene("Apartment")) {
        std::fprintf(stderr, "the apartment scene did not load\n");
        return 1;
    }
    runner.Step();
    GameInformation& record = GameDataManager::Instance->gameInformation;
    // A player past the tutorial, so the launch that checks the file adds no start coins to it.
    record.tutorialInfo.isApartmentTutorialShown = true;
    bool announced = false;
    for (;;) {
        ++record.levelCount;
        record.totalCoin = record.levelCount * 7;
        record.playerName = save_crash::NameFor(record.levelCount);
        GameDataManager::Instance->SaveData();
        runner.Step();
        if (!announced && DataSaveManager::Flush()) {
            announced = ::write(STDOUT_FILENO, "r", 1) == 1;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--game") {
        return SaveThroughTheGame(argv[2]);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <save file> | --game <data folder>\n", argv[0]);
        return 2;
    }
    SaveFileStore store(argv[1]);
    save_crash::Loaded loaded = save_crash::Load(store);
    int32_t counter = loaded.record ? loaded.record->levelCount : 0;
    bool announced = false;
    for (;;) {
        ++counter;
        std::string error;
        if (!store.Write(save_crash::EncipheredRecord(counter), error)) {
            std::fprintf(stderr, "save failed: %s\n", error.c_str());
            return 1;
        }
        if (!announced) {
            announced = ::write(STDOUT_FILENO, "r", 1) == 1;
        }
    }
}
