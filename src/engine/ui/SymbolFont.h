#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font for characters beyond the Basic Multilingual Plane (emoji, mostly), which the UI's text
// library cannot hold: it counts characters in 16 bits. Texts are drawn with DejaVu and these
// characters are measured and rasterised from this font instead. Works without a window.
class SymbolFont {
public:
    struct Bitmap {
        // Coverage, one byte a pixel, rows top first.
        std::vector<unsigned char> alpha;
        glm::ivec2 size{0};
        // From the pen position on the baseline to the bitmap's top-left corner, y down.
        glm::ivec2 offset{0};
    };

    // $CREATOR_LIFE_SYMBOL_FONT when set, else Debian's fonts-symbola file.
    static std::filesystem::path DefaultFile();

    SymbolFont();
    ~SymbolFont();
    SymbolFont(const SymbolFont&) = delete;
    SymbolFont& operator=(const SymbolFont&) = delete;

    // False with `error` naming the file when it is missing or not a font.
    bool Load(const std::filesystem::path& file, std::string& error);
    bool IsLoaded() const { return _loaded; }

    // Whether this font is the one that draws `codepoint`: only characters above U+FFFF that it has.
    bool Draws(char32_t codepoint) const;
    // Horizontal advance at a font size of `pixels` (the font's ascent to descent).
    float Advance(char32_t codepoint, float pixels) const;
    Bitmap Rasterise(char32_t codepoint, float pixels) const;

    // The next character of `utf8` from `pos`, which moves past it; U+FFFD for a broken sequence.
    static char32_t NextCodepoint(std::string_view utf8, size_t& pos);

private:
    struct Face;
    void Unmap();

    // The font file, mapped read-only for as long as it is loaded.
    unsigned char* _bytes = nullptr;
    size_t _size = 0;
    std::unique_ptr<Face> _face;
    bool _loaded = false;
};

}  // namespace engine
