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
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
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

namespace {

// One run of the game, from the folders to the last save. It is driven in steps (Start, a pass of
// the window's loop per frame, Finish) and owns everything, as the browser drives the passes from
// its frame callback long after App::Run's stack is gone.
class GameRun {
public:
    GameRun(CommandLineOptions options, AppHooks hooks)
        : _options(std::move(options)), _hooks(std::move(hooks)) {}

    // False when the run is already over (see Finish for the status).
    bool Start() {
        if (!App::MakeSettings(_options, _settings, _error)) {
            std::cerr << "creator-life: " << _error << "\n";
            _status = 1;
            return false;
        }
        // Held until the saves are flushed at the end; two games on one folder would write over
        // each other's saves.
        if (!App::LockDataFolder(_settings.dataFolder, _lock)) {
            _status = App::kExitFolderInUse;
            return false;
        }
        const std::filesystem::path logFile = _settings.dataFolder / "creator-life.log";
        std::error_code code;
        // One older log is kept; the game logs every save, so the file would otherwise grow for ever.
        if (std::filesystem::file_size(logFile, code) > App::kMaxLogBytes && !code) {
            std::filesystem::rename(logFile, std::filesystem::path(logFile) += ".old", code);
        }
        _fileSink = std::make_shared<FileLogSink>(logFile);
        Log::AddSink(_fileSink);
        if (_options.seed) {
            Random::Shared().InitState(*_options.seed);
        }

        _world = std::make_unique<World>(_settings);
        if (_options.timeScale) {
            _world->time().timeScale = static_cast<float>(*_options.timeScale);
        }
        if (_hooks.registerGame) {
            _hooks.registerGame(*_world);
        }
        if (!_world->LoadSceneNow(_options.scene, _error)) {
            std::cerr << "creator-life: the scene '" << _options.scene << "' could not be loaded:\n"
                      << _error << "\n";
            _status = 1;
            return false;
        }
        g_stopRequested = false;
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        _signalsSet = true;
        if (_options.script && !ScriptRunner::Load(*_options.script, _script, _error)) {
            std::cerr << "creator-life: " << _error << "\n";
            _status = 2;
            return false;
        }
        const Script* parsed = _options.script ? &_script : nullptr;
        if (_options.headless) {
            _status = App::RunHeadless(*_world, _options, parsed, _error);
            ReportFailure();
            return false;
        }
        _loop = std::make_unique<WindowedLoop>(*_world, _options, g_stopRequested, parsed, _hooks.onPause);
        if (!_loop->Open(_error)) {
            _loop.reset();
            _status = 1;
            ReportFailure();
            return false;
        }
        return true;
    }

    // One pass of the window's loop; false when the run is over. In the browser a call steps
    // frames until one is drawn, so a virtual-time run is not held to the display's rate.
    bool Frame() {
        for (;;) {
            switch (_loop->Frame()) {
                case WindowedLoop::Pass::Drawn:
                case WindowedLoop::Pass::Paused:
                    return true;
                case WindowedLoop::Pass::Stepped:
                    if constexpr (platform::kBrowser) {
                        continue;
                    }
                    return true;
                case WindowedLoop::Pass::Over:
                    _status = _loop->Close(_error);
                    _loop.reset();
                    ReportFailure();
                    return false;
            }
        }
    }

    // Saves, lets the folders go and returns the exit status.
    int Finish() {
        if (_loop) {
            _status = _loop->Close(_error);
            _loop.reset();
            ReportFailure();
        }
        if (_signalsSet) {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
        }
        if (_world && _hooks.beforeExit) {
            _hooks.beforeExit();
        }
        _world.reset();
        if (_fileSink) {
            Log::RemoveSink(_fileSink);
            _fileSink.reset();
        }
        return _status;
    }

private:
    void ReportFailure() {
        if (_status != 0 && !_error.empty()) {
            std::cerr << "creator-life: " << _error << "\n";
            _error.clear();
        }
    }

    CommandLineOptions _options;
    AppHooks _hooks;
    WorldSettings _settings;
    std::string _error;
    DataFolderLock _lock;
    std::shared_ptr<FileLogSink> _fileSink;
    std::unique_ptr<World> _world;
    Script _script;
    std::unique_ptr<WindowedLoop> _loop;
    bool _signalsSet = false;
    int _status = 0;
};

}  // namespace

int App::Run(const CommandLineOptions& options, const AppHooks& hooks) {
    auto run = std::make_shared<GameRun>(options, hooks);
    if (!run->Start()) {
        return run->Finish();
    }
    return platform::RunMainLoop([run] { return run->Frame(); }, [run] { return run->Finish(); });
}

}  // namespace engine
