// Creator Life, the desktop program.
#include <iostream>
#include <memory>

#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "game/GameRegistration.h"
#include "core/SaveTool.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolderLock.h"

namespace {

int RunSaveTool(const engine::CommandLineOptions& options) {
    engine::WorldSettings settings;
    std::string error;
    if (!engine::App::MakeSettings(options, settings, error)) {
        std::cerr << "creator-life: " << error << "\n";
        return SaveTool::Failed;
    }
    // Export loads the save as the game does (its start-up tidies the folder) and import writes
    // it, so neither runs beside a game on the same folder; the path alone touches nothing.
    engine::DataFolderLock lock;
    if (!options.savePath && !engine::App::LockDataFolder(settings.dataFolder, lock)) {
        return engine::App::kExitFolderInUse;
    }
    int status = SaveTool::Failed;
    {
        engine::World world(settings);
        RegisterGame(world);
        if (!world.LoadSceneNow(options.scene, error)) {
            std::cerr << "creator-life: the scene '" << options.scene << "' could not be loaded:\n"
                      << error << "\n";
        } else if (options.savePath) {
            status = SaveTool::PrintSavePath(std::cout, std::cerr);
        } else if (options.exportSave) {
            status = SaveTool::ExportSave(std::cout, std::cerr);
        } else {
            status = SaveTool::ImportSave(*options.importSave, std::cout, std::cerr);
        }
        DataSaveManager::Shutdown();
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, options, error)) {
        std::cerr << "creator-life: " << error << "\nTry 'creator-life --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << engine::CommandLine::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "creator-life " << CREATOR_LIFE_VERSION << "\n";
        return 0;
    }

    if (options.screenshot && options.headless) {
        std::cerr << "creator-life: --screenshot needs the game window; leave out --headless\n";
        return 2;
    }
    if (options.autoplay) {
        std::cerr << "creator-life: --autoplay is not available in this build yet\n";
        return 2;
    }

    const bool tool = options.savePath || options.exportSave || options.importSave;
    // The tools print data on stdout, so the log goes to stderr only.
    auto console =
        tool ? std::make_shared<engine::ConsoleLogSink>(std::cerr, std::cerr, engine::ConsoleColorMode::Never)
             : std::make_shared<engine::ConsoleLogSink>();
    engine::Log::AddSink(console);
    if (tool) {
        return RunSaveTool(options);
    }
    engine::AppHooks hooks;
    hooks.registerGame = &RegisterGame;
    // A player who leaves the window may never come back (a phone kills background apps): save now.
    hooks.onPause = [] {
        if (GameDataManager::Instance) {
            GameDataManager::Instance->SaveData();
        }
    };
    hooks.beforeExit = &DataSaveManager::Shutdown;
    return engine::App::Run(options, hooks);
}
