#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "pcrepair/PcFixCableView.h"
#include "support/GlmExpect.h"

namespace {

TEST(PcFixCableViewTest, TheCurvePassesThroughEveryParticleAndKeepsItsHeadingThroughThem) {
    // A right-angled corner: a cable drawn straight between particles would show it sharp.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}};
    for (size_t k = 0; k < points.size(); ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(points.size() - 1);
        ExpectNear(PcFixCableView::PointAlong(points, u), points[k], 1e-5f);
    }
    // Through the corner particle the curve keeps its heading, where straight pieces turn 90 degrees.
    const float corner = 0.5f;
    const float step = 0.001f;
    const glm::vec3 in = glm::normalize(PcFixCableView::PointAlong(points, corner) -
                                        PcFixCableView::PointAlong(points, corner - step));
    const glm::vec3 out = glm::normalize(PcFixCableView::PointAlong(points, corner + step) -
                                         PcFixCableView::PointAlong(points, corner));
    EXPECT_GT(glm::dot(in, out), 0.99f);
    // Out of range shares stay on the ends.
    ExpectNear(PcFixCableView::PointAlong(points, -1.0f), points.front(), 1e-5f);
    ExpectNear(PcFixCableView::PointAlong(points, 2.0f), points.back(), 1e-5f);
    // Two particles make a straight piece.
    const glm::vec3 between = PcFixCableView::PointAlong({{0, 0, 0}, {0, 2, 0}}, 0.25f);
    EXPECT_FLOAT_EQ(between.x, 0.0f);
    EXPECT_FLOAT_EQ(between.z, 0.0f);
    EXPECT_GT(between.y, 0.0f);
    EXPECT_LT(between.y, 1.0f);
}

}  // namespace
