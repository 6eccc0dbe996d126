#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/EventRouter.h"
#include "engine/app/FrameClock.h"
#include "engine/app/TextEntryBridge.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

class ScriptRunner;
struct Script;

// Runs the world in a real window: SDL events to input, a frame on the frame clock (real, or
// virtual with --virtual-time), the 3D view, the UI over it, then the swap. On virtual time frames
// are stepped as fast as the machine can and the window is redrawn kVirtualTimeDrawsPerSecond times
// a wall-clock second, so game time runs ahead of the wall clock. Ends when the window
// closes, `stop` is set, or the asked frames or seconds have run (or the script ends); then writes
// the --screenshot of the last frame.
//
// While the window is away (focus lost, minimised, sent to the background) the world is not
// stepped, so no clock moves, and `onPause` (may be empty) runs once per time away: the game saves
// there. In the browser a page put away (hidden, left, frozen) is such a time away, and `onPause`
// runs at once from the page's event. A scripted run is driven by its script, not by a player at the window,
// so it never pauses.
//
// The loop is driven one pass at a time (Open, Frame until it says Over, Close), so the browser's
// frame callback can drive it as well as a plain loop on the desktop.
class WindowedLoop {
public:
    enum class Pass {
        Drawn,    // the world stepped and the picture was drawn
        Stepped,  // the world stepped; on virtual time the picture waits for a later pass
        Paused,   // the player is away: nothing moved
        Over,     // the run has ended; call Close
    };

    // With a script, it runs one script frame before each world step and ends with the script.
    WindowedLoop(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                 const Script* script, std::function<void()> onPause);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    // Opens the window and the drawing; false with `error` when it cannot.
    bool Open(std::string& error);
    Pass Frame();
    // Logs the run, shuts the drawing down and returns the exit status; `error` says why when it
    // is not 0.
    int Close(std::string& error);

    // Open, every pass, Close, in a plain loop.
    static int Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                   const Script* script, const std::function<void()>& onPause, std::string& error);

    // On virtual time, how often a second of the wall clock the window is redrawn at most.
    static constexpr double kVirtualTimeDrawsPerSecond = 30.0;
    // How long a paused loop sleeps between looks at the event queue (on the desktop; the browser
    // calls back at its own pace).
    static constexpr int kPausedWaitMilliseconds = 100;

private:
    bool Finished() const;
    void Draw(bool last);
    void StartControllers();
    void StopControllers();

    World& _world;
    const CommandLineOptions& _options;
    const std::atomic<bool>& _stop;
    const Script* _parsedScript;
    std::function<void()> _onPause;
    Window _window;
    Renderer _renderer;
    UiRenderer _ui;
    std::unique_ptr<EventRouter> _router;
    std::unique_ptr<ScriptRunner> _script;
    TextEntryBridge _textEntry;
    FrameClock _clock;
    bool _open = false;
    bool _controllers = false;
    bool _pauses;
    int _frameRate;
    uint64_t _frames = 0;
    uint64_t _drawn = 0;
    double _lastDrawn = 0.0;
    int _status = 0;
    bool _scriptOver = false;
    bool _failed = false;
    std::string _error;
    // A script's screenshots are taken after the next frame is drawn, before it is shown.
    std::vector<std::filesystem::path> _pendingShots;
};

}  // namespace engine
