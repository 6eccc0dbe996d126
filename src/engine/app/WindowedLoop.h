#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/World.h"

namespace engine {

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
// there. A scripted run is driven by its script, not by a player at the window, so it never pauses.
class WindowedLoop {
public:
    // Returns the process exit status; `error` says why when it is not 0.
    // With a script, it runs one script frame before each world step and ends with the script.
    static int Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                   const Script* script, const std::function<void()>& onPause, std::string& error);

    // On virtual time, how often a second of the wall clock the window is redrawn at most.
    static constexpr double kVirtualTimeDrawsPerSecond = 30.0;
    // How long a paused loop sleeps between looks at the event queue.
    static constexpr int kPausedWaitMilliseconds = 100;
};

}  // namespace engine
