/*
 * Checks that SymbolFont draws and measures emoji, which lie beyond the first Unicode plane, and
 * that UiFonts combines it with the ordinary text fonts. The fixture loads the default symbol font
 * and skips its tests when the file is absent, while the plain TEST cases need no font file.
 * Measured and rasterised sizes are held to loose bounds, as they depend on the font's shapes.
 * NextCodepoint is checked apart from any font, on whole and broken UTF-8.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/SymbolFont.h"
#include "engine/ui/UiFonts.h"

namespace engine::test {
namespace {

constexpr char32_t kClapper = 0x1F3AC;  // 🎬

class SymbolFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the skip and a failed ASSERT in SetUp keep the test body from running, so the tests
        // can count on a loaded font.
        if (!std::filesystem::exists(SymbolFont::DefaultFile())) {
            GTEST_SKIP() << "no symbol font at " << SymbolFont::DefaultFile()
                         << " (scripts/setup-deps installs it)";
        }
        std::string error;
        ASSERT_TRUE(font.Load(SymbolFont::DefaultFile(), error)) << error;
    }
    SymbolFont font;
};

TEST_F(SymbolFontTest, DrawsOnlyTheCharactersTheAtlasCannotHold) {
    EXPECT_TRUE(font.Draws(kClapper));
    EXPECT_TRUE(font.Draws(0x1F600));  // 😀
    EXPECT_FALSE(font.Draws(U'A')) << "the atlas draws everything in the first plane";
    EXPECT_FALSE(font.Draws(0x2605)) << "★ is in the first plane too";
    EXPECT_FALSE(font.Draws(0x10FFFD)) << "a private character the font does not have";
}

TEST_F(SymbolFontTest, MeasuresAndRasterisesAtTheSizeAsked) {
    const float small = font.Advance(kClapper, 20.0f);
    EXPECT_GT(small, 10.0f);
    // Width grows in step with size; the tolerance is 1% of the smaller width.
    EXPECT_NEAR(font.Advance(kClapper, 40.0f), 2.0f * small, 0.01f * small);

    const SymbolFont::Bitmap bitmap = font.Rasterise(kClapper, 40.0f);
    ASSERT_GT(bitmap.size.x, 20);
    ASSERT_GT(bitmap.size.y, 20);
    EXPECT_LE(bitmap.size.y, 48);
    EXPECT_LT(bitmap.offset.y, 0) << "drawn above the baseline";
    // More than a tenth of the pixels must be over half opaque, so a blank bitmap fails.
    const auto inked =
        std::count_if(bitmap.alpha.begin(), bitmap.alpha.end(), [](unsigned char a) { return a > 128; });
    EXPECT_GT(inked, static_cast<long>(bitmap.alpha.size() / 10));
}

TEST(SymbolFont, AMissingFileIsReportedAndNothingIsDrawn) {
    SymbolFont font;
    std::string error;
    EXPECT_FALSE(font.Load("/nonexistent/Symbola.ttf", error));
    EXPECT_NE(error.find("/nonexistent/Symbola.ttf"), std::string::npos) << error;
    EXPECT_FALSE(font.Draws(kClapper));
    // After a failed load the object can still be asked, and answers with zero width.
    EXPECT_EQ(font.Advance(kClapper, 20.0f), 0.0f);
}

TEST(SymbolFont, ReadsEveryUtf8LengthAndStepsPastBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"Az", {U'A', U'z'}},
        {"é€", {0xE9, 0x20AC}},
        {"🎬!", {kClapper, U'!'}},
        {"\x80x", {0xFFFD, U'x'}},          // a lone continuation byte
        {"\xC3x", {0xFFFD, U'x'}},          // a lead byte without its continuation
        {"a\xF0\x9F\x8E", {U'a', 0xFFFD}},  // cut short at the end
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        // The loop has no increment of its own: NextCodepoint moves pos, and must pass at least
        // one byte even on broken input or the loop would never end.
        for (size_t pos = 0; pos < c.text.size();) {
            read.push_back(SymbolFont::NextCodepoint(c.text, pos));
        }
        EXPECT_EQ(read, c.expected) << c.text;
    }
}

TEST_F(SymbolFontTest, TextsMeasureTheirEmojiAndSplitAroundThem) {
    ImFontAtlas atlas;
    UiFonts fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(atlas, UiFonts::DefaultFolder(), error)) << error;
    ASSERT_TRUE(fonts.symbols().IsLoaded());

    // The two spaces are what remains of the second text without its emoji, so the widths differ
    // by the emoji's advance alone.
    const float plain = fonts.Measure("Zoé  ok", false, 36);
    const float withEmoji = fonts.Measure("Zoé 🎬 ok", false, 36);
    EXPECT_NEAR(withEmoji, plain + fonts.symbols().Advance(kClapper, 36), 0.5f);

    std::vector<std::string> parts;
    fonts.SplitSymbols(
        "Zoé 🎬🎬 ok", [&](std::string_view run) { parts.emplace_back(run); },
        [&](char32_t symbol) { parts.push_back(symbol == kClapper ? "<clapper>" : "<other>"); });
    // Neighbouring symbols arrive one by one with no empty run between them, and spaces stay with
    // the plain text.
    EXPECT_EQ(parts, (std::vector<std::string>{"Zoé ", "<clapper>", "<clapper>", " ok"}));
}

}  // namespace
}  // namespace engine::test
