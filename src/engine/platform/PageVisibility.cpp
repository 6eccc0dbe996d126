#include "engine/platform/PageVisibility.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {

std::function<void()>& Away() {
    static std::function<void()> away;
    return away;
}

std::function<void()>& Back() {
    static std::function<void()> back;
    return back;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void creator_life_page_away() {
    if (Away()) {
        Away()();
    }
}

EMSCRIPTEN_KEEPALIVE void creator_life_page_back() {
    if (Back()) {
        Back()();
    }
}

}  // extern "C"

void WatchPageVisibility(std::function<void()> away, std::function<void()> back) {
    Away() = std::move(away);
    Back() = std::move(back);
    // clang-format off
    EM_ASM({
        if (Module["creatorLifeWatchingVisibility"]) {
            return;
        }
        Module["creatorLifeWatchingVisibility"] = true;
        // Once the program has ended there is no game left to tell.
        const running = function() {
            return !ABORT && !(typeof runtimeExited !== "undefined" && runtimeExited);
        };
        const away = function() { if (running()) Module["_creator_life_page_away"](); };
        const back = function() { if (running()) Module["_creator_life_page_back"](); };
        document.addEventListener("visibilitychange", function() {
            (document.visibilityState === "hidden" ? away : back)();
        });
        // pagehide also comes when the page is left for another one; freeze when the browser
        // stops a hidden page to spare the battery.
        window.addEventListener("pagehide", away);
        window.addEventListener("pageshow", back);
        document.addEventListener("freeze", away);
        document.addEventListener("resume", back);
    });
    // clang-format on
}

#else

void WatchPageVisibility(std::function<void()> /*away*/, std::function<void()> /*back*/) {}

#endif

}  // namespace engine::platform
