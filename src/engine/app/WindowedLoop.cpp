#include "engine/app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/EventRouter.h"
#include "engine/app/FrameClock.h"
#include "engine/app/Screenshot.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PageText.h"
#include "engine/platform/PageVisibility.h"
#include "engine/platform/PageWindow.h"
#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

namespace {

// Clears to a neutral colour when the scene has no camera, so the UI still has a background.
void ClearWithoutCamera(glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.12f, 0.12f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

WindowedLoop::WindowedLoop(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                           const Script* script, std::function<void()> onPause)
    : _world(world),
      _options(options),
      _stop(stop),
      _parsedScript(script),
      _onPause(std::move(onPause)),
      // Only a page takes the fields' places; the desktop spends no frame time on them.
      _textEntry(world, &platform::ShowPageText,
                 platform::kBrowser ? TextEntryBridge::Place(&platform::PlacePageFields) : nullptr),
      _clock(options.virtualTime, world.targetFrameRate > 0 ? world.targetFrameRate : 60),
      _pauses(script == nullptr),
      _frameRate(world.targetFrameRate > 0 ? world.targetFrameRate : 60) {}

WindowedLoop::~WindowedLoop() {
    if (_open) {
        std::string ignored;
        Close(ignored);
    }
}

int WindowedLoop::Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                      const Script* script, const std::function<void()>& onPause, std::string& error) {
    WindowedLoop loop(world, options, stop, script, onPause);
    if (!loop.Open(error)) {
        return 1;
    }
    while (loop.Frame() != Pass::Over) {
    }
    return loop.Close(error);
}

bool WindowedLoop::Open(std::string& error) {
    WindowOptions windowOptions;
    // Virtual time draws as fast as it can: no waiting for the display's refresh.
    windowOptions.vsync = !_options.virtualTime;
    windowOptions.size = platform::StartWindowSize(windowOptions.size);
    if (!_window.Open(windowOptions, error)) {
        return false;
    }
    _ui.spriteFolder = _world.settings().assetsFolder / "sprites";
    if (!_renderer.Initialise(error) || !_ui.Init(error)) {
        error = "cannot draw: " + error;
        _ui.Shutdown();
        _renderer.Shutdown();
        _window.Close();
        return false;
    }
    StartControllers();
    _router = std::make_unique<EventRouter>(Input::Get());
    platform::WatchPageVisibility([this] { _router->PutAway(); }, [this] { _router->ComeBack(); });
    platform::ConnectPageText(
        {[this](int deletes, std::string_view typed) { return _textEntry.Edit(deletes, typed); },
         [this] { _textEntry.Submit(); }});
    if (_parsedScript != nullptr) {
        ScriptHooks hooks;
        hooks.screenshot = [this](const std::filesystem::path& file, std::string&) {
            _pendingShots.push_back(file);
            return true;
        };
        _script = std::make_unique<ScriptRunner>(_world, *_parsedScript, hooks);
    }
    _open = true;
    return true;
}

// SDL's game controller system for the run: pads plugged in now or later arrive as events.
void WindowedLoop::StartControllers() {
    _controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_controllers) {
        Log::Warning(std::string("creator-life: no gamepads this run: ") + SDL_GetError());
    }
}

void WindowedLoop::StopControllers() {
    if (_controllers) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        _controllers = false;
    }
}

bool WindowedLoop::Finished() const {
    if (_stop || _window.ShouldClose() || _scriptOver || _failed) {
        return true;
    }
    if (_script != nullptr && !_options.frames && !_options.seconds) {
        return false;
    }
    if (_options.frames) {
        return _frames >= *_options.frames;
    }
    return _options.seconds && _world.time().unscaledTime + 1e-9 >= *_options.seconds;
}

WindowedLoop::Pass WindowedLoop::Frame() {
    if (!_open || Finished()) {
        return Pass::Over;
    }
    Input& input = Input::Get();
    input.BeginFrame();
    _router->SetSizes(_window.WindowSize(), _window.DrawableSize());
    _window.PollEvents([&](const SDL_Event& event) {
        if (_router->Route(event)) {
            _window.RequestClose();
        }
    });
    // Only a started game pauses: its saved record is loaded on the first frame, and saving
    // before that would write the first-run record over it.
    if (_pauses && _frames > 0 && _router->paused()) {
        // Nothing moves while the player is away; the desktop looks at the queue now and then,
        // the browser calls back when it pleases.
        if constexpr (!platform::kBrowser) {
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        }
        _clock.Restart();
        return Pass::Paused;
    }
    if (_router->TakeCameBack() && _pauses) {
        _clock.Restart();  // the page was away without a frame: that time is not played
    }
    _world.screenSize = _window.DrawableSize();

    if (_script != nullptr && !App::StepScript(*_script, _status, _error)) {
        _scriptOver = true;
    }
    _world.Step(_clock.Next());
    ++_frames;
    _textEntry.Update();
    if (_pauses && _frames == 1) {
        _router->onPause = _onPause;
        if (_router->paused() && _onPause) {
            _onPause();  // left before the game had started
        }
    }

    // On virtual time the clocks do not wait for the picture: frames are drawn a few dozen times a
    // second of the wall clock, and always the first, the last and those a screenshot takes.
    const double wall = FrameClock::SteadyNow();
    const bool last = Finished();
    if (_clock.isVirtual() && _frames > 1 && !last && _pendingShots.empty() &&
        wall - _lastDrawn < 1.0 / kVirtualTimeDrawsPerSecond) {
        return Pass::Stepped;
    }
    _lastDrawn = wall;
    Draw(last);
    return Finished() ? Pass::Over : Pass::Drawn;
}

void WindowedLoop::Draw(bool last) {
    const glm::ivec2 drawable = _window.DrawableSize();
    ++_drawn;
    if (const Camera* camera = Camera::main()) {
        _renderer.Render(_world, *camera, drawable);
    } else {
        ClearWithoutCamera(drawable);
    }
    _ui.Draw(_world, drawable);
    if (_drawn == 1) {
        Log::Info("creator-life: first frame drawn");
        platform::FirstFrameDrawn();
    }
    for (const std::filesystem::path& shot : _pendingShots) {
        std::string shotError;
        if (!Screenshot::Capture(drawable, shot, shotError)) {
            _error = "the script's screenshot could not be written: " + shotError;
            _status = 1;
            _scriptOver = true;
        }
    }
    _pendingShots.clear();
    if (_options.screenshot && last) {
        if (!Screenshot::Capture(drawable, *_options.screenshot, _error)) {
            _error = "the screenshot could not be written: " + _error;
            _status = 1;
            _failed = true;
            return;
        }
        Log::Info("creator-life: screenshot written to " + _options.screenshot->string());
    }
    // On virtual time the next frame starts at once; otherwise frames are paced to the rate.
    _window.Swap(_clock.isVirtual() ? 0 : _frameRate);
}

int WindowedLoop::Close(std::string& error) {
    if (!_open) {
        return 1;
    }
    _open = false;
    if (!_failed) {
        Log::Info("creator-life: ran " + std::to_string(_frames) + " frames in a window" +
                  (_clock.isVirtual() ? " on virtual time (" + std::to_string(_drawn) + " drawn)" : "") +
                  (_stop ? " (stopped by a signal)" : ""));
    }
    _script.reset();
    platform::WatchPageVisibility({}, {});
    platform::ConnectPageText({});
    _router.reset();
    StopControllers();
    _ui.Shutdown();
    _renderer.Shutdown();
    _window.Close();
    if (_status != 0) {
        error = _error;
    }
    return _status;
}

}  // namespace engine
