#pragma once

// What one drawn frame of the game put on screen, as `frame_bench --dump-floor-scene` writes it and
// floor_bench replays it: every texture the frame sampled (its texel format and bytes), every
// triangle corner, and every draw call in the game's order with the GL state it ran with. Plain data
// and the standard library only, so the floor stays linked to nothing of the engine.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace floor_scene {

// The floor's fragment shaders, one a draw: what the game's shader for that draw works out.
enum Program : int32_t {
    kLit = 0,         // colour under the sun and the ambient light
    kLitPicture = 1,  // colour times a texel, lit
    kColour = 2,      // colour only (unlit shapes)
    kPicture = 3,     // colour times a texel (the UI's pictures, unlit pictures)
    kCoverage = 4,    // colour with a one-byte texel for alpha (glyphs, shadows, round particles)
    kProgramCount = 5,
};

// Corner: position (world space, or clip space for draws with `clip`), normal (as the game's vertex
// shader passes it on), texture coordinates, colour.
constexpr int kFloatsPerVertex = 13;

struct Texture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t channels = 4;  // 1: one byte a texel (GL_R8), 4: GL_RGBA8
    int32_t mipmapped = 0;
    std::vector<unsigned char> texels;
};

struct Draw {
    int32_t program = kLit;
    int32_t texture = -1;  // into the textures; -1 for none
    int32_t clip = 0;      // positions already in clip space
    int32_t blend = 0;
    int32_t blendFunc[4] = {};  // source and destination colour, source and destination alpha
    int32_t depthTest = 0;
    int32_t depthWrite = 0;
    int32_t depthFunc = 0;
    int32_t cull = 0;
    int32_t cullFace = 0;
    int32_t frontFace = 0;
    int32_t polygonOffset = 0;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    int32_t scissor = 0;  // 1 when the game cut to a clip rectangle (the dump cuts the triangles instead)
    uint32_t first = 0;   // vertices
    uint32_t count = 0;

    // Whether `other` runs with the same program, texture and state, so the two can be one draw.
    bool SameState(const Draw& other) const { return std::memcmp(this, &other, offsetof(Draw, first)) == 0; }
};

struct Scene {
    int32_t size[2] = {540, 960};
    float clear[4] = {};
    float viewProjection[16] = {};
    float light[9] = {};  // direction, colour, ambient
    std::vector<Texture> textures;
    std::vector<float> vertices;
    std::vector<Draw> draws;
};

inline constexpr char kTag[8] = {'C', 'L', 'F', 'L', 'O', 'O', 'R', '3'};

template <typename T>
void Put(std::ofstream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T>
bool Take(std::ifstream& in, T& value) {
    in.read(reinterpret_cast<char*>(&value), sizeof(T));
    return static_cast<bool>(in);
}

inline bool Write(const std::string& file, const Scene& scene) {
    std::ofstream out(file, std::ios::binary);
    out.write(kTag, sizeof(kTag));
    Put(out, scene.size);
    Put(out, scene.clear);
    Put(out, scene.viewProjection);
    Put(out, scene.light);
    Put(out, static_cast<uint32_t>(scene.textures.size()));
    for (const Texture& t : scene.textures) {
        Put(out, t.width);
        Put(out, t.height);
        Put(out, t.channels);
        Put(out, t.mipmapped);
        out.write(reinterpret_cast<const char*>(t.texels.data()),
                  static_cast<std::streamsize>(t.texels.size()));
    }
    Put(out, static_cast<uint32_t>(scene.vertices.size() / kFloatsPerVertex));
    out.write(reinterpret_cast<const char*>(scene.vertices.data()),
              static_cast<std::streamsize>(scene.vertices.size() * sizeof(float)));
    Put(out, static_cast<uint32_t>(scene.draws.size()));
    for (const Draw& d : scene.draws) {
        Put(out, d);
    }
    return static_cast<bool>(out);
}

// False with `error` for a file that is not a whole scene of this format.
inline bool Read(const std::string& file, Scene& scene, std::string& error) {
    constexpr uint32_t kMost = 20'000'000;
    std::ifstream in(file, std::ios::binary);
    char tag[8] = {};
    in.read(tag, sizeof(tag));
    if (!in || std::memcmp(tag, kTag, sizeof(tag)) != 0) {
        error = "not a scene of this format (tag)";
        return false;
    }
    uint32_t count = 0;
    if (!Take(in, scene.size) || !Take(in, scene.clear) || !Take(in, scene.viewProjection) ||
        !Take(in, scene.light) || !Take(in, count) || count > 256) {
        error = "a bad header";
        return false;
    }
    scene.textures.resize(count);
    for (Texture& t : scene.textures) {
        if (!Take(in, t.width) || !Take(in, t.height) || !Take(in, t.channels) || !Take(in, t.mipmapped) ||
            t.width <= 0 || t.height <= 0 || t.width > 8192 || t.height > 8192 ||
            (t.channels != 1 && t.channels != 4)) {
            error = "a bad texture";
            return false;
        }
        t.texels.resize(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) *
                        static_cast<size_t>(t.channels));
        in.read(reinterpret_cast<char*>(t.texels.data()), static_cast<std::streamsize>(t.texels.size()));
    }
    if (!in || !Take(in, count) || count > kMost) {
        error = "a bad vertex count";
        return false;
    }
    scene.vertices.resize(static_cast<size_t>(count) * kFloatsPerVertex);
    in.read(reinterpret_cast<char*>(scene.vertices.data()),
            static_cast<std::streamsize>(scene.vertices.size() * sizeof(float)));
    const uint32_t vertices = count;
    if (!in || !Take(in, count) || count > kMost) {
        error = "a bad draw count";
        return false;
    }
    scene.draws.resize(count);
    for (Draw& d : scene.draws) {
        if (!Take(in, d) || d.program < 0 || d.program >= kProgramCount ||
            d.texture >= static_cast<int32_t>(scene.textures.size()) || d.first > vertices ||
            d.count > vertices - d.first) {
            error = "a bad draw";
            return false;
        }
    }
    return true;
}

}  // namespace floor_scene
