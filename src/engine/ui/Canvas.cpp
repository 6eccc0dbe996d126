#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/UiInput.h"

namespace engine {

void Canvas::Awake() {
    // A canvas that wakes after the window was sized takes the window's size. Asking for the UI
    // input here also makes sure a world with a canvas turns pointer input into clicks.
    const UiInput& input = gameObject().world().Service<UiInput>();
    SetScreenSize(input.screenSize().x, input.screenSize().y);
}

void Canvas::SetScreenSize(float width, float height) {
    _screenSize = {std::max(1.0f, width), std::max(1.0f, height)};
}

float Canvas::scaleFactor() const {
    return std::min(_screenSize.x / kReferenceResolution.x, _screenSize.y / kReferenceResolution.y);
}

Rect Canvas::rect() const {
    return Rect{glm::vec2(0.0f), _screenSize / scaleFactor()};
}

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
