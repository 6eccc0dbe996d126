/*
 * Lays out tagged text with a made-up font and checks the pieces, their positions, the line breaks
 * and the caret. Lay fixes the font size at 10 and the line height at 12 and passes Measure as the
 * width callback, so expected positions can be worked out by hand. Lines joins the pieces back
 * into one string per line, which lets the wrapping cases ignore how styles split the text.
 * Positions count from the box's top-left corner, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextLayout.h"

namespace engine::test {
namespace {

// Every byte is 10 wide at size 10 (12 when bold), so widths are easy to read off.
float Measure(std::string_view text, bool bold, float size) {
    return static_cast<float>(text.size()) * (bold ? 1.2f : 1.0f) * size;
}

TextLayout Lay(std::string_view text, glm::vec2 box, TextAlignment alignment = TextAlignment::UpperLeft,
               bool wrap = true) {
    RichTextLayout::Settings settings;
    settings.fontSize = 10.0f;
    settings.lineHeight = 12.0f;
    settings.boxSize = box;
    settings.alignment = alignment;
    settings.wrap = wrap;
    return RichTextLayout::Lay(text, settings, Measure);
}

std::vector<std::string> Lines(const TextLayout& layout) {
    // Sized from lineCount, so a line without pieces, such as the one between two line breaks,
    // stays as an empty string.
    std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
    for (const TextPiece& piece : layout.pieces) {
        // Adding 0.5 rounds to the nearest row, since the cast alone would turn 11.999 / 12 into
        // row 0. This needs text aligned to the top, where the first line has y 0.
        lines[static_cast<size_t>(piece.position.y / 12.0f + 0.5f)] += piece.text;
    }
    return lines;
}

TEST(RichTextLayout, SplitsRunsByStyleAndKeepsColourAlpha) {
    const TextLayout layout = Lay("Hi <b>bold</b> <color=#FF000080><i>red</i></color>", {1000, 100});
    // The space between the two tagged parts is a piece of its own, which puts "red" at index 3.
    ASSERT_EQ(layout.pieces.size(), 4u);
    EXPECT_EQ(layout.pieces[0].text, "Hi ");
    EXPECT_EQ(layout.pieces[1].text, "bold");
    EXPECT_TRUE(layout.pieces[1].bold);
    EXPECT_FLOAT_EQ(layout.pieces[1].position.x, 30.0f);
    EXPECT_FLOAT_EQ(layout.pieces[2].position.x, 30.0f + 48.0f);
    const TextPiece& red = layout.pieces[3];
    EXPECT_EQ(red.text, "red");
    EXPECT_TRUE(red.italic && red.hasColor && !red.bold);
    EXPECT_FLOAT_EQ(red.color.r, 1.0f);
    EXPECT_NEAR(red.color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(layout.pieces[0].hasColor);
}

TEST(RichTextLayout, WrapsAtSpacesBreaksOverlongWordsAndHonoursLineBreaks) {
    const struct {
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 80, true, {"one two ", "three"}},
        {"one two three", 1000, true, {"one two three"}},
        {"one two three", 80, false, {"one two three"}},
        {"abcdefghijkl", 50, true, {"abcde", "fghij", "kl"}},
        {"a\nb\n\nc", 1000, true, {"a", "b", "", "c"}},
        {"go <b>Sub</b>scribers", 130, true, {"go ", "Subscribers"}},  // a word wraps whole across styles
        {"Zoë éé", 40, true, {"Zoë ", "éé"}},
        {"ééé", 40, true, {"éé", "é"}},  // an overlong word never splits a character
    };
    // "Zoë" is 4 bytes, so 40 wide, and stays on a line of 40 although its trailing space would
    // make 50. "Subscribers" is 36 bold plus 80 plain; after "go " that makes 146, over 130, so
    // the whole word moves down.
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(Lay(c.text, {c.width, 100}, TextAlignment::UpperLeft, c.wrap)), c.lines) << c.text;
    }
}

TEST(RichTextLayout, AlignsEachLineIgnoringTrailingSpaces) {
    // Box 100 x 60 holding two lines of 12: "one two " (70 wide without its space) and "three" (50).
    const struct {
        TextAlignment alignment;
        float firstX;
        float secondX;
        float top;
    } cases[] = {
        {TextAlignment::UpperLeft, 0, 0, 0},
        {TextAlignment::MiddleCenter, 15, 25, 18},
        {TextAlignment::LowerRight, 30, 50, 36},
    };
    // Centred, the first line starts at (100 - 70) / 2 = 15 and the block at (60 - 24) / 2 = 18.
    for (const auto& c : cases) {
        const TextLayout layout = Lay("one two three", {100, 60}, c.alignment);
        ASSERT_EQ(layout.pieces.size(), 2u);
        EXPECT_FLOAT_EQ(layout.pieces[0].position.x, c.firstX);
        EXPECT_FLOAT_EQ(layout.pieces[1].position.x, c.secondX);
        EXPECT_FLOAT_EQ(layout.pieces[0].position.y, c.top);
        EXPECT_FLOAT_EQ(layout.pieces[1].position.y, c.top + 12.0f);
    }
}

TEST(RichTextLayout, TheCaretSitsAfterTheLastCharacter) {
    EXPECT_EQ(Lay("ab", {100, 12}).caret, glm::vec2(20, 0));
    EXPECT_EQ(Lay("ab ", {100, 12}).caret, glm::vec2(30, 0));  // typed spaces count
    EXPECT_EQ(Lay("ab\n", {100, 24}).caret, glm::vec2(0, 12));
    // An empty centred field puts it in the middle.
    const TextLayout empty = Lay("", {100, 12}, TextAlignment::MiddleCenter);
    // The box is exactly one line high, so centring leaves y at 0.
    EXPECT_EQ(empty.caret, glm::vec2(50, 0));
    EXPECT_TRUE(empty.pieces.empty());
}

}  // namespace
}  // namespace engine::test
