#include "engine/app/App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/app/ScriptRunner.h"
#include "engine/app/WindowedLoop.h"
#include "engine/core/FileLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DataFolder.h"
#include "engine/data/DataFolderLock.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {
// Ctrl-C or a polite kill ends the run between two frames, so pending saves are written.
std::atomic<bool> g_stopRequested{false};
extern "C" void RequestStop(int) {
    g_stopRequested = true;
}

}  // namespace

std::filesystem::path App::AssetsFolder() {
    if (const char* fromEnvironment = std::getenv("CREATOR_LIFE_ASSETS");
        fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return CREATOR_LIFE_ASSETS_DIR;
}

bool App::MakeSettings(const CommandLineOptions& options, WorldSettings& settings, std::string& error) {
    DataFolder dataFolder;
    if (options.dataDir) {
        dataFolder.SetOverride(*options.dataDir);
    }
    if (!dataFolder.Ensure(error)) {
        return false;
    }
    settings.assetsFolder = AssetsFolder();
    settings.dataFolder = dataFolder.Path();
    std::error_code code;
    if (!std::filesystem::is_directory(settings.assetsFolder / "scenes", code)) {
        error = "no game data at " + settings.assetsFolder.string() + " (set CREATOR_LIFE_ASSETS)";
        return false;
    }
    return true;
}

int App::RunHeadless(World& world, const CommandLineOptions& options, const Script* parsedScript,
                     std::string& error) {
    std::unique_ptr<ScriptRunner> runner;
    if (parsedScript != nullptr) {
        runner = std::make_unique<ScriptRunner>(world, *parsedScript, ScriptHooks{});
    }
    ScriptRunner* script = runner.get();
    // Taps and the camera must agree on the screen, as the window's drawable makes them in a window.
    world.Service<UiInput>().SetScreenSize(static_cast<float>(world.screenSize.x),
                                           static_cast<float>(world.screenSize.y));
    // Virtual clocks: every frame is exactly one frame long, however fast the machine.
    const bool limited = options.frames || options.seconds || script == nullptr;
    const double seconds = options.seconds.value_or(options.frames ? 0.0 : kDefaultHeadlessSeconds);
    const float frame = 1.0f / static_cast<float>(world.targetFrameRate > 0 ? world.targetFrameRate : 60);
    uint64_t frames = 0;
    int status = 0;
    auto running = [&] {
        if (g_stopRequested) {
            return false;
        }
        if (!limited) {
            return true;  // the script decides
        }
        if (options.frames) {
            return frames < *options.frames;
        }
        return world.time().unscaledTime + 1e-9 < seconds;
    };
    while (running()) {
        if (script != nullptr && !StepScript(*script, status, error)) {
            break;
        }
        world.Step(frame);
        ++frames;
    }
    Log::Info("creator-life: ran " + std::to_string(frames) + " frames" +
              (g_stopRequested ? " (stopped by a signal)" : ""));
    return status;
}

bool App::StepScript(ScriptRunner& script, int& status, std::string& error) {
    switch (script.Update()) {
        case ScriptRunner::Status::Running:
            return !script.quitRequested();
        case ScriptRunner::Status::Finished:
            return false;
        case ScriptRunner::Status::Failed:
            error = script.error();
            status = 1;
            return false;
    }
    return false;
}

bool App::LockDataFolder(const std::filesystem::path& folder, DataFolderLock& lock) {
    std::string error;
    switch (lock.Acquire(folder, error)) {
        case DataFolderLock::Result::Acquired:
            return true;
        case DataFolderLock::Result::HeldElsewhere:
            std::cerr << "creator-life: " << error << "\n";
            return false;
        case DataFolderLock::Result::Failed:
            // Nothing can be written there either; the run goes on and reports what fails.
            Log::Warning("creator-life: " + error + "; going on without the lock");
            return true;
    }
    return true;
}

int App::Run(const CommandLineOptions& options, const AppHooks& hooks) {
    WorldSettings settings;
    std::string error;
    if (!MakeSettings(options, settings, error)) {
        std::cerr << "creator-life: " << error << "\n";
        return 1;
    }
    // Held until the saves are flushed at the end; two games on one folder would write over each
    // other's saves.
    DataFolderLock lock;
    if (!LockDataFolder(settings.dataFolder, lock)) {
        return kExitFolderInUse;
    }
    const std::filesystem::path logFile = settings.dataFolder / "creator-life.log";
    std::error_code code;
    // One older log is kept; the game logs every save, so the file would otherwise grow for ever.
    if (std::filesystem::file_size(logFile, code) > kMaxLogBytes && !code) {
        std::filesystem::rename(logFile, std::filesystem::path(logFile) += ".old", code);
    }
    auto fileSink = std::make_shared<FileLogSink>(logFile);
    Log::AddSink(fileSink);
    if (options.seed) {
        Random::Shared().InitState(*options.seed);
    }

    int status = 0;
    {
        World world(settings);
        if (options.timeScale) {
            world.time().timeScale = static_cast<float>(*options.timeScale);
        }
        if (hooks.registerGame) {
            hooks.registerGame(world);
        }
        if (!world.LoadSceneNow(options.scene, error)) {
            std::cerr << "creator-life: the scene '" << options.scene << "' could not be loaded:\n"
                      << error << "\n";
            status = 1;
        } else {
            g_stopRequested = false;
            std::signal(SIGINT, RequestStop);
            std::signal(SIGTERM, RequestStop);
            Script script;
            if (options.script && !ScriptRunner::Load(*options.script, script, error)) {
                std::cerr << "creator-life: " << error << "\n";
                status = 2;
            }
            if (status == 0) {
                const Script* parsed = options.script ? &script : nullptr;
                status = options.headless ? RunHeadless(world, options, parsed, error)
                                          : WindowedLoop::Run(world, options, g_stopRequested, parsed,
                                                              hooks.onPause, error);
                if (status != 0) {
                    std::cerr << "creator-life: " << error << "\n";
                }
            }
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        }
        if (hooks.beforeExit) {
            hooks.beforeExit();
        }
    }
    Log::RemoveSink(fileSink);
    return status;
}

}  // namespace engine
