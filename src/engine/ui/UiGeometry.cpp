/*
 * Computes UI shapes as plain points and rectangles, keeping no state between calls. Fill amounts
 * and shine progress are clamped to 0 to 1 first, so odd input gives an empty or full shape.
 * RingStrip joins two outlines from RoundedOutline, which in turn fits its radius with
 * FitCornerRadius.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float value) {
    // std::clamp would hand NaN back unchanged, so it is turned into 0 here.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

Rect UiGeometry::FillRect(const Rect& rect, FillMethod method, float amount) {
    amount = Clamp01(amount);
    Rect shown = rect;
    if (method == FillMethod::Horizontal) {
        shown.max.x = rect.min.x + rect.size().x * amount;
    } else if (method == FillMethod::Vertical) {
        shown.max.y = rect.min.y + rect.size().y * amount;
    }
    return shown;
}

std::vector<glm::vec2> UiGeometry::RadialFill(const Rect& rect, float amount) {
    amount = Clamp01(amount);
    std::vector<glm::vec2> points;
    if (amount <= 0.0f) {
        return points;
    }
    const glm::vec2 centre = rect.center();
    const glm::vec2 half = rect.size() * 0.5f;
    // Angles clockwise from straight up; a flat rectangle's corners are not at 45 degrees.
    const float cornerAngle = std::atan2(half.x, half.y);
    // Top right, bottom right, bottom left, top left. For a 200x100 rectangle the first is
    // atan2(100, 50), about 63 degrees, and the second about 117.
    const float corners[] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2.0f * kPi - cornerAngle};
    const glm::vec2 cornerPoints[] = {{rect.max.x, rect.max.y},
                                      {rect.max.x, rect.min.y},
                                      {rect.min.x, rect.min.y},
                                      {rect.min.x, rect.max.y}};
    const float end = amount * 2.0f * kPi;
    // Follows the ray from the centre to whichever side it meets first. A direction nearly
    // parallel to a pair of sides gets infinity for them, which avoids dividing by almost zero.
    const auto onBorder = [&](float angle) {
        const glm::vec2 direction{std::sin(angle), std::cos(angle)};
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
        return centre + direction * std::min(tx, ty);
    };
    points.push_back(centre);
    points.push_back({centre.x, rect.max.y});
    for (int i = 0; i < 4; ++i) {
        // Strictly less, so a fill ending exactly on a corner does not add that point twice. Half
        // of a 200x100 rectangle passes two corners and gives five points: centre, top, both right
        // corners and bottom.
        if (corners[i] < end) {
            points.push_back(cornerPoints[i]);
        }
    }
    // A full turn closes on the exact starting point instead of one rounded by sine and cosine.
    points.push_back(amount >= 1.0f ? glm::vec2(centre.x, rect.max.y) : onBorder(end));
    return points;
}

std::array<glm::vec2, 4> UiGeometry::ShineBand(const Rect& rect, float progress, float widthFraction,
                                               float slantDegrees) {
    const float width = rect.size().x * std::max(0.0f, widthFraction);
    // How far the top edge is shifted against the bottom one. The clamp keeps the tangent away
    // from its jump at 90 degrees.
    const float slant = std::tan(glm::radians(std::clamp(slantDegrees, -80.0f, 80.0f))) * rect.size().y;
    // From wholly left of the rectangle to wholly right of it, whichever way the band leans.
    const float start = rect.min.x - width * 0.5f - std::max(slant, 0.0f);
    const float finish = rect.max.x + width * 0.5f - std::min(slant, 0.0f);
    const float x = start + (finish - start) * Clamp01(progress);
    return {glm::vec2{x - width * 0.5f, rect.min.y}, glm::vec2{x + width * 0.5f, rect.min.y},
            glm::vec2{x + width * 0.5f + slant, rect.max.y}, glm::vec2{x - width * 0.5f + slant, rect.max.y}};
}

float UiGeometry::FitCornerRadius(const Rect& rect, float radius) {
    // Absolute, so a rectangle with min and max swapped still has a usable size. A radius of 50 on
    // 100x40 becomes 20.
    const glm::vec2 size = glm::abs(rect.size());
    return std::isnan(radius) ? 0.0f : std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
}

std::vector<glm::vec2> UiGeometry::RoundedOutline(const Rect& rect, float radius, int pointsPerCorner) {
    const int points = std::max(pointsPerCorner, 1);
    const float r = FitCornerRadius(rect, radius);
    const glm::vec2 low = glm::min(rect.min, rect.max);
    const glm::vec2 high = glm::max(rect.min, rect.max);
    // Corner centres in turn, each arc starting where the last edge arrived: a quarter turn apiece.
    const glm::vec2 centres[4] = {
        {high.x - r, high.y - r}, {low.x + r, high.y - r}, {low.x + r, low.y + r}, {high.x - r, low.y + r}};
    std::vector<glm::vec2> outline;
    outline.reserve(static_cast<size_t>(4 * points));
    constexpr float kQuarter = 1.57079632679f;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < points; ++i) {
            // Three points sit at 0, 45 and 90 degrees of the quarter; a single one sits in the
            // middle, which also avoids dividing by zero. With radius 0 the points coincide at the
            // corner, but their count stays the same.
            const float t = points == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(points - 1);
            const float angle = kQuarter * (static_cast<float>(corner) + t);
            outline.push_back(centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

std::vector<glm::vec2> UiGeometry::RingStrip(const Rect& outer, float outerRadius, const Rect& inner,
                                             float innerRadius, int pointsPerCorner) {
    const std::vector<glm::vec2> out = RoundedOutline(outer, outerRadius, pointsPerCorner);
    const std::vector<glm::vec2> in = RoundedOutline(inner, innerRadius, pointsPerCorner);
    std::vector<glm::vec2> strip;
    strip.reserve(2 * out.size() + 2);
    // Runs one step past the end, and the modulo brings back the first pair. Four points per
    // corner make 16 per outline and 34 in the strip.
    for (size_t i = 0; i <= out.size(); ++i) {
        strip.push_back(out[i % out.size()]);
        strip.push_back(in[i % in.size()]);
    }
    return strip;
}

}  // namespace engine
