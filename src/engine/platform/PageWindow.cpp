#include "engine/platform/PageWindow.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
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

void LeaveCanvasSizeToPage() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    const bool pageFits = EM_ASM_INT({
        if (typeof fitCanvas !== "function") {
            return 0;
        }
        fitCanvas();
        return 1;
    }) != 0;
    // clang-format on
    if (pageFits) {
        // SDL's only window resize handler; SDL reads the CSS size for each pointer event anyway.
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    }
#endif
}

glm::ivec2 DrawingBufferSize(glm::ivec2 desktop) {
#ifdef __EMSCRIPTEN__
    int width = 0;
    int height = 0;
    if (emscripten_get_canvas_element_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS &&
        width > 0 && height > 0) {
        return {width, height};
    }
#endif
    return desktop;
}

}  // namespace engine::platform
