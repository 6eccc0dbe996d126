/*
 * Route takes in SDL events one at a time, turns positions and codes into the engine's own terms
 * and hands them to Input. The router remembers what a single event cannot tell: which finger is
 * the pointer, both stick axes, the open controller and whether the game is paused. Positions are
 * scaled by the sizes from the last SetSizes call, so that call has to follow a change of window
 * size. Pausing arrives either through Route or directly through PutAway and ComeBack, and both
 * ways share the same flag.
 */
#include "engine/app/EventRouter.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

namespace {

// Leaves `key` untouched and returns false for a key the game has no use for, so the caller must
// test the result before reading it. Both Enter keys map to one Key.
bool KeyFor(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_w:
            key = Key::W;
            return true;
        case SDLK_a:
            key = Key::A;
            return true;
        case SDLK_s:
            key = Key::S;
            return true;
        case SDLK_d:
            key = Key::D;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_ESCAPE:
            key = Key::Escape;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_F11:
            key = Key::F11;
            return true;
        default:
            return false;
    }
}

// Maps a raw axis to -1..1. With a dead zone of 0.2, a raw 16384 is about 0.5 and comes out as
// (0.5 - 0.2) / 0.8 = 0.375.
float StickAxis(Sint16 raw) {
    const float value = static_cast<float>(raw) / 32767.0f;
    if (std::abs(value) < EventRouter::kDeadZone) {
        return 0.0f;
    }
    // Rescaled past the dead zone, so a gentle push starts from zero instead of jumping.
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    // The clamp matters at the negative end: -32768 / 32767 is slightly beyond -1.
    return sign *
           std::min(1.0f, (std::abs(value) - EventRouter::kDeadZone) / (1.0f - EventRouter::kDeadZone));
}

}  // namespace

EventRouter::~EventRouter() {
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
}

// Precondition: `gone` is the instance id of the pad now open, which FromController has checked.
void EventRouter::CloseController(SDL_JoystickID gone) {
    SDL_GameControllerClose(_controller);
    // Cleared before the search below, because OpenController does nothing while a pad is held.
    _controller = nullptr;
    // The stick and button are let go on the pad's behalf, so a direction or press held at the
    // moment of unplugging does not stay on.
    _stick = glm::vec2(0.0f);
    _input.SetGamepadStick(_stick);
    _input.KeyUp(Key::GamepadSouth);
    // Another pad still plugged in takes over.
    for (int i = 0; i < SDL_NumJoysticks() && _controller == nullptr; ++i) {
        // SDL's device list may still hold the removed pad, so it is skipped by its id.
        if (SDL_JoystickGetDeviceInstanceID(i) != gone) {
            OpenController(i);
        }
    }
}

// Compares instance ids, which stay with a pad while it is plugged in; device indices shift as
// pads come and go.
bool EventRouter::FromController(SDL_JoystickID which) const {
    return _controller != nullptr &&
           which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller));
}

void EventRouter::Pause() {
    if (_paused) {
        return;
    }
    // Set before the callback, so a focus loss followed by a minimise runs onPause once, and so
    // does a Pause made from inside it.
    _paused = true;
    if (onPause) {
        onPause();
    }
}

// Unlike the focus and foreground events in Route, this also leaves a note for TakeCameBack.
void EventRouter::ComeBack() {
    _paused = false;
    _cameBack = true;
}

// Reading the note clears it, so one return is reported to one caller.
bool EventRouter::TakeCameBack() {
    const bool cameBack = _cameBack;
    _cameBack = false;
    return cameBack;
}

// Held to at least 1 x 1, since a minimised window may report zero and FromWindow divides by the
// window size.
void EventRouter::SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    _windowPoints = glm::max(glm::vec2(windowPoints), glm::vec2(1.0f));
    _drawablePixels = glm::max(glm::vec2(drawablePixels), glm::vec2(1.0f));
}

// Scales points to pixels and flips y. With a 540 x 960 window on a 1080 x 1920 drawable, (100,
// 200) becomes (200, 1920 - 400) = (200, 1520).
glm::vec2 EventRouter::FromWindow(float x, float y) const {
    const glm::vec2 scale = _drawablePixels / _windowPoints;
    return {x * scale.x, _drawablePixels.y - y * scale.y};
}

// SDL gives fingers as fractions of the window from its top-left, so no point size is needed:
// (0.25, 0.25) on 1080 x 1920 becomes (270, 1440).
glm::vec2 EventRouter::FromNormalised(float x, float y) const {
    return {x * _drawablePixels.x, (1.0f - y) * _drawablePixels.y};
}

// A second pad is ignored while one is open. If SDL cannot open the pad, _controller stays null
// and a later one can still be taken.
void EventRouter::OpenController(int deviceIndex) {
    if (_controller == nullptr && SDL_IsGameController(deviceIndex)) {
        _controller = SDL_GameControllerOpen(deviceIndex);
    }
}

bool EventRouter::Route(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send mouse events; the finger events below are the ones to trust.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _input.PointerDown(
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                _input.PointerUp(
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _input.PointerMove(
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the first one lifts, so the pointer cannot jump
            // between two touches.
            if (!_fingerDown) {
                _fingerDown = true;
                _finger = event.tfinger.fingerId;
                _input.PointerDown(FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (_fingerDown && event.tfinger.fingerId == _finger) {
                _input.PointerMove(FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (_fingerDown && event.tfinger.fingerId == _finger) {
                _fingerDown = false;
                _input.PointerUp(FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            // Auto-repeat is dropped, so a held key gives one KeyDown.
            if (event.key.repeat == 0 && KeyFor(event.key.keysym.sym, key)) {
                if (event.type == SDL_KEYDOWN) {
                    _input.KeyDown(key);
                } else {
                    _input.KeyUp(key);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            _input.TextTyped(event.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // When a pad is added, `which` is a device index, as OpenController expects.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // `which` is the removed pad's instance id here, not a device index.
            if (FromController(event.cdevice.which)) {
                CloseController(event.cdevice.which);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL reports only opened pads, and only one is open.
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    _input.KeyDown(Key::GamepadSouth);
                } else {
                    _input.KeyUp(Key::GamepadSouth);
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // An event carries one axis, so _stick keeps the other axis from its own last event.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                _stick.x = StickAxis(event.caxis.value);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                _stick.y = -StickAxis(event.caxis.value);  // SDL's y grows downwards
            }
            _input.SetGamepadStick(_stick);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    Pause();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    // Clears the flag without calling anything; the loop sees it through paused().
                    _paused = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _paused = false;
            break;
        default:
            break;
    }
    return false;
}

}  // namespace engine
