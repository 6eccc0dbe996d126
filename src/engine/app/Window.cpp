/*
 * Owns the SDL video subsystem, one window and its OpenGL context, and runs the event and present
 * steps of each frame. Open acquires the three in that order and Close gives them back in reverse,
 * which also serves as the cleanup when Open fails halfway. PollEvents only records a wish to
 * close in a flag, leaving the window up until the owner acts on it. Swap presents a frame and
 * keeps the timestamp that the next frame's wait is measured from.
 */
#include "engine/app/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/platform/PageWindow.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

// An empty variable counts as unset, so DISPLAY="" is treated as no display.
bool Set(const char* variable) {
    return variable != nullptr && *variable != '\0';
}

}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowOptions& options, std::string& error) {
    // With a window already open, the new options are ignored and the call succeeds.
    if (isOpen()) {
        return true;
    }
    // Asked for by name (SDL_VIDEODRIVER), a driver is taken as it is; otherwise SDL would fall back
    // to one that draws nowhere and the game would run unseen.
    const bool driverChosen = Set(std::getenv("SDL_VIDEODRIVER"));
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    if (!driverChosen && !Set(std::getenv("DISPLAY")) && !Set(std::getenv("WAYLAND_DISPLAY"))) {
        error = std::string(
                    "no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                    "set). ") +
                kNoDisplayAdvice;
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the game window: ") + SDL_GetError() + ". " + kNoDisplayAdvice;
        return false;
    }
    // Lets Close balance this init with exactly one quit, even when a later step fails before a
    // window exists.
    _videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        // The message copies the driver's name before Close shuts down the subsystem that name
        // comes from.
        error = std::string("no display to open the game window on (SDL found only its '") + driver +
                "' video driver). " + kNoDisplayAdvice;
        Close();
        return false;
    }
    // OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser: the engine keeps to
    // what both have.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        platform::kBrowser ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    // SDL applies these attributes when the window and context are created, so they must be set
    // before both calls below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, platform::kBrowser ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.x, options.size.y, flags);
    if (_window == nullptr) {
        // The error is read before Close, whose own SDL calls could replace it.
        error = std::string("cannot open the game window: ") + SDL_GetError();
        Close();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        error = std::string(platform::kBrowser ? "cannot create a WebGL 2 context: "
                                               : "cannot create an OpenGL 3.3 core context: ") +
                SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    platform::LeaveCanvasSizeToPage();
    // Adaptive sync first, then plain vsync; without either the frame pacing in Swap takes over.
    _vsync = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // Turned off explicitly, since a new context may start with vsync on.
    if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    _fullscreen = options.fullscreen;
    _shouldClose = false;
    _lastFrame = SDL_GetPerformanceCounter();
    return true;
}

// The context goes before its window, and the window before the subsystem. Each handle is cleared
// once released, so a second call does nothing, as when the destructor follows an explicit Close.
void Window::Close() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _videoStarted = false;
    }
}

void Window::PollEvents(const EventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            _shouldClose = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                   _window != nullptr && event.window.windowID == SDL_GetWindowID(_window)) {
            _shouldClose = true;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            // Key repeats are ignored, so holding F11 toggles once.
            ToggleFullscreen();
        }
        if (sink) {
            sink(event);
        }
    }
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size(0);
    if (_window != nullptr) {
        SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    }
    return platform::DrawingBufferSize(size);
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size(0);
    if (_window != nullptr) {
        SDL_GetWindowSize(_window, &size.x, &size.y);
    }
    return size;
}

void Window::ToggleFullscreen() {
    if (_window == nullptr) {
        return;
    }
    const bool wanted = !_fullscreen;
    // The flag changes only if SDL accepts the switch; after a refusal it still matches the
    // window.
    if (SDL_SetWindowFullscreen(_window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        _fullscreen = wanted;
    }
}

void Window::Swap(int targetFrameRate) {
    if (_window == nullptr) {
        return;
    }
    SDL_GL_SwapWindow(_window);
    // The browser paces frames itself, and a page that waits holds everything up.
    if (targetFrameRate <= 0 || platform::kBrowser) {
        _lastFrame = SDL_GetPerformanceCounter();
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 interval = frequency / static_cast<Uint64>(targetFrameRate);
    const Uint64 due = _lastFrame + interval;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < due) {
        // The division drops part of a millisecond, so the sleep may end early. With 1,000,000
        // ticks a second and a rate of 50, a last frame at 100,000 is due again at 120,000; at
        // 112,500 this sleeps 7 ms, not 7.5. Waking at 119,500 still records 120,000 below, so the
        // early wake does not shorten the schedule.
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    // A late frame starts a new schedule instead of rushing to catch up.
    _lastFrame = now < due + interval ? std::max(now, due) : now;
}

}  // namespace engine
