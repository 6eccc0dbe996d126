#include "engine/platform/MainLoop.h"

#include <cstdlib>
#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

// Ends the page's program with `status`; the loop's owner has saved what it had to.
[[noreturn]] void ExitProgram(int status) {
    emscripten_force_exit(status);
    std::abort();  // not reached: the page's runtime has stopped
}

void BrowserFrame(void* argument) {
    auto* loop = static_cast<BrowserLoop*>(argument);
    if (loop->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    const int status = loop->finish();
    delete loop;
    ExitProgram(status);
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    auto* loop = new BrowserLoop{std::move(frame), std::move(finish)};
    // 0 frames a second: the browser's own frame callback paces the loop. Never returns.
    emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 1);
    return 0;
}

void FirstFrameDrawn() {
    // clang-format off
    EM_ASM({
        if (typeof Module["onFirstFrame"] === "function") {
            Module["onFirstFrame"]();
        }
    });
    // clang-format on
}

#else

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

void FirstFrameDrawn() {}

#endif

}  // namespace engine::platform
