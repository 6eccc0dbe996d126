/*
 * Builds the vertex and index lists of the primitive shapes. A shape method fills a local
 * MeshBuilder and hands the mesh out with Take. Flat shapes add their corners directly, while
 * round ones describe an outline as ProfilePoint rings from bottom to top, which Lathe sweeps
 * around the y axis. Faces that meet at a sharp edge have separate vertices there, because a
 * vertex carries a single normal.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Collects vertices and triangles; each triangle is turned to face the way its corners' normals
// point, so every shape gets the same winding without hand-ordering its corners.
class MeshBuilder {
public:
    // Returns the new vertex's index, for use in Triangle and Quad. The normal may have any length
    // but zero, as a zero vector cannot be normalised.
    uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        _mesh.vertices.push_back({position, glm::normalize(normal), uv});
        return static_cast<uint32_t>(_mesh.vertices.size() - 1);
    }
    // Compares the winding's cross product with the sum of the corner normals and swaps two
    // corners when they oppose. Plane's first triangle, (-5,0,-5), (5,0,-5), (5,0,5), gives
    // (0,-100,0) against an upward normal, so it is stored as a, c, b. The three vertices must
    // have been added before.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = _mesh.vertices;
        const glm::vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const glm::vec3 normal = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(facing, normal) < 0.0f) {
            std::swap(b, c);
        }
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }
    // Takes the corners in order around the edge and splits along a to c; a crossed order would
    // make the triangles overlap.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the mesh out, so this is the last call on a builder.
    MeshData Take() { return std::move(_mesh); }

private:
    MeshData _mesh;
};

// One ring of a surface of revolution around y: its radius, height, the normal's radial and
// vertical parts, and the texture row.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
    float v;
};

// Adds one row of vertices per profile point, then joins neighbouring rows with triangles. Needs
// segments above zero, and two poles must not be neighbours: a pole row has one vertex fewer than
// a ring row, and the fan code reads the other row up to i + 1.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    std::vector<std::vector<uint32_t>> rows;
    for (const ProfilePoint& p : profile) {
        std::vector<uint32_t> row;
        if (p.radius <= 0.0f) {
            // A pole: one corner per segment so each fan triangle has its own texture column.
            for (int s = 0; s < segments; ++s) {
                // Halfway between the segment's two edges: with 12 segments the first is 0.5 / 12,
                // about 0.042, between 0 and 0.083.
                const float u = (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
                row.push_back(builder.Vertex({0.0f, p.y, 0.0f}, {0.0f, p.normalY, 0.0f}, {u, p.v}));
            }
        } else {
            // One vertex more than there are segments: the last sits where the first does but has
            // u = 1, so the final segment's texture does not run back to 0.
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(segments);
                const float angle = u * glm::two_pi<float>();
                const float c = std::cos(angle);
                const float sn = std::sin(angle);
                row.push_back(builder.Vertex({p.radius * c, p.y, p.radius * sn},
                                             {p.normalRadial * c, p.normalY, p.normalRadial * sn}, {u, p.v}));
            }
        }
        rows.push_back(std::move(row));
    }
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const bool lowPole = profile[k].radius <= 0.0f;
        const bool highPole = profile[k + 1].radius <= 0.0f;
        for (int s = 0; s < segments; ++s) {
            const auto i = static_cast<size_t>(s);
            if (lowPole) {
                builder.Triangle(rows[k][i], rows[k + 1][i], rows[k + 1][i + 1]);
            } else if (highPole) {
                builder.Triangle(rows[k][i], rows[k][i + 1], rows[k + 1][i]);
            } else {
                builder.Quad(rows[k][i], rows[k][i + 1], rows[k + 1][i + 1], rows[k + 1][i]);
            }
        }
    }
}

// Closes a cylinder end with a fan of triangles. It adds its own rim vertices, since the wall's
// normals there point sideways, and maps the circle inscribed in the texture onto the disc.
void Disc(MeshBuilder& builder, float y, float radius, float normalY, int segments) {
    const uint32_t centre = builder.Vertex({0.0f, y, 0.0f}, {0.0f, normalY, 0.0f}, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        ring.push_back(builder.Vertex({radius * c, y, radius * sn}, {0.0f, normalY, 0.0f},
                                      {0.5f + 0.5f * c, 0.5f + 0.5f * sn}));
    }
    for (size_t s = 0; s + 1 < ring.size(); ++s) {
        builder.Triangle(centre, ring[s], ring[s + 1]);
    }
}

// Rings of a half sphere of `radius` centred at `centreY`, from the pole (upper = false: the bottom
// pole) to the equator or back, with texture rows spread over vFrom..vTo.
void HemisphereProfile(std::vector<ProfilePoint>& out, float radius, float centreY, int rings, bool upper,
                       float vFrom, float vTo) {
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        // Latitude runs -90..0 for the lower half and 0..90 for the upper one.
        const float latitude = (upper ? t : t - 1.0f) * glm::half_pi<float>();
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        // Rounding leaves the cosine at a pole slightly off zero, so the radius is set to exactly
        // 0, which Lathe takes as the mark of a pole.
        const bool pole = (upper && r == rings) || (!upper && r == 0);
        out.push_back({pole ? 0.0f : radius * c, centreY + radius * s, c, s, vFrom + (vTo - vFrom) * t});
    }
}

}  // namespace

MeshData PrimitiveMesh::Build(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Plane:
            return Plane();
    }
    // Reached for a value outside the enum.
    return Box();
}

// Keeps the sizes of the full shapes and lowers the segment and ring counts; a box and a plane
// have nothing to save and come from Build.
MeshData PrimitiveMesh::BuildCoarse(PrimitiveShape shape) {
    constexpr int kSegments = 8;
    constexpr int kRings = 6;
    switch (shape) {
        case PrimitiveShape::Cylinder:
            return Cylinder(kSegments);
        case PrimitiveShape::Sphere:
            return Sphere(kSegments, kRings);
        case PrimitiveShape::Capsule:
            return Capsule(kSegments, kRings / 2);
        default:
            return Build(shape);
    }
}

MeshData PrimitiveMesh::Box() {
    MeshBuilder builder;
    // Each face: its normal and two in-face axes; corners at normal/2 +- axes/2.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const glm::vec3 n = face[0];
        const glm::vec3 u = face[1];
        const glm::vec3 v = face[2];
        // For the +x face this is 0.5 * (1, -1, -1). Faces share no vertices, so the box has 24
        // vertices and 36 indices.
        const uint32_t a = builder.Vertex(0.5f * (n - u - v), n, {0, 0});
        const uint32_t b = builder.Vertex(0.5f * (n + u - v), n, {1, 0});
        const uint32_t c = builder.Vertex(0.5f * (n + u + v), n, {1, 1});
        const uint32_t d = builder.Vertex(0.5f * (n - u + v), n, {0, 1});
        builder.Quad(a, b, c, d);
    }
    return builder.Take();
}

MeshData PrimitiveMesh::Plane() {
    MeshBuilder builder;
    const glm::vec3 up(0, 1, 0);
    // The renderer's shadow placement relies on this half size of 5.
    const uint32_t a = builder.Vertex({-5, 0, -5}, up, {0, 0});
    const uint32_t b = builder.Vertex({5, 0, -5}, up, {1, 0});
    const uint32_t c = builder.Vertex({5, 0, 5}, up, {1, 1});
    const uint32_t d = builder.Vertex({-5, 0, 5}, up, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Take();
}

MeshData PrimitiveMesh::Quad() {
    MeshBuilder builder;
    const glm::vec3 towardsViewer(0, 0, -1);
    const uint32_t a = builder.Vertex({-0.5f, -0.5f, 0}, towardsViewer, {0, 0});
    const uint32_t b = builder.Vertex({0.5f, -0.5f, 0}, towardsViewer, {1, 0});
    const uint32_t c = builder.Vertex({0.5f, 0.5f, 0}, towardsViewer, {1, 1});
    const uint32_t d = builder.Vertex({-0.5f, 0.5f, 0}, towardsViewer, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Take();
}

// Rings run from the bottom pole to the top one. With 8 rings, ring 2 has t = 0.25 and latitude
// -45 degrees, so its radius is 0.354 and its y -0.354. At least 2 rings are needed to keep the
// poles apart.
MeshData PrimitiveMesh::Sphere(int segments, int rings) {
    MeshBuilder builder;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const float latitude = (t - 0.5f) * glm::pi<float>();
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        const bool pole = r == 0 || r == rings;
        profile.push_back({pole ? 0.0f : 0.5f * c, 0.5f * s, c, s, t});
    }
    Lathe(builder, profile, segments);
    return builder.Take();
}

MeshData PrimitiveMesh::Cylinder(int segments) {
    MeshBuilder builder;
    Lathe(builder, {{0.5f, -1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 1.0f}}, segments);
    Disc(builder, 1.0f, 0.5f, 1.0f, segments);
    Disc(builder, -1.0f, 0.5f, -1.0f, segments);
    return builder.Take();
}

MeshData PrimitiveMesh::Capsule(int segments, int capRings) {
    MeshBuilder builder;
    // Two half spheres of radius 0.5 joined by a straight part 1 tall; texture rows follow height.
    std::vector<ProfilePoint> profile;
    // The lower half ends on a ring at y = -0.5 and the upper half starts at 0.5, so Lathe's step
    // between them forms the straight wall, with v going from 0.25 to 0.75. Swapping the two calls
    // would break the bottom-to-top order.
    HemisphereProfile(profile, 0.5f, -0.5f, capRings, false, 0.0f, 0.25f);
    HemisphereProfile(profile, 0.5f, 0.5f, capRings, true, 0.75f, 1.0f);
    Lathe(builder, profile, segments);
    return builder.Take();
}

}  // namespace engine
