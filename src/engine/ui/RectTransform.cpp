/*
 * Works out where a widget lies by recursion: each frame is built from the parent's frame, up to a
 * canvas or, failing that, a rectangle of the reference size. Nothing is cached, so every query
 * walks the ancestors again and sees changes to anchors or scale at once. The getters read the
 * resulting frame, while the setters run the same arithmetic backwards and change only
 * `anchoredPosition`. Screen points are converted through the nearest canvas and otherwise pass
 * through as they are.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

glm::vec2 SafeDivide(glm::vec2 value, glm::vec2 by) {
    // A widget scaled to zero (a view popping in) has no inverse; keep the point where it is.
    return {by.x != 0.0f ? value.x / by.x : 0.0f, by.y != 0.0f ? value.y / by.y : 0.0f};
}

}  // namespace

// Origin and scale keep their defaults of 0 and 1, which makes the canvas the root that all nested
// frames are expressed in.
RectTransform::Frame RectTransform::CanvasFrame(const Canvas& canvas) {
    Frame frame;
    frame.local = canvas.rect();
    return frame;
}

RectTransform::Frame RectTransform::ParentFrame(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        const GameObject& ancestor = t->gameObject();
        // The canvas is tested before the RectTransform, so an object carrying both ends the walk
        // as a canvas.
        if (const auto* owner = ancestor.GetComponent<Canvas>()) {
            return CanvasFrame(*owner);
        }
        // Ancestors with neither component are passed over, and their local scale does not reach
        // the widget.
        if (const auto* layout = ancestor.GetComponent<RectTransform>()) {
            return layout->ComputeFrame();
        }
    }
    // Outside any canvas: lay out against a canvas of the reference size.
    Frame reference;
    reference.local = Rect{glm::vec2(0.0f), Canvas::kReferenceResolution};
    return reference;
}

glm::vec2 RectTransform::PivotInParent(const Rect& parentRect) const {
    // In a parent from (0, 0) to (200, 100), both anchors at 0.5 and an `anchoredPosition` of (10,
    // 0) put the pivot at (110, 50). With the anchors apart, `pivot` also picks the point between
    // them.
    const glm::vec2 anchorLow = parentRect.min + anchorMin * parentRect.size();
    const glm::vec2 anchorHigh = parentRect.min + anchorMax * parentRect.size();
    return anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    if (const auto* own = gameObject().GetComponent<Canvas>()) {
        return CanvasFrame(*own);
    }
    const Frame parent = ParentFrame(gameObject());
    const glm::vec3 localScale = transform().localScale;
    Frame frame;
    // The parent's scale moves the pivot, but the widget's own scale does not: it enters only in
    // the next step, which is what makes the widget scale about its pivot.
    frame.origin = parent.origin + parent.scale * PivotInParent(parent.local);
    frame.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
    const glm::vec2 size = (anchorMax - anchorMin) * parent.local.size() + sizeDelta;
    // A size of (100, 40) with pivot (0.5, 0) gives min (-50, 0) and max (50, 40).
    frame.local = Rect{-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    return frame;
}

Rect RectTransform::rect() const {
    return ComputeFrame().local;
}

Rect RectTransform::WorldRect() const {
    const Frame frame = ComputeFrame();
    const glm::vec2 a = frame.origin + frame.scale * frame.local.min;
    const glm::vec2 b = frame.origin + frame.scale * frame.local.max;
    // A negative scale swaps the corners, so they are sorted again; Rect::Contains needs min below
    // max.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

glm::vec2 RectTransform::position() const {
    return ComputeFrame().origin;
}

void RectTransform::SetPosition(glm::vec2 canvasPoint) {
    if (gameObject().GetComponent<Canvas>() != nullptr) {
        return;  // a canvas always covers the screen
    }
    const Frame parent = ParentFrame(gameObject());
    const glm::vec2 wanted = SafeDivide(canvasPoint - parent.origin, parent.scale);
    // PivotInParent already includes the present `anchoredPosition`, so adding the difference is
    // enough: a pivot at 110 that should be at 130 raises the offset by 20, whatever the anchors
    // are.
    anchoredPosition += wanted - PivotInParent(parent.local);
}

glm::vec2 RectTransform::screenPosition() const {
    const glm::vec2 point = position();
    const Canvas* owner = canvas();
    return owner != nullptr ? owner->CanvasToScreen(point) : point;
}

void RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
    const Canvas* owner = canvas();
    SetPosition(owner != nullptr ? owner->ScreenToCanvas(screenPoint) : screenPoint);
}

Canvas* RectTransform::canvas() const {
    // Starts at the object itself, unlike ParentFrame, which starts one level up.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* found = t->gameObject().GetComponent<Canvas>()) {
            return found;
        }
    }
    return nullptr;
}

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
