#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <utility>

namespace engine {

class SymbolFont;

// GL texture of the symbol font's glyphs (made with the first of them), rasterised on first use at the size
// they are drawn and kept while they fit. A full texture starts over at the next frame, never during one, so
// a frame never samples a glyph that was overwritten under it.
class SymbolGlyphCache {
public:
    static constexpr int kSide = 512;

    struct Glyph {
        unsigned texture = 0;
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 size{0.0f};
        // From the pen on the baseline to the glyph's top-left corner, y down.
        glm::vec2 offset{0.0f};
    };

    SymbolGlyphCache() = default;
    ~SymbolGlyphCache() { Shutdown(); }
    SymbolGlyphCache(const SymbolGlyphCache&) = delete;
    SymbolGlyphCache& operator=(const SymbolGlyphCache&) = delete;

    // Needs a current GL context.
    void Init(const SymbolFont& font);
    void Shutdown();
    // Call once per frame before drawing.
    void BeginFrame();
    // Null texture when the glyph has no pixels (a space) or there is no room left this frame.
    Glyph Get(char32_t codepoint, float pixels);

private:
    bool MakeTexture();

    const SymbolFont* _font = nullptr;
    unsigned _texture = 0;
    std::map<std::pair<char32_t, int>, Glyph> _glyphs;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
    bool _full = false;
};

}  // namespace engine
