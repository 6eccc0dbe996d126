/*
 * Changes scenes behind a curtain made of two sliding images and a fade. A request stores the
 * scene name and starts closing; when the closing slide completes, the load begins, and if it
 * fails the curtain opens again and listeners are told. Opening and closing share one routine that
 * replaces the running tweens, while the state decides whether a new request is accepted.
 */
#include "core/SceneTransitionManager.h"

#include "core/SceneTransitionSo.h"
#include "core/SceneTransitionUiReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr glm::vec2 kClosedPosition{0.0f, 0.0f};

// Both lambdas hold a Ref and test it on each call, since the widget may be destroyed while the
// tween is still running.
engine::Tween MoveTo(const engine::Object& owner, engine::Ref<engine::RectTransform> widget, glm::vec2 end,
                     float duration, engine::Ease ease) {
    return engine::Tweens::Manager()
        .To(
            owner, [widget] { return widget ? widget->anchoredPosition : glm::vec2(0.0f); },
            [widget](const glm::vec2& value) {
                if (widget) {
                    widget->anchoredPosition = value;
                }
            },
            end, duration)
        .SetEase(ease);
}

}  // namespace

// A request made while closing is dropped, so the name stored by the first one is still there when
// OnClosed reads it. A request during opening is accepted and turns the curtain around.
void SceneTransitionManager::LoadScene(const std::string& sceneName) {
    if (_state == CurtainState::Closing) {
        return;
    }
    _loadSceneName = sceneName;
    CloseScene();
}

void SceneTransitionManager::CloseScene() {
    if (_state == CurtainState::Closing) {
        return;
    }
    // From an open curtain the fade starts clear; from one still opening it carries on from its look.
    if (_state == CurtainState::Open) {
        sceneTransitionUiReference->canvasGroup->alpha = 0.0f;
    }
    _state = CurtainState::Closing;
    Slide(kClosedPosition, kClosedPosition, sceneTransitionSo->closeAnimationEase, 1.0f);
    // Attached after Slide, which has just put a new tween in `_down`; set earlier, it would
    // belong to the old one. The three tweens share one duration, so one completion stands for
    // all.
    _down.OnComplete([this] { OnClosed(); });
}

// The fade is set to opaque at once, but the images slide from wherever they are. Leaving Closing
// here is what lets LoadScene accept requests again.
void SceneTransitionManager::OpenScene() {
    sceneTransitionUiReference->canvasGroup->alpha = 1.0f;
    _state = CurtainState::Opening;
    Slide(sceneTransitionSo->topStartPosition, sceneTransitionSo->downStartPosition,
          sceneTransitionSo->openAnimationEase, 0.0f);
    _down.OnComplete([this] {
        _state = CurtainState::Open;
        // Runs from the tween, later: what it touches is checked again.
        if (sceneTransitionUiReference && sceneTransitionUiReference->transitionView) {
            sceneTransitionUiReference->transitionView->SetActive(false);
        }
    });
}

void SceneTransitionManager::Slide(glm::vec2 topEnd, glm::vec2 downEnd, engine::Ease ease, float fadeEnd) {
    // Tweens from an unfinished slide would otherwise keep writing the same alpha and positions as
    // the new ones.
    KillTweens();
    SceneTransitionUiReference& ui = *sceneTransitionUiReference;
    const float duration = sceneTransitionSo->animationDuration;
    // The end of an opening switches the view off, so it has to be active again before anything
    // can be seen moving.
    ui.transitionView->SetActive(true);
    engine::Ref<engine::CanvasGroup> group = ui.canvasGroup;
    // The curtain runs on real time: a paused game still changes scenes.
    _fade = engine::Tweens::Manager()
                .To(
                    *this, [group] { return group ? group->alpha : 0.0f; },
                    [group](float value) {
                        if (group) {
                            group->alpha = value;
                        }
                    },
                    fadeEnd, duration)
                .SetUpdate(true);
    _top = MoveTo(*this, ui.topImage, topEnd, duration, ease).SetUpdate(true);
    _down = MoveTo(*this, ui.downImage, downEnd, duration, ease).SetUpdate(true);
}

void SceneTransitionManager::KillTweens() {
    _fade.Kill();
    _top.Kill();
    _down.Kill();
}

void SceneTransitionManager::OnClosed() {
    // The load may report back after this manager is gone, so the callback holds a Ref and tests
    // it instead of capturing `this`.
    engine::Ref<SceneTransitionManager> self = this;
    engine::SceneManager::LoadScene(_loadSceneName, [self](const std::string& error) {
        if (self) {
            self->OnLoadFailed(error);
        }
    });
}

void SceneTransitionManager::OnLoadFailed(const std::string& error) {
    engine::Log::Error("The curtain could not change to scene '" + _loadSceneName + "': " + error);
    // Opening first moves the state out of Closing, so a listener may call LoadScene again from
    // within the action.
    OpenScene();
    LoadFailedAction.Invoke();
}

// Both references are marked required because Slide uses them without a check.
void SceneTransitionManager::Reflect(engine::Reflector<SceneTransitionManager>& r) {
    r.Field("sceneTransitionUiReference", &SceneTransitionManager::sceneTransitionUiReference)
        .Required()
        .Field("sceneTransitionSo", &SceneTransitionManager::sceneTransitionSo)
        .Required();
}
