/*
 * Checks the markers that wrap log text in colour and font tags. The % operator takes the text on
 * its left and returns it enclosed in the marker's prefix and suffix, so a chain builds outwards
 * and the last marker applied is the outermost. Ready-made markers are reached through static
 * functions that hand out shared instances. One fixture replaces such an instance and puts it back
 * afterwards, since the other tests read the same objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "util/CustomDebugColorize.h"
#include "util/CustomDebugFontFormat.h"

namespace {

// Built while statics are being initialised: the markers must already exist then.
const std::string earlyLine =
    std::string("early") % CustomDebugColorize::Gold() % CustomDebugFontFormat::Bold();

TEST(CustomDebugColorizeTest, SharedInstancesCarryTheirColours) {
    // The table holds the functions rather than their results, so the shared instance is fetched
    // when the loop calls it.
    const std::vector<std::pair<std::function<const CustomDebugColorize&()>, std::string>> cases = {
        {CustomDebugColorize::Red, "<color=#FF0000>"},
        {CustomDebugColorize::Yellow, "<color=#FFEB04>"},
        {CustomDebugColorize::Green, "<color=#00FF00>"},
        {CustomDebugColorize::Blue, "<color=#0000FF>"},
        {CustomDebugColorize::Cyan, "<color=#00FFFF>"},
        {CustomDebugColorize::Magenta, "<color=#FF00FF>"},
        {CustomDebugColorize::Orange, "<color=#FFA500>"},
        {CustomDebugColorize::Olive, "<color=#808000>"},
        {CustomDebugColorize::Purple, "<color=#800080>"},
        {CustomDebugColorize::DarkRed, "<color=#8B0000>"},
        {CustomDebugColorize::DarkGreen, "<color=#006400>"},
        {CustomDebugColorize::DarkOrange, "<color=#FF8C00>"},
        {CustomDebugColorize::Gold, "<color=#FFD700>"},
    };
    for (const auto& [instance, prefix] : cases) {
        EXPECT_EQ(instance().Prefix(), prefix);
    }
    EXPECT_EQ(CustomDebugColorize::Suffix, "</color>");
}

TEST(CustomDebugColorizeTest, FloatChannelsAreRoundedAndClamped) {
    struct Case {
        float r, g, b, a;
        const char* prefix;
    };
    // A channel is clamped to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5, which becomes
    // 128 or 0x80, and 0.998 gives 254.49, which becomes 0xFE. NaN comes out as 00, while the
    // infinities clamp to FF and 00.
    const std::vector<Case> cases = {
        {0.5f, 0.0f, 0.0f, 1.0f, "<color=#800000>"},
        {-1.0f, 2.0f, 0.25f, 1.0f, "<color=#00FF40>"},  // 0.25 * 255 = 63.75 rounds up to 0x40
        {0.998f, 0.999f, 0.2f, 1.0f, "<color=#FEFF33>"},
        {0.0f, 0.0f, 0.0f, 0.0f, "<color=#000000>"},  // alpha never shows
        {NAN, INFINITY, -INFINITY, 1.0f, "<color=#00FF00>"},
    };
    for (const Case& c : cases) {
        // Four separate floats and an engine colour must lead to the same tag.
        EXPECT_EQ(CustomDebugColorize(c.r, c.g, c.b, c.a).Prefix(), c.prefix);
        EXPECT_EQ(CustomDebugColorize(engine::Color{c.r, c.g, c.b, c.a}).Prefix(), c.prefix);
    }
}

TEST(CustomDebugColorizeTest, HexTextIsUsedAsGiven) {
    // Neither the letter case nor the digit count is normalised, so an eight-digit text keeps its
    // last two digits, unlike the float form, which writes six.
    EXPECT_EQ(CustomDebugColorize("#12ab3c").Prefix(), "<color=#12ab3c>");
    EXPECT_EQ(CustomDebugColorize("#12AB3C80").Prefix(), "<color=#12AB3C80>");
}

// Orange() returns a reference to the shared marker, so assigning to it changes it for the whole
// process. The copy is taken when the fixture is constructed, before the test body runs, and
// without the restore the colour table test could fail depending on the order of tests.
class AssignableMarkerTest : public ::testing::Test {
protected:
    void TearDown() override { CustomDebugColorize::Orange() = _saved; }
    CustomDebugColorize _saved = CustomDebugColorize::Orange();
};

TEST_F(AssignableMarkerTest, ReplacedInstanceIsSeenByEveryUser) {
    CustomDebugColorize::Orange() = CustomDebugColorize(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ("x" % CustomDebugColorize::Orange(), "<color=#0000FF>x</color>");
}

TEST(CustomDebugFontFormatTest, BuildsTagPairsFromTheFormat) {
    const CustomDebugFontFormat underline("u");
    EXPECT_EQ(underline.Prefix(), "<u>");
    // The closing tag depends on the format, so it is read from the instance, whereas colours
    // share one fixed suffix.
    EXPECT_EQ(underline.Suffix(), "</u>");
    EXPECT_EQ(CustomDebugFontFormat::Bold().Prefix(), "<b>");
    EXPECT_EQ(CustomDebugFontFormat::Bold().Suffix(), "</b>");
    EXPECT_EQ(CustomDebugFontFormat::Italic().Prefix(), "<i>");
    EXPECT_EQ(CustomDebugFontFormat::Italic().Suffix(), "</i>");
}

TEST(DebugMarkerFormatTest, WrapsInTheOrderApplied) {
    const std::string message = "saved";
    EXPECT_EQ(message % CustomDebugColorize::Green(), "<color=#00FF00>saved</color>");
    EXPECT_EQ(message % CustomDebugFontFormat::Italic(), "<i>saved</i>");
    // Colour first and bold second puts the bold tags on the outside; swapping the two would give
    // a different string.
    EXPECT_EQ((message % CustomDebugColorize::Yellow()) % CustomDebugFontFormat::Bold(),
              "<b><color=#FFEB04>saved</color></b>");
    EXPECT_EQ(((message % CustomDebugColorize::Red()) % CustomDebugFontFormat::Bold()) %
                  CustomDebugFontFormat::Italic(),
              "<i><b><color=#FF0000>saved</color></b></i>");
}

TEST(DebugMarkerFormatTest, EmptyAndMarkedUpTextsAreWrappedAsTheyAre) {
    EXPECT_EQ((std::string() % CustomDebugColorize::Green()) % CustomDebugFontFormat::Bold(),
              "<b><color=#00FF00></color></b>");
    // The text is neither escaped nor balanced: the unfinished "<b" passes through and runs
    // straight into the closing tag.
    EXPECT_EQ(std::string("<i>a</i> & <b") % CustomDebugColorize::Blue(),
              "<color=#0000FF><i>a</i> & <b</color>");
}

TEST(DebugMarkerFormatTest, MarkersWorkDuringStaticInitialisation) {
    // The line was built before main ran. Markers defined as plain globals in another source file
    // might not have been constructed by then, because the order between source files is not
    // fixed.
    EXPECT_EQ(earlyLine, "<b><color=#FFD700>early</color></b>");
}

}  // namespace
