#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The root of a UI tree, covering the whole screen. Widgets are laid out in canvas units; the canvas
// scales them to the window by scale = min(width / 1080, height / 1920), so the whole portrait
// reference area always fits and the canvas grows past it along the window's longer side. Canvas
// units and screen pixels both count from the bottom-left corner.
//
// Canvases draw in `sortingOrder`, then scene order; later ones are on top.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    int sortingOrder = 0;

    static void Reflect(Reflector<Canvas>& r);

    // Sizes of 0 or less are taken as 1 pixel, so the scale never reaches zero.
    void SetScreenSize(float width, float height);
    glm::vec2 screenSize() const { return _screenSize; }
    float scaleFactor() const;
    // The canvas area in canvas units: (0, 0) to screen size / scale.
    Rect rect() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

protected:
    void Awake() override;

private:
    glm::vec2 _screenSize = kReferenceResolution;
};

}  // namespace engine
