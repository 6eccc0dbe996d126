#pragma once

#include <functional>

namespace engine::platform {

// Calls `frame` until it returns false, then returns what `finish` returns: the exit status.
// On the desktop this is a plain loop. A browser page must get control back between frames, so
// there `frame` runs from the browser's frame callback, this call never returns, and the program
// ends with `finish`'s status once `frame` says so. Whatever the two use must therefore outlive
// the caller's stack: they own it.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

// Tells the page the game has drawn its first frame (it takes the loading screen away).
void FirstFrameDrawn();

}  // namespace engine::platform
