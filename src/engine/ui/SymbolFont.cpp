/*
 * Maps a font file into memory and measures and draws single characters from it with stb_truetype.
 * Load() has to succeed first; until then the queries report no glyph, no width or an empty
 * bitmap. The library's font record points into the mapping, so the two are replaced together and
 * `_loaded` guards every use of them. NextCodepoint() needs no font and splits UTF-8 text into the
 * codepoints the other methods take.
 */
#include "engine/ui/SymbolFont.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

// Kept private to this file: Dear ImGui carries its own copy of the rasteriser.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
// The order is the point, so the formatter leaves it.
// clang-format off
#include "engine/render/StbWarningsOff.h"
#include <stb/stb_truetype.h>
#include "engine/render/StbWarningsOn.h"
// clang-format on

#include "engine/data/InputFile.h"
#include "engine/ui/UiFonts.h"

namespace engine {

// Defined here so that the header needs no stb types. The constructor and destructor are in this
// file for the same reason: unique_ptr needs the complete type to delete it.
struct SymbolFont::Face {
    stbtt_fontinfo info{};
};

SymbolFont::SymbolFont() : _face(std::make_unique<Face>()) {}
SymbolFont::~SymbolFont() {
    Unmap();
}

std::filesystem::path SymbolFont::DefaultFile() {
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv("CREATOR_LIFE_SYMBOL_FONT"); file != nullptr && *file != '\0') {
        return file;
    }
    return "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
}

// Leaves `_face` pointing at memory that is gone, so `_loaded` must be false before anyone queries
// the font again.
void SymbolFont::Unmap() {
    if (_bytes != nullptr) {
        munmap(_bytes, _size);
        _bytes = nullptr;
        _size = 0;
    }
}

bool SymbolFont::Load(const std::filesystem::path& file, std::string& error) {
    // Cleared first, so a failed load leaves no font at all, not the previous one.
    _loaded = false;
    Unmap();
    uintmax_t size = 0;
    const int descriptor = InputFile::Open(file, UiFonts::kMaxFontBytes, size, error);
    if (descriptor < 0) {
        error = "cannot use the symbol font " + error +
                " (install fonts-symbola or point CREATOR_LIFE_SYMBOL_FONT at a font with emoji)";
        return false;
    }
    // Mapped, not read: the font is megabytes, and only the pages of the glyphs drawn are touched.
    void* mapped = size > 0 ? mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, descriptor, 0)
                            : MAP_FAILED;
    // The mapping stays valid after the descriptor is closed, and closing here covers the failure
    // path too.
    close(descriptor);
    if (mapped == MAP_FAILED) {
        error = "cannot read the symbol font '" + file.string() + "'";
        return false;
    }
    _bytes = static_cast<unsigned char*>(mapped);
    _size = static_cast<size_t>(size);
    // Index 0 picks the first font when the file is a collection. A file under 12 bytes is refused
    // before the library looks at its header.
    const int offset = _size >= 12 ? stbtt_GetFontOffsetForIndex(_bytes, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&_face->info, _bytes, offset)) {
        error = "'" + file.string() + "' is not a TrueType or OpenType font";
        Unmap();
        return false;
    }
    _loaded = true;
    return true;
}

bool SymbolFont::Draws(char32_t codepoint) const {
    // Glyph 0 is the font's "missing character" box, so it counts as not having the character.
    return _loaded && codepoint > 0xFFFF &&
           stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codepoint)) != 0;
}

float SymbolFont::Advance(char32_t codepoint, float pixels) const {
    if (!_loaded) {
        return 0.0f;
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(codepoint), &advance, &bearing);
    // The advance comes in the font's own units; the scale turns it into pixels for this height.
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&_face->info, pixels);
}

SymbolFont::Bitmap SymbolFont::Rasterise(char32_t codepoint, float pixels) const {
    Bitmap bitmap;
    if (!_loaded) {
        return bitmap;
    }
    const float scale = stbtt_ScaleForPixelHeight(&_face->info, pixels);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // The box is relative to the pen on the baseline with y down, so y0 is negative for a glyph
    // that rises above it.
    stbtt_GetCodepointBitmapBox(&_face->info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    bitmap.size = {x1 - x0, y1 - y0};
    bitmap.offset = {x0, y0};
    // A glyph without ink, such as a space, has an empty box; `alpha` stays empty and the advance
    // still has to come from Advance().
    if (bitmap.size.x <= 0 || bitmap.size.y <= 0) {
        bitmap.size = {0, 0};
        return bitmap;
    }
    bitmap.alpha.assign(static_cast<size_t>(bitmap.size.x) * static_cast<size_t>(bitmap.size.y), 0);
    // The second width is the stride: rows follow each other without padding, as the buffer was
    // sized.
    stbtt_MakeCodepointBitmap(&_face->info, bitmap.alpha.data(), bitmap.size.x, bitmap.size.y, bitmap.size.x,
                              scale, scale, static_cast<int>(codepoint));
    return bitmap;
}

// `pos` must be inside the text, as its byte is read unchecked. Every path moves `pos` forward, so
// a loop up to the end of the text finishes.
char32_t SymbolFont::NextCodepoint(std::string_view utf8, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(pos);
    int length = 1;
    char32_t codepoint = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        codepoint = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        codepoint = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        codepoint = lead & 0x1Fu;
    } else if (lead >= 0x80) {
        // A continuation byte with no lead before it: skip just this one.
        ++pos;
        return U'\uFFFD';
    }
    if (length > 1 && pos + static_cast<size_t>(length) > utf8.size()) {
        // The text ends inside the sequence, so whatever is left is used up as one broken
        // character.
        pos = utf8.size();
        return U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            // Stops at the byte that does not fit, not after it, since it may begin the next
            // character.
            pos += static_cast<size_t>(i);
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: F0 9F 98 80 goes 0, 1F, 7D8, 1F600.
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    pos += static_cast<size_t>(length);
    return codepoint;
}

}  // namespace engine
