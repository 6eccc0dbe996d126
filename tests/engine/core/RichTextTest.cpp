#include "engine/core/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RichTextCase {
    const char* input;
    const char* stripped;
    const char* ansi;
};

class RichTextTest : public ::testing::TestWithParam<RichTextCase> {};

TEST_P(RichTextTest, StripsAndRendersTags) {
    const RichTextCase& c = GetParam();
    EXPECT_EQ(RichText::Strip(c.input), c.stripped);
    EXPECT_EQ(RichText::ToAnsi(c.input), c.ansi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        RichTextCase{"plain text", "plain text", "plain text"},
        RichTextCase{"<b>bold</b> after", "bold after", "\x1b[1mbold\x1b[0m after"},
        RichTextCase{"<i>it</i>", "it", "\x1b[3mit\x1b[0m"},
        RichTextCase{"<color=#FF0000>red</color>", "red", "\x1b[38;2;255;0;0mred\x1b[0m"},
        // Lower-case digits and an alpha pair are accepted; the alpha never reaches the terminal.
        RichTextCase{"<color=#00ff0080>g</color>", "g", "\x1b[38;2;0;255;0mg\x1b[0m"},
        // Closing the inner colour brings the outer one back.
        RichTextCase{"<color=#FF0000>a<color=#0000FF>b</color>c</color>", "abc",
                     "\x1b[38;2;255;0;0ma\x1b[0m\x1b[38;2;0;0;255mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m"},
        RichTextCase{"<i><b>x</b>y</i>z", "xyz", "\x1b[1;3mx\x1b[0m\x1b[3my\x1b[0mz"},
        RichTextCase{"<b><color=#00FF00>x</color></b>", "x", "\x1b[1;38;2;0;255;0mx\x1b[0m"},
        // Styles that do not change between runs are not repeated.
        RichTextCase{"<b>a</b><b>b</b>", "ab", "\x1b[1mab\x1b[0m"},
        RichTextCase{"<b>open to the end", "open to the end", "\x1b[1mopen to the end\x1b[0m"},
        RichTextCase{"<b></b>", "", ""},
        // Unknown and malformed tags, and closings with nothing open, stay as text.
        RichTextCase{"<u>x</u>", "<u>x</u>", "<u>x</u>"},
        RichTextCase{"<color=red>x</color>", "<color=red>x</color>", "<color=red>x</color>"},
        RichTextCase{"<color=#FF00>x</color>", "<color=#FF00>x</color>", "<color=#FF00>x</color>"},
        RichTextCase{"<color=#GG0000>x", "<color=#GG0000>x", "<color=#GG0000>x"},
        RichTextCase{"a</b>b</color>", "a</b>b</color>", "a</b>b</color>"},
        RichTextCase{"1 < 2 and <b", "1 < 2 and <b", "1 < 2 and <b"},
        RichTextCase{"<<b>x</b>>", "<x>", "<\x1b[1mx\x1b[0m>"}));

}  // namespace
}  // namespace engine
