#pragma once

#include <atomic>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/World.h"

namespace engine {

struct Script;

// Runs the world in a real window: SDL events to input, a frame on the real clock, the 3D view,
// the UI over it, then the swap. Ends when the window closes, `stop` is set, or the asked frames
// or seconds have run (or the script ends); then writes the --screenshot of the last frame.
class WindowedLoop {
public:
    // Returns the process exit status; `error` says why when it is not 0.
    // With a script, it runs one script frame before each world step and ends with the script.
    static int Run(World& world, const CommandLineOptions& options, const std::atomic<bool>& stop,
                   const Script* script, std::string& error);

    // One frame never advances the clocks by more than this, whatever the stall.
    static constexpr float kMaxFrameSeconds = 0.25f;
};

}  // namespace engine
