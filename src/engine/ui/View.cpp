/*
 * Shows and hides a game object by fading its CanvasGroup and scaling its transform together.
 * Show, Hide and Awake all go through Begin, which records the starting values and the target;
 * Animate then advances by the unscaled clock, and Finish lands on the exact end values,
 * deactivates a hidden object and raises the event. The `_animating` flag ties these together and
 * makes Finish act once per transition.
 */
#include "engine/ui/View.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// The engine's default ease.
float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

CanvasGroup& View::Group() {
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
        return *group;
    }
    return *gameObject().AddComponent<CanvasGroup>();
}

void View::Awake() {
    // A Show or Hide made before Awake has already chosen the state, and it wins over
    // startVisible.
    if (!_stateChosen) {
        // The first look is authored, not an event anyone waits for.
        Begin(startVisible, false, false);
    }
}

void View::Show(bool animate) {
    Begin(true, animate, true);
}

void View::Hide(bool animate) {
    Begin(false, animate, true);
}

void View::Begin(bool show, bool animate, bool notify) {
    // Taken once, before Apply first changes the scale; reading it again later would multiply an
    // already shrunken scale.
    if (!_baseScaleKnown) {
        _baseScaleKnown = true;
        _baseScale = transform().localScale;
    }
    // Asking for the current state again lets a running transition carry on, unless the caller
    // wants no animation, in which case it jumps to its end.
    if (_stateChosen && show == _visible) {
        if (!animate && _animating) {
            Finish();
        }
        return;
    }
    CanvasGroup& group = Group();
    // Has to be read before SetActive below. A hidden object starts from alpha 0, while one
    // reversed midway, say at alpha 0.6, continues from there without a jump.
    const bool wasHidden = !gameObject().activeSelf();
    _stateChosen = true;
    _visible = show;
    _notify = notify;
    group.blocksRaycasts = show;
    _fromAlpha = wasHidden ? 0.0f : group.alpha;
    _fromScale = wasHidden ? hiddenScale : _scale;
    _duration = show ? showDuration : hideDuration;
    _startTime = gameObject().world().time().unscaledTime;
    _animating = true;
    if (show) {
        gameObject().SetActive(true);
    }
    if (!animate || _duration <= 0.0f) {
        Finish();
    } else {
        Apply(0.0f);
    }
}

void View::Apply(float progress) {
    // The ease starts fast and slows down: half the time gives 0.75 of the way.
    const float eased = OutQuad(progress);
    const float toAlpha = _visible ? 1.0f : 0.0f;
    const float toScale = _visible ? 1.0f : hiddenScale;
    Group().alpha = _fromAlpha + (toAlpha - _fromAlpha) * eased;
    _scale = _fromScale + (toScale - _fromScale) * eased;
    transform().localScale = _baseScale * _scale;
}

void View::Animate() {
    if (!_animating) {
        return;
    }
    const double elapsed = gameObject().world().time().unscaledTime - _startTime;
    // The clock adds float frame times, so the last frame may land a hair short of the duration.
    const double progress = elapsed / static_cast<double>(_duration);
    // The division is sound because Begin finishes at once for a duration of zero or less, so no
    // such transition gets here.
    if (progress >= 1.0 - 1e-6) {
        Finish();
    } else {
        Apply(static_cast<float>(progress));
    }
}

void View::Finish() {
    if (!_animating) {
        return;
    }
    // Cleared first, because deactivating the object below can lead to OnDisable, which would
    // otherwise call Finish again.
    _animating = false;
    Apply(1.0f);
    if (_visible) {
        if (_notify) {
            onShown.Invoke();
        }
        return;
    }
    gameObject().SetActive(false);
    if (_notify) {
        onHidden.Invoke();
    }
}

void View::OnDisable() {
    if (IsDestroyed() || gameObject().IsDestroyed()) {
        // Dying with its scene: nothing to finish, and the group may be gone already.
        _animating = false;
        return;
    }
    // Switched off halfway, the view settles at its target instead of staying half faded, and the
    // event still goes out.
    if (_animating) {
        Finish();
    }
}

void View::Reflect(Reflector<View>& r) {
    r.Field("showDuration", &View::showDuration)
        .Field("hideDuration", &View::hideDuration)
        .Field("startVisible", &View::startVisible)
        .Field("hiddenScale", &View::hiddenScale);
}

}  // namespace engine
