/*
 * Bakes the regular and bold faces into an ImGui atlas, then picks baked fonts and measures text
 * with them. Load reads both files, adds each face at each size, builds the atlas and tries to
 * load the symbol font. Pick and Measure depend on the font lists Load fills; while those are
 * empty they give null and 0. SplitSymbols decides which characters go to the atlas and which to
 * the symbol font, and Measure adds up widths along the same cuts.
 */
#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/data/InputFile.h"

namespace engine {

namespace {

// Latin with its accents, punctuation, the euro, arrows and the few symbols the game's texts use.
const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x2010, 0x205E, 0x20AC, 0x20AC, 0x2190, 0x2193,
                                0x2605, 0x2606, 0x2665, 0x2665, 0x2713, 0x2714, 0};

bool LooksLikeFont(const std::vector<char>& bytes) {
    // The comparisons below read four bytes, so short input has to be turned away first.
    if (bytes.size() < 12) {
        return false;
    }
    const char trueType[4] = {0, 1, 0, 0};
    return std::memcmp(bytes.data(), trueType, 4) == 0 || std::memcmp(bytes.data(), "true", 4) == 0 ||
           std::memcmp(bytes.data(), "OTTO", 4) == 0;
}

}  // namespace

std::filesystem::path UiFonts::DefaultFolder() {
    if (const char* folder = std::getenv("CREATOR_LIFE_FONT_DIR"); folder != nullptr && *folder != '\0') {
        return folder;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

bool UiFonts::ReadFont(const std::filesystem::path& file, std::vector<char>& bytes, std::string& error) {
    std::string text;
    if (!InputFile::Read(file, kMaxFontBytes, text, error)) {
        error = "cannot use the font file " + error +
                " (install fonts-dejavu-core or point CREATOR_LIFE_FONT_DIR at a folder holding " +
                kRegularFile + " and " + kBoldFile + ")";
        return false;
    }
    bytes.assign(text.begin(), text.end());
    if (!LooksLikeFont(bytes)) {
        // Appended rather than added: g++ 12 warns falsely about the '+' form here when optimising.
        error = std::string("'").append(file.string()).append("' is not a TrueType or OpenType font");
        return false;
    }
    return true;
}

bool UiFonts::Load(ImFontAtlas& atlas, const std::filesystem::path& folder, std::string& error) {
    // Emptied first, so a failed load leaves no pointers to the fonts that atlas.Clear destroys.
    _regular.clear();
    _bold.clear();
    if (!ReadFont(folder / kRegularFile, _regularBytes, error) ||
        !ReadFont(folder / kBoldFile, _boldBytes, error)) {
        return false;
    }
    atlas.Clear();
    // Sizes form the outer loop, so entry i of either list is the font baked at kBakedSizes[i];
    // Pick relies on that.
    for (const float size : kBakedSizes) {
        for (const bool bold : {false, true}) {
            std::vector<char>& bytes = bold ? _boldBytes : _regularBytes;
            ImFontConfig config;
            // The atlas only borrows the bytes, for as long as it builds.
            config.FontDataOwnedByAtlas = false;
            // Small sizes gain from sub-pixel oversampling; large ones are sharp without it and
            // would only make the atlas (and start-up) bigger.
            config.OversampleH = size < 30.0f ? 2 : 1;
            config.OversampleV = 1;
            ImFont* font = atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), size,
                                                      &config, kGlyphRanges);
            (bold ? _bold : _regular).push_back(font);
        }
    }
    // The UI draws no ImGui mouse cursor.
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    if (!atlas.Build()) {
        error = "the fonts in '" + folder.string() + "' could not be baked";
        _regular.clear();
        _bold.clear();
        return false;
    }
    // Baked, the glyphs need the font files no more.
    atlas.ClearInputData();
    // Safe to drop only after ClearInputData, as the atlas's font configurations point into these
    // buffers until then.
    _regularBytes = {};
    _boldBytes = {};
    if (std::string symbolError;
        !_symbols.IsLoaded() && !_symbols.Load(SymbolFont::DefaultFile(), symbolError)) {
        // Only emoji are lost: they show as "?".
        Log::Warning("UI: " + symbolError);
    }
    return true;
}

// The sizes must stay in ascending order for the first match to be the nearest above. A request
// for 20 gets the font baked at 26, and one for 60 gets the last, 56, which is then scaled up.
ImFont* UiFonts::Pick(bool bold, float pixelSize) const {
    const std::vector<ImFont*>& fonts = bold ? _bold : _regular;
    if (fonts.empty()) {
        return nullptr;
    }
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (kBakedSizes[i] >= pixelSize) {
            return fonts[i];
        }
    }
    return fonts.back();
}

float UiFonts::Measure(std::string_view text, bool bold, float pixelSize) const {
    ImFont* font = Pick(bold, pixelSize);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    float width = 0.0f;
    SplitSymbols(
        text,
        [&](std::string_view run) {
            // Measured at the size asked for, not the baked one, and with no wrapping.
            width += font->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, run.data(), run.data() + run.size()).x;
        },
        [&](char32_t symbol) { width += _symbols.Advance(symbol, pixelSize); });
    return width;
}

void UiFonts::SplitSymbols(std::string_view text, const std::function<void(std::string_view)>& run,
                           const std::function<void(char32_t)>& symbol) const {
    size_t runStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // Keeps where the character starts, since NextCodepoint moves `pos` past it. For two
        // letters, a four-byte emoji and two more letters, the emoji starts at 2: bytes 0 to 1 go
        // out as a run, then the symbol, and the next run starts at 6.
        const size_t at = pos;
        const char32_t codepoint = SymbolFont::NextCodepoint(text, pos);
        if (!_symbols.Draws(codepoint)) {
            continue;
        }
        if (at > runStart) {
            run(text.substr(runStart, at - runStart));
        }
        symbol(codepoint);
        runStart = pos;
    }
    if (runStart < text.size()) {
        run(text.substr(runStart));
    }
}

}  // namespace engine
