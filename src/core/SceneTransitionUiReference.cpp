/*
 * Binds the curtain's four widget references to their data names. Each is followed by its own
 * Required mark, since the mark covers just the field before it; a new widget needs one too.
 */
#include "core/SceneTransitionUiReference.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void SceneTransitionUiReference::Reflect(engine::Reflector<SceneTransitionUiReference>& r) {
    r.Field("transitionView", &SceneTransitionUiReference::transitionView)
        .Required()
        .Field("topImage", &SceneTransitionUiReference::topImage)
        .Required()
        .Field("downImage", &SceneTransitionUiReference::downImage)
        .Required()
        .Field("canvasGroup", &SceneTransitionUiReference::canvasGroup)
        .Required();
}
