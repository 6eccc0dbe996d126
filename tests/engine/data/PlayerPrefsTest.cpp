/*
 * Tests PlayerPrefs, a store of named 32-bit integers kept as one JSON object in a folder. The
 * constructor loads the file, changes stay in memory, and Save writes them, so tests build a
 * second object to see what reached the disk. A file that does not parse completely is moved aside
 * during construction and LoadError says why.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "engine/data/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::Test {
protected:
    static void Put(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    static std::string Get(const fs::path& path) { return ReadWholeFile(path); }

    TempFolder _temp;
    fs::path _folder = _temp.path();
    // Depends on _folder, which depends on _temp, so the order of these three members matters.
    fs::path _file = _folder / engine::PlayerPrefs::kFileName;
};

// The inner block destroys the first object, so everything checked afterwards comes from the file.
TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    {
        engine::PlayerPrefs prefs(_folder);
        EXPECT_TRUE(prefs.LoadError().empty());
        EXPECT_FALSE(prefs.HasKey("level_count"));
        EXPECT_EQ(prefs.GetInt("level_count", 7), 7);
        prefs.SetInt("level_count", 3);
        // The smallest int is written as a subtraction because 2147483648 does not fit an int
        // literal. It also replaces the 3 set just before.
        prefs.SetInt("level_count", -2147483647 - 1);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        prefs.DeleteKey("never there");
        std::string error;
        ASSERT_TRUE(prefs.Save(error)) << error;
    }
    engine::PlayerPrefs prefs(_folder);
    EXPECT_TRUE(prefs.LoadError().empty()) << prefs.LoadError();
    EXPECT_TRUE(prefs.HasKey("level_count"));
    EXPECT_EQ(prefs.GetInt("level_count"), -2147483647 - 1);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(Get(_file), R"({"level_count":-2147483648})");
}

// Entries that are valid integers survive a bad neighbour, while a file that is not a JSON object
// yields none. 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, so it has to be
// refused.
TEST_F(PlayerPrefsTest, ACorruptFileIsReportedAndKeptAsideWithTheGoodEntries) {
    const struct {
        std::string text;
        std::string errorPart;
        bool keepsA;
    } cases[] = {
        {"{\"a\":1,", "not valid JSON", false},
        {"[1,2]", "expected a JSON object, found array", false},
        {R"({"a":1,"b":"two"})", "\"b\" is not a 32-bit integer", true},
        {R"({"a":1,"b":4294967296})", "\"b\" is not a 32-bit integer", true},
        {R"({"a":1,"b":1.5})", "\"b\" is not a 32-bit integer", true},
    };
    // All cases share one folder and earlier copies stay there, so the number in the expected name
    // rises by one each time.
    int aside = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Put(_file, c.text);
        engine::PlayerPrefs prefs(_folder);
        ++aside;
        const fs::path kept = fs::path(_file) += ".corrupt-" + std::to_string(aside);
        EXPECT_NE(prefs.LoadError().find(c.errorPart), std::string::npos) << prefs.LoadError();
        EXPECT_NE(prefs.LoadError().find(kept.string()), std::string::npos) << prefs.LoadError();
        EXPECT_EQ(Get(kept), c.text);
        EXPECT_FALSE(fs::exists(_file));
        EXPECT_EQ(prefs.HasKey("a"), c.keepsA);
        EXPECT_FALSE(prefs.HasKey("b"));
    }
}

// The folder in the file's place makes loading fail as well as saving, and values can still be set
// in between.
TEST_F(PlayerPrefsTest, ASaveThatCannotLandIsReported) {
    fs::create_directory(_file);  // a folder where the file should go
    engine::PlayerPrefs prefs(_folder);
    EXPECT_NE(prefs.LoadError().find("not a regular file"), std::string::npos) << prefs.LoadError();
    prefs.SetInt("x", 1);
    std::string error;
    EXPECT_FALSE(prefs.Save(error));
    EXPECT_NE(error.find(_file.string()), std::string::npos) << error;
}

}  // namespace
