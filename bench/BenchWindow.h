#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Window.h"

// Opens the window a drawn-frame benchmark draws into, without vsync so frames are not held back;
// without a display the benchmark is skipped with the reason.
inline bool OpenBenchWindow(engine::Window& window, benchmark::State& state) {
    std::string error;
    engine::WindowOptions options;
    options.vsync = false;
    if (!window.Open(options, error)) {
        state.SkipWithError(("no window, so no drawn frame: " + error).c_str());
        return false;
    }
    return true;
}
