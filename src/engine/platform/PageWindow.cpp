/*
 * Picks the game window's opening size, asking the page through inline JavaScript in a browser
 * build.
 */
#include "engine/platform/PageWindow.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

glm::ivec2 StartWindowSize(glm::ivec2 desktop) {
#ifdef __EMSCRIPTEN__
    // clang-format off
    const int width = EM_ASM_INT({ return window.innerWidth | 0; });
    const int height = EM_ASM_INT({ return window.innerHeight | 0; });
    // clang-format on
    if (width > 0 && height > 0) {
        return {width, height};
    }
#endif
    // A page reporting no width or height ends here too.
    return desktop;
}

}  // namespace engine::platform
