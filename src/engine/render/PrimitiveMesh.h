#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The shapes a MeshRenderer draws. Sizes: box 1 x 1 x 1, sphere 1 across, cylinder and capsule 2 tall
// and 1 across (along y), plane 10 x 10 on the xz plane facing up; all centred on the origin.
enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Plane };

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// Triangles list their corners so that cross(b - a, c - a) points along the outward normal.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// Builds the primitive shapes in code, with normals and texture coordinates.
class PrimitiveMesh {
public:
    static constexpr int kRoundSegments = 12;
    static constexpr int kSphereRings = 8;

    static MeshData Build(PrimitiveShape shape);
    // Fewer segments, for shapes that cover only a few pixels on screen.
    static MeshData BuildCoarse(PrimitiveShape shape);
    static MeshData Box();
    static MeshData Plane();
    static MeshData Sphere(int segments = kRoundSegments, int rings = kSphereRings);
    static MeshData Cylinder(int segments = kRoundSegments);
    static MeshData Capsule(int segments = kRoundSegments, int capRings = kSphereRings / 2);
    // A unit quad on the xy plane facing -z (towards a camera looking along +z), for particles.
    static MeshData Quad();
};

}  // namespace engine
