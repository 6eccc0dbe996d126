#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle in canvas units (origin bottom-left, y up).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a point on the border of two widgets hits both.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout of a UI widget inside its parent: the nearest ancestor with a RectTransform, else the
// canvas. Anchors are fractions of the parent rectangle; with both anchors equal the widget keeps
// `sizeDelta` as its size, with them apart it stretches and `sizeDelta` is added to the stretch.
// `anchoredPosition` moves the pivot away from the anchor point.
//
// On a UI object the RectTransform decides the position: the Transform's position is not read. The
// Transform's local scale (x, y) scales the widget about its pivot, for drawing and hit testing
// alike; its rotation is for drawing only.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    static void Reflect(Reflector<RectTransform>& r);

    // The rectangle around the pivot, before scale: min = -pivot * size.
    Rect rect() const;
    // Where the widget is on its canvas, scale included.
    Rect WorldRect() const;
    bool Contains(glm::vec2 canvasPoint) const { return WorldRect().Contains(canvasPoint); }

    // The pivot's place on the canvas; setting it moves `anchoredPosition`.
    glm::vec2 position() const;
    void SetPosition(glm::vec2 canvasPoint);
    // The same in screen pixels from the bottom-left, through the widget's canvas.
    glm::vec2 screenPosition() const;
    void SetScreenPosition(glm::vec2 screenPoint);

    // The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

private:
    // Canvas point = origin + scale * point in the widget's own frame (origin at its pivot).
    struct Frame {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        Rect local;
    };
    static Frame ParentFrame(const GameObject& object);
    static Frame CanvasFrame(const Canvas& canvas);
    Frame ComputeFrame() const;
    glm::vec2 PivotInParent(const Rect& parentRect) const;
};

}  // namespace engine
