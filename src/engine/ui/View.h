#pragma once

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

class CanvasGroup;

// A UI panel shown and hidden with an animation: its CanvasGroup fades in and its scale grows from
// `hiddenScale` to its authored scale (and back out on hide), with the OutQuad ease, on real time so
// a paused game still animates its menus.
//
// - Show() activates the object and starts the fade-in; the panel takes input at once.
//   IsVisible() is true from that call on. `onShown` fires when the fade-in has finished.
// - Hide() lets input through at once and starts the fade-out; IsVisible() is false from that call on.
//   When the fade-out has finished the object is deactivated, then `onHidden` fires.
// - A hidden view's object is inactive. Show and Hide start from the look of the moment, so one
//   interrupting the other never jumps. Calling the one already under way does nothing.
// - With `animate` false, or a duration of 0 or less, the change is complete within the call.
// - Deactivating the object from outside mid-animation completes the animation at once.
// - The state authored by `startVisible` is applied when the view first wakes, unless Show or Hide
//   came first.
class View : public Component {
public:
    float showDuration = 0.25f;
    float hideDuration = 0.2f;
    bool startVisible = false;
    float hiddenScale = 0.9f;
    Action onShown;
    Action onHidden;

    static void Reflect(Reflector<View>& r);

    void Show(bool animate = true);
    void Hide(bool animate = true);
    bool IsVisible() const { return _visible; }
    bool IsAnimating() const { return _animating; }

protected:
    void Awake() override;
    void Update() override { Animate(); }
    void OnDisable() override;

private:
    CanvasGroup& Group();
    void Begin(bool show, bool animate, bool notify);
    void Apply(float progress);
    void Animate();
    void Finish();

    bool _visible = false;
    bool _stateChosen = false;
    bool _animating = false;
    bool _notify = true;
    bool _baseScaleKnown = false;
    glm::vec3 _baseScale{1.0f};
    float _scale = 1.0f;
    float _fromAlpha = 0.0f;
    float _fromScale = 1.0f;
    float _duration = 0.0f;
    double _startTime = 0.0;
};

}  // namespace engine
