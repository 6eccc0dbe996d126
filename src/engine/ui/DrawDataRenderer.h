#pragma once

#include <string>

struct ImDrawData;

namespace engine {

// Draws Dear ImGui's draw data into the current framebuffer: each command's triangles in its clip
// rectangle, vertex colour times texel. One texture may be a coverage texture (a single red channel)
// whose texels are drawn as white with that coverage for alpha, so glyphs cost one byte a texel on the
// GPU; WebGL 2 has no swizzle that would let a stock shader read a one-channel texture that way.
class DrawDataRenderer {
public:
    DrawDataRenderer() = default;
    ~DrawDataRenderer();
    DrawDataRenderer(const DrawDataRenderer&) = delete;
    DrawDataRenderer& operator=(const DrawDataRenderer&) = delete;

    // After a GL 3.3 or ES 3.0 context is current; false with the driver's message in `error`.
    bool Init(std::string& error);
    // Frees the GL objects while the context is still current.
    void Shutdown();
    bool IsReady() const { return _program != 0; }
    // Draws `data`, sampling `coverageTexture` as coverage and every other texture as colour, and
    // leaves the GL state it changes as it found it.
    void Render(const ImDrawData& data, unsigned coverageTexture);

private:
    // Points the vertex attributes at the vertex `first` of the buffer.
    void PointAttributes(unsigned first) const;

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _screenLocation = -1;
    int _pictureLocation = -1;
    int _coverageLocation = -1;
};

}  // namespace engine
