#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine::test {

// A hidden window with an OpenGL 3.3 core context for the drawing tests. CTest runs those under
// xvfb-run; a missing display is a failure, never a skip, so a drawing test cannot pass by not
// drawing. Open() with ASSERT_NO_FATAL_FAILURE in SetUp; Close() in TearDown (also after a failed Open).
class GlTestWindow {
public:
    void Open(const char* title, int width, int height) {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display != nullptr && *display != '\0')
            << "no display: the drawing tests run under xvfb-run (scripts/setup-deps installs xvfb)";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _started = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        _window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        _context = SDL_GL_CreateContext(_window);
        ASSERT_NE(_context, nullptr) << SDL_GetError();
    }

    void Close() {
        if (_context != nullptr) {
            SDL_GL_DeleteContext(_context);
            _context = nullptr;
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
            _window = nullptr;
        }
        if (_started) {
            SDL_Quit();
            _started = false;
        }
    }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _started = false;
};

}  // namespace engine::test
