#pragma once

#include <glm/vec2.hpp>

namespace engine::platform {

// The size the game window opens at: `desktop` on the desktop; in the browser the page's whole
// inner size, as the canvas fills the page on a phone and on a desktop browser alike.
glm::ivec2 StartWindowSize(glm::ivec2 desktop);

// In the browser the page sizes the canvas's drawing buffer (its fitCanvas caps the pixel ratio),
// but SDL sets it to the full device ratio when its window opens and on every resize. Called once
// the window is open: refits the canvas and leaves resizing to the page. Does nothing on the desktop
// or on a page without fitCanvas.
void LeaveCanvasSizeToPage();

// The drawing buffer's size in pixels: in the browser the canvas's own, as the page set it (SDL's
// figure assumes the full device ratio); `desktop` on the desktop.
glm::ivec2 DrawingBufferSize(glm::ivec2 desktop);

}  // namespace engine::platform
