/*
 * Checks how the UI fonts load, choose a size and measure text. The first test needs the real
 * DejaVu files on the machine, while the second builds its own folder and expects a failed load to
 * say what went wrong.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

#include "engine/ui/UiFonts.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

const std::filesystem::path kDebianFonts = "/usr/share/fonts/truetype/dejavu";

TEST(UiFonts, BakesBothFacesAndPicksTheNearestSizeAtOrAbove) {
    ImFontAtlas atlas;
    UiFonts fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(atlas, kDebianFonts, error)) << error;
    // A request between two baked sizes goes up, so 19 gives 26, and one beyond the largest falls
    // back to it, so 500 gives 56.
    const struct {
        float asked;
        float baked;
    } cases[] = {{10, 18}, {18, 18}, {19, 26}, {40, 56}, {500, 56}};
    for (const auto& c : cases) {
        ASSERT_NE(fonts.Pick(false, c.asked), nullptr);
        EXPECT_EQ(fonts.Pick(false, c.asked)->FontSize, c.baked) << c.asked;
        EXPECT_EQ(fonts.Pick(true, c.asked)->FontSize, c.baked) << c.asked;
    }
    EXPECT_NE(fonts.Pick(true, 36), fonts.Pick(false, 36));

    const float regular = fonts.Measure("Creator Life", false, 36);
    EXPECT_GT(regular, 100.0f);
    EXPECT_GT(fonts.Measure("Creator Life", true, 36), regular);
    // Half the size gives about half the width; the slack of 2 percent allows for 18 and 36 being
    // served by different bakes.
    EXPECT_NEAR(fonts.Measure("Creator Life", false, 18), regular / 2.0f, regular * 0.02f);
    EXPECT_EQ(fonts.Measure("", false, 36), 0.0f);
}

TEST(UiFonts, AMissingOrBrokenFontIsReportedWithItsPath) {
    TempFolder folder;
    ImFontAtlas atlas;
    UiFonts fonts;
    std::string error;
    EXPECT_FALSE(fonts.Load(atlas, folder.path(), error));
    EXPECT_NE(error.find((folder.path() / "DejaVuSans.ttf").string()), std::string::npos) << error;
    EXPECT_NE(error.find("CREATOR_LIFE_FONT_DIR"), std::string::npos) << error;
    EXPECT_EQ(fonts.Pick(false, 20), nullptr);

    WriteWholeFile(folder.path() / "DejaVuSans.ttf", "this is not a font at all");
    EXPECT_FALSE(fonts.Load(atlas, folder.path(), error));
    EXPECT_NE(error.find("not a TrueType"), std::string::npos) << error;
}

TEST(UiFonts, TheFolderCanBePointedElsewhere) {
    ::setenv("CREATOR_LIFE_FONT_DIR", "/opt/fonts", 1);
    EXPECT_EQ(UiFonts::DefaultFolder(), std::filesystem::path("/opt/fonts"));
    ::unsetenv("CREATOR_LIFE_FONT_DIR");
    // Once unset, the variable must stop counting at once, so the folder cannot be remembered
    // between calls.
    EXPECT_EQ(UiFonts::DefaultFolder(), kDebianFonts);
}

}  // namespace
}  // namespace engine::test
