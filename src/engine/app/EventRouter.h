#pragma once

#include <SDL.h>

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class Input;

// Turns SDL's events into the engine's input: mouse and first finger as the pointer (pixels from
// the bottom-left of the drawable), keys, typed text, and one game controller: its left stick (the
// same direction as the arrow keys) and its south button (confirm, like Enter). Controllers come and
// go while the game runs; the first one plugged in is used, and when it goes the next one left.
// SDL's game controller system must be running for any to arrive (the windowed loop starts it).
//
// It also tells when the game should pause: the window lost the focus or was minimised, or the phone
// sent the app to the background; and when it may go on again.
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

    bool hasController() const { return _controller != nullptr; }
    // Paused from the first losing event until the window is back; `onPause` runs once per pause.
    bool paused() const { return _paused; }
    std::function<void()> onPause;

    // The page was put away or shown again (in the browser, told at once from the page's event
    // rather than through the queue, since a hidden page gets no frames).
    void PutAway() { Pause(); }
    void ComeBack();
    // Whether the page came back since the last call: the loop's clock must not count the time away.
    bool TakeCameBack();

    // The stick dead zone, as a fraction of full deflection.
    static constexpr float kDeadZone = 0.2f;

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromNormalised(float x, float y) const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID gone);
    bool FromController(SDL_JoystickID which) const;
    void Pause();

    Input& _input;
    glm::vec2 _windowPoints{540, 960};
    glm::vec2 _drawablePixels{540, 960};
    SDL_GameController* _controller = nullptr;
    glm::vec2 _stick{0.0f};
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
    bool _paused = false;
    bool _cameBack = false;
};

}  // namespace engine
