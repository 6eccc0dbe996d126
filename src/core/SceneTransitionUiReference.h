#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

// The curtain's widgets. `transitionView` is inactive while the curtain is open; while it is active
// its full-screen layer catches every press, so nothing under the curtain can be used.
class SceneTransitionUiReference : public engine::Component {
public:
    engine::Ref<engine::GameObject> transitionView;
    engine::Ref<engine::RectTransform> topImage;
    engine::Ref<engine::RectTransform> downImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Reflect(engine::Reflector<SceneTransitionUiReference>& r);
};
