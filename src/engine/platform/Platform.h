#pragma once

// What differs between the desktop and the browser, in one place. Everything else in the engine
// and the game is the same code on both; a difference goes behind a function of this folder.
namespace engine::platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

// The browser build has no threads: work meant for a background thread is done at once instead.
inline constexpr bool kThreads = !kBrowser;

// In the browser the data folder lives in the page's persistent storage, mounted here.
inline constexpr const char* kBrowserDataHome = "/data";

}  // namespace engine::platform
