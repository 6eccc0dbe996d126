#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/SymbolFont.h"

struct ImFont;
struct ImFontAtlas;

namespace engine {

// DejaVu Sans and DejaVu Sans Bold baked at a few pixel sizes into a Dear ImGui font atlas. Texts are
// drawn from the nearest baked size at or above the size asked for, scaled down, so they stay sharp
// on every window size. Characters above U+FFFF (emoji), which the atlas cannot hold, come from the
// symbol font when it is installed, and show as "?" when it is not. Works without a window: the atlas
// is built on the CPU.
class UiFonts {
public:
    static constexpr float kBakedSizes[] = {18.0f, 26.0f, 38.0f, 56.0f};
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    // The largest font file read; fonts with whole scripts in them stay well below it.
    static constexpr uintmax_t kMaxFontBytes = uintmax_t{64} << 20;

    // $CREATOR_LIFE_FONT_DIR when set, else the Debian fonts-dejavu-core folder.
    static std::filesystem::path DefaultFolder();

    // Adds both faces at every baked size to `atlas` and builds its one-byte-a-texel coverage;
    // false with `error` naming the file when one is missing or not a font.
    bool Load(ImFontAtlas& atlas, const std::filesystem::path& folder, std::string& error);

    ImFont* Pick(bool bold, float pixelSize) const;
    float Measure(std::string_view text, bool bold, float pixelSize) const;

    const SymbolFont& symbols() const { return _symbols; }
    // Cuts `text` into runs the atlas draws (`run`) and single characters the symbol font draws
    // (`symbol`), in order.
    void SplitSymbols(std::string_view text, const std::function<void(std::string_view)>& run,
                      const std::function<void(char32_t)>& symbol) const;

private:
    static bool ReadFont(const std::filesystem::path& file, std::vector<char>& bytes, std::string& error);

    // Only while the atlas bakes.
    std::vector<char> _regularBytes;
    std::vector<char> _boldBytes;
    std::vector<ImFont*> _regular;
    std::vector<ImFont*> _bold;
    SymbolFont _symbols;
};

}  // namespace engine
