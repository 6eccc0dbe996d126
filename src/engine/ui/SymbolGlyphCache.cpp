/*
 * Packs glyphs into one square texture in rows, left to right and top to bottom, and remembers
 * each by codepoint and whole pixel size. Get looks a glyph up first, then rasterises it, places
 * it at the cursor and uploads its texels. When one does not fit, Get marks the texture full, and
 * new glyphs come back empty until BeginFrame empties the map and rewinds the cursor.
 */
#include "engine/ui/SymbolGlyphCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/ui/CoverageTexels.h"
#include "engine/ui/SymbolFont.h"

namespace engine {

namespace {

constexpr int kPadding = 1;
// Larger text is drawn from a glyph of this size, scaled up.
constexpr int kLargestGlyph = 128;

}  // namespace

void SymbolGlyphCache::Init(const SymbolFont& font) {
    Shutdown();
    // The font is borrowed, so it must outlive its use here. Shutdown has run first because glyphs
    // of an earlier font would otherwise be found under the same keys.
    _font = &font;
}

bool SymbolGlyphCache::MakeTexture() {
    // Made on the first symbol drawn: most screens never show one. White, with the coverage for
    // alpha.
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    const std::vector<unsigned char> none(static_cast<size_t>(kSide) * kSide, 0);
    const std::vector<unsigned char> clear = CoverageTexels(none.data(), none.size());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return _texture != 0;
}

void SymbolGlyphCache::Shutdown() {
    if (_texture != 0) {
        glDeleteTextures(1, &_texture);
        _texture = 0;
    }
    _glyphs.clear();
    _cursor = {0, 0};
    _rowHeight = 0;
    _full = false;
}

void SymbolGlyphCache::BeginFrame() {
    if (_full) {
        // The texture itself stays; new glyphs are uploaded over the old ones.
        _glyphs.clear();
        _cursor = {0, 0};
        _rowHeight = 0;
        _full = false;
    }
}

SymbolGlyphCache::Glyph SymbolGlyphCache::Get(char32_t codepoint, float pixels) {
    if (_font == nullptr || !_font->IsLoaded()) {
        return {};
    }
    // Rounded up, so 20.3 pixels uses a glyph of size 21 drawn at a scale of about 0.97, while 200
    // uses size 128 at about 1.56.
    const int size = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kLargestGlyph);
    const auto key = std::make_pair(codepoint, size);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    if (_full) {
        return {};
    }
    const SymbolFont::Bitmap bitmap = _font->Rasterise(codepoint, static_cast<float>(size));
    Glyph glyph;
    if (bitmap.size.x > 0 && bitmap.size.y > 0) {
        // With the cursor at x 450, a glyph 100 wide needs 551 of 512 texels, so it opens a new
        // row below the tallest glyph of this one.
        if (_cursor.x + bitmap.size.x + kPadding > kSide) {
            _cursor = {0, _cursor.y + _rowHeight + kPadding};
            _rowHeight = 0;
        }
        if (_cursor.y + bitmap.size.y + kPadding > kSide || bitmap.size.x + kPadding > kSide) {
            _full = true;
            return {};
        }
        if (_texture == 0 && !MakeTexture()) {
            return {};
        }
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const std::vector<unsigned char> texels = CoverageTexels(bitmap.alpha.data(), bitmap.alpha.size());
        glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels.data());
        glyph.texture = _texture;
        glyph.uvMin = glm::vec2(_cursor) / static_cast<float>(kSide);
        glyph.uvMax = glm::vec2(_cursor + bitmap.size) / static_cast<float>(kSide);
        // Drawn at `pixels` from a glyph rasterised at `size`.
        const float scale = pixels / static_cast<float>(size);
        glyph.size = glm::vec2(bitmap.size) * scale;
        glyph.offset = glm::vec2(bitmap.offset) * scale;
        _cursor.x += bitmap.size.x + kPadding;
        _rowHeight = std::max(_rowHeight, bitmap.size.y);
    }
    // Glyphs without pixels are remembered too, so a space is rasterised once per size.
    _glyphs.emplace(key, glyph);
    return glyph;
}

}  // namespace engine
