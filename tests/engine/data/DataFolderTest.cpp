/*
 * Covers how DataFolder chooses its path and creates it: from environment values, from an
 * override, and through Ensure. Resolve takes its inputs as arguments, so its cases leave the real
 * environment alone.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "engine/data/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// An unset, empty or relative first value falls back to the home folder. Without an absolute home
// either, the result is an empty path.
TEST(DataFolder, ResolvesFromTheEnvironmentTheXdgWay) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg", "/home/p", "/xdg/creator-life"},
        {nullptr, "/home/p", "/home/p/.local/share/creator-life"},
        {"", "/home/p", "/home/p/.local/share/creator-life"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/creator-life"},
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(engine::DataFolder::Resolve(c.xdg, c.home), fs::path(c.expected));
    }
}

TEST(DataFolder, AnOverrideIsMadeAbsoluteAndAnEmptyOneGoesBack) {
    engine::DataFolder folder;
    // Depends on the machine running the test, so it is remembered and compared later instead of
    // being spelled out.
    const fs::path fromEnvironment = folder.Path();
    folder.SetOverride("some/where/../data");
    EXPECT_EQ(folder.Path(), fs::current_path() / "some" / "data");
    folder.SetOverride("");
    EXPECT_EQ(folder.Path(), fromEnvironment);
}

TEST(DataFolder, EnsureCreatesTheFolderOrSaysWhyNot) {
    TempFolder temp;
    const fs::path root = temp.path();
    engine::DataFolder folder;
    std::string error;

    folder.SetOverride(root / "a" / "b");
    ASSERT_TRUE(folder.Ensure(error)) << error;
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_TRUE(folder.Ensure(error)) << error;  // already there

    // The unnamed stream closes at the end of the statement, so the file exists before Ensure
    // looks at it.
    std::ofstream(root / "file") << "x";
    folder.SetOverride(root / "file");
    EXPECT_FALSE(folder.Ensure(error));
    EXPECT_NE(error.find((root / "file").string()), std::string::npos) << error;
    // Here a parent is a plain file, so the folder cannot be created below it.
    folder.SetOverride(root / "file" / "below");
    EXPECT_FALSE(folder.Ensure(error));
    EXPECT_NE(error.find((root / "file" / "below").string()), std::string::npos) << error;
}

}  // namespace
