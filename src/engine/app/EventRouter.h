#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {

class Input;

// Turns SDL's events into the engine's input: mouse and first finger as the pointer (pixels from
// the bottom-left of the drawable), keys, typed text and the first game controller's left stick.
class EventRouter {
public:
    explicit EventRouter(Input& input) : _input(input) {}
    ~EventRouter();
    EventRouter(const EventRouter&) = delete;
    EventRouter& operator=(const EventRouter&) = delete;

    // Window size in points and drawable size in pixels; they differ on high-DPI screens.
    void SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    // Returns true when the event asked the program to quit.
    bool Route(const SDL_Event& event);

    // The stick dead zone, as a fraction of full deflection.
    static constexpr float kDeadZone = 0.2f;

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    void OpenController(int deviceIndex);

    Input& _input;
    glm::vec2 _windowPoints{540, 960};
    glm::vec2 _drawablePixels{540, 960};
    SDL_GameController* _controller = nullptr;
    glm::vec2 _stick{0.0f};
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

}  // namespace engine
