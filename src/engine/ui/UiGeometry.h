#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The shapes the UI is drawn with, worked out on rectangles (y up) so they can be checked without a
// window: fills, the radial wedge, the shine band, corner radii.
class UiGeometry {
public:
    // The part of `rect` a horizontal (from the left) or vertical (from the bottom) fill shows.
    // Radial fills show the whole rectangle here; see RadialFill.
    static Rect FillRect(const Rect& rect, FillMethod method, float amount);

    // The part of `rect` a radial fill shows, clockwise from the top: the centre, then points on the
    // border (the corners passed on the way included). Empty for an amount of 0; a fan of triangles
    // from the first point draws it.
    static std::vector<glm::vec2> RadialFill(const Rect& rect, float amount);

    // The shine band across `rect` at `progress` (0: just off the left edge, 1: just off the right):
    // a parallelogram `widthFraction` of the rectangle wide, leaning right by `slantDegrees`.
    // Corners bottom-left, bottom-right, top-right, top-left.
    static std::array<glm::vec2, 4> ShineBand(const Rect& rect, float progress, float widthFraction,
                                              float slantDegrees);

    // The border of `rect` with corners rounded by `radius` (fitted as FitCornerRadius does), as
    // `pointsPerCorner` points on each corner's arc, corner by corner around the rectangle. Two
    // outlines with the same points per corner pair up point by point.
    static std::vector<glm::vec2> RoundedOutline(const Rect& rect, float radius, int pointsPerCorner);

    // The band between two rounded outlines, as a strip: outer and inner points alternate, each
    // pair the same point of both outlines, the first pair repeated at the end to close it. A
    // shadow drawn as this band leaves alone what lies under the inner shape.
    static std::vector<glm::vec2> RingStrip(const Rect& outer, float outerRadius, const Rect& inner,
                                            float innerRadius, int pointsPerCorner);

    // A corner radius that fits the rectangle: never more than half its shorter side, never negative.
    static float FitCornerRadius(const Rect& rect, float radius);
};

}  // namespace engine
