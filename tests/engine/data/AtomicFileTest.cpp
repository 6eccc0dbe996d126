#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "engine/data/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    static void Put(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    static std::string Get(const fs::path& path) {
        std::string out;
        std::string error;
        EXPECT_TRUE(engine::AtomicFile::ReadWhole(path, out, error)) << error;
        return out;
    }

    TempFolder _temp;
    fs::path _folder = _temp.path();
};

TEST_F(AtomicFileTest, WritesAndReplacesTheWholeFileLeavingNoTemporary) {
    const fs::path file = _folder / "data.bin";
    std::string bytes(70000, '\0');  // larger than one read buffer, with zero bytes in it
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    std::string error;
    ASSERT_TRUE(engine::AtomicFile::Write(file, "a much longer first version", error)) << error;
    ASSERT_TRUE(engine::AtomicFile::Write(file, bytes, error)) << error;
    EXPECT_EQ(Get(file), bytes);
    ASSERT_TRUE(engine::AtomicFile::Write(file, "", error)) << error;
    EXPECT_EQ(Get(file), "");
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TempPath(file)));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailedWritesReportTheStepAndKeepTheOldFile) {
    Put(_folder / "plain-file", "x");
    const fs::path target = _folder / "target";
    fs::create_directory(target);
    Put(target / "inside", "kept");
    const struct {
        fs::path path;
        const char* errorPart;
    } cases[] = {
        {_folder / "plain-file" / "data", "Not a directory"},
        {_folder / "missing" / "data", "No such file or directory"},
        {target, "cannot rename"},  // a folder cannot be replaced by a file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(engine::AtomicFile::Write(c.path, "new", error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(engine::AtomicFile::TempPath(c.path)));
    }
    EXPECT_EQ(Get(target / "inside"), "kept");
}

TEST_F(AtomicFileTest, ReadWholeReportsWhatIsWrong) {
    std::string out = "untouched";
    std::string error;
    EXPECT_FALSE(engine::AtomicFile::ReadWhole(_folder / "missing", out, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(engine::AtomicFile::ReadWhole(_folder, out, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_EQ(out, "untouched");
}

TEST_F(AtomicFileTest, MoveAsideNeverReplacesAnExistingFile) {
    const fs::path file = _folder / "save";
    Put(fs::path(file) += ".bad-1", "one");
    Put(fs::path(file) += ".bad-3", "three");
    fs::path movedTo;
    std::string error;
    for (const char* expected : {".bad-2", ".bad-4"}) {
        Put(file, expected);
        ASSERT_TRUE(engine::AtomicFile::MoveAside(file, "bad", movedTo, error)) << error;
        EXPECT_EQ(movedTo, fs::path(file) += expected);
        EXPECT_EQ(Get(movedTo), expected);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(Get(fs::path(file) += ".bad-1"), "one");
    EXPECT_EQ(Get(fs::path(file) += ".bad-3"), "three");
    EXPECT_FALSE(engine::AtomicFile::MoveAside(file, "bad", movedTo, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
