#pragma once

#include <SDL.h>
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Creator Life";
    // In points; the drawable may have more pixels on a high-DPI screen.
    glm::ivec2 size{540, 960};
    bool vsync = true;
    bool fullscreen = false;
};

// The program's SDL window with an OpenGL 3.3 core context. Handles its own events (close, F11,
// size changes) and passes every event on, so the app can route input.
class Window {
public:
    using EventSink = std::function<void(const SDL_Event&)>;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with the reason in `error` (no display, no OpenGL 3.3) and nothing left open. Without a
    // display (no DISPLAY or WAYLAND_DISPLAY, or SDL found only a driver that draws nowhere) it fails
    // instead of running unseen, unless SDL_VIDEODRIVER names a driver on purpose.
    bool Open(const WindowOptions& options, std::string& error);

    static constexpr const char* kNoDisplayAdvice =
        "Run with --headless to play without a window, or under xvfb-run -a for a virtual display.";
    void Close();
    bool isOpen() const { return _window != nullptr; }

    // Drains SDL's queue; `sink` (may be empty) sees every event after the window's own handling.
    void PollEvents(const EventSink& sink);
    // The user closed the window or the system asked the program to quit.
    bool ShouldClose() const { return _shouldClose; }
    void RequestClose() { _shouldClose = true; }

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;

    void ToggleFullscreen();
    bool isFullscreen() const { return _fullscreen; }
    // Whether the driver accepted waiting for the display's refresh.
    bool vsyncActive() const { return _vsync; }

    // Shows the frame, then sleeps what is left of 1 / targetFrameRate since the previous frame,
    // so the program never spins when vsync is missing or ignored.
    void Swap(int targetFrameRate = 60);

    SDL_Window* handle() const { return _window; }
    SDL_GLContext context() const { return _context; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _shouldClose = false;
    bool _fullscreen = false;
    bool _vsync = false;
    bool _videoStarted = false;
    Uint64 _lastFrame = 0;
};

}  // namespace engine
