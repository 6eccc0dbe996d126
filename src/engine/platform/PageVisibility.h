#pragma once

#include <functional>

namespace engine::platform {

// In the browser: `away` runs the moment the page is put away (hidden, left for another page, or
// frozen by the browser) and `back` when it is shown or resumed again. Both run from the page's
// event at once, not from a frame: a hidden page gets no frames, and a phone may end it unseen.
// Watching again replaces the two; empty functions stop the watch. On the desktop nothing calls
// them (the window's own events tell the same there).
void WatchPageVisibility(std::function<void()> away, std::function<void()> back);

}  // namespace engine::platform
