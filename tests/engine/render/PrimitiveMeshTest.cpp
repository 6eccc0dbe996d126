#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* name;
    PrimitiveShape shape;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
    bool coarse = false;
};

MeshData MeshFor(const ShapeCase& c) {
    return c.coarse ? PrimitiveMesh::BuildCoarse(c.shape) : PrimitiveMesh::Build(c.shape);
}

// The first four are closed surfaces.
const ShapeCase kShapes[] = {
    {"Box", PrimitiveShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"Sphere", PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"Cylinder", PrimitiveShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"Capsule", PrimitiveShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"Plane", PrimitiveShape::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
};

// The meshes far-away shapes are drawn with keep the same size and closed surface.
const ShapeCase kCoarseShapes[] = {
    {"CoarseSphere", PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"CoarseCylinder", PrimitiveShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {"CoarseCapsule", PrimitiveShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

// Indices form whole triangles inside the vertex list, none of them degenerate, with unit normals,
// texture coordinates in 0..1 and the documented size.
TEST_P(PrimitiveShapes, AreWellFormedAndOfTheirSize) {
    const ShapeCase& c = GetParam();
    const MeshData mesh = MeshFor(c);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], c.boundsMin[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], c.boundsMax[axis], 1e-4f) << "axis " << axis;
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3& cc = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GT(glm::length(glm::cross(b - a, cc - a)), 1e-6f) << "degenerate triangle " << i / 3;
    }
}

// Every triangle turns the same way relative to its normals (the renderer culls by this), and on
// the outside: its facing agrees with the direction from the shape's centre.
TEST_P(PrimitiveShapes, TrianglesFaceOutwardsAlongTheirNormals) {
    const ShapeCase& c = GetParam();
    const MeshData mesh = MeshFor(c);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& cc = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 facing =
            glm::normalize(glm::cross(b.position - a.position, cc.position - a.position));
        for (const MeshVertex* corner : {&a, &b, &cc}) {
            EXPECT_GT(glm::dot(facing, corner->normal), 0.5f) << c.name << " triangle " << i / 3;
        }
        const glm::vec3 middle = (a.position + b.position + cc.position) / 3.0f;
        if (c.shape != PrimitiveShape::Plane) {
            EXPECT_GT(glm::dot(facing, middle), 0.0f) << c.name << " triangle " << i / 3 << " faces inwards";
        }
    }
}

// Closed shapes have no holes or flipped patches: every edge is walked once each way by its two
// triangles (matched by position, since texture seams duplicate corners).
class ClosedShapes : public PrimitiveShapes {};

TEST_P(ClosedShapes, AreWatertight) {
    const ShapeCase& c = GetParam();
    const MeshData mesh = MeshFor(c);
    using Key = std::tuple<long, long, long>;
    auto key = [](const glm::vec3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const Key from = key(mesh.vertices[mesh.indices[i + k]].position);
            const Key to = key(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << c.name << ": an edge walked the same way twice";
        const auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << c.name << ": an open edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
INSTANTIATE_TEST_SUITE_P(Shapes, ClosedShapes, ::testing::ValuesIn(kShapes, kShapes + 4),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
INSTANTIATE_TEST_SUITE_P(Coarse, PrimitiveShapes, ::testing::ValuesIn(kCoarseShapes),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
INSTANTIATE_TEST_SUITE_P(Coarse, ClosedShapes, ::testing::ValuesIn(kCoarseShapes),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Flat shapes are as small as they can be: corners are shared within a face, not repeated.
TEST(PrimitiveMesh, FlatShapesShareCornersWithinAFace) {
    const MeshData box = PrimitiveMesh::Box();
    EXPECT_EQ(box.vertices.size(), 24u);
    EXPECT_EQ(box.indices.size(), 36u);
    const MeshData plane = PrimitiveMesh::Plane();
    EXPECT_EQ(plane.vertices.size(), 4u);
    EXPECT_EQ(plane.indices.size(), 6u);
    for (const MeshVertex& v : plane.vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    }
}

// Round shapes follow their resolution: a finer sphere has more triangles and stays on its surface.
TEST(PrimitiveMesh, RoundShapesFollowTheirResolution) {
    const MeshData coarse = PrimitiveMesh::Sphere(8, 4);
    const MeshData fine = PrimitiveMesh::Sphere(32, 16);
    // Two pole fans of `segments` triangles, two triangles per segment in every band between.
    EXPECT_EQ(coarse.indices.size() / 3, 2u * 8 + 2u * 8 * 2);
    EXPECT_EQ(fine.indices.size() / 3, 2u * 32 + 2u * 32 * 14);
    for (const MeshVertex& v : fine.vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    }
}

// A particle quad faces a camera looking along +z.
TEST(PrimitiveMesh, QuadFacesTheCamera) {
    const MeshData quad = PrimitiveMesh::Quad();
    ASSERT_EQ(quad.indices.size(), 6u);
    for (size_t i = 0; i < quad.indices.size(); i += 3) {
        const glm::vec3& a = quad.vertices[quad.indices[i]].position;
        const glm::vec3& b = quad.vertices[quad.indices[i + 1]].position;
        const glm::vec3& c = quad.vertices[quad.indices[i + 2]].position;
        EXPECT_LT(glm::cross(b - a, c - a).z, 0.0f);
    }
}

}  // namespace
}  // namespace engine
