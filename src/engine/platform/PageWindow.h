#pragma once

#include <glm/vec2.hpp>

namespace engine::platform {

// The size the game window opens at: `desktop` on the desktop; in the browser the page's whole
// inner size, as the canvas fills the page on a phone and on a desktop browser alike.
glm::ivec2 StartWindowSize(glm::ivec2 desktop);

}  // namespace engine::platform
