/*
 * Exercises engine::AtomicFile on real folders: replacing a whole file, reporting a failed step,
 * moving a file aside, writing from several threads and clearing leftover temporaries. A test of
 * the fixture prepares files with Put, calls the class, then compares contents through Get and the
 * folder's listing through NamesIn. The listing counts as much as the contents, because a
 * temporary left behind shows up only there. Failures are recognised by parts of the error text,
 * so that wording is part of what is tested.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "engine/data/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    static void Put(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    // Reads through ReadWhole itself, so its own check for zero bytes and long files comes along.
    // The expectation does not abort: a failed read marks the test failed and the caller still
    // gets a string to compare.
    static std::string Get(const fs::path& path) {
        std::string out;
        std::string error;
        EXPECT_TRUE(engine::AtomicFile::ReadWhole(path, out, error)) << error;
        return out;
    }

    TempFolder _temp;
    // Built from _temp, so it has to stay declared after it: members are initialised in
    // declaration order.
    fs::path _folder = _temp.path();
};

// Three versions go over one another: a short text, 70000 bytes, then nothing. Growing and
// shrinking both have to leave exactly the last version, with no tail of the longer one.
TEST_F(AtomicFileTest, WritesAndReplacesTheWholeFileLeavingNoTemporary) {
    const fs::path file = _folder / "data.bin";
    std::string bytes(70000, '\0');  // larger than one read buffer, with zero bytes in it
    for (size_t i = 0; i < bytes.size(); ++i) {
        // 31 and 251 share no factor, so the values run through all of 0 to 250 before repeating
        // (i = 9 gives 279 % 251 = 28). A lost or doubled block of a power-of-two size would shift
        // the pattern and fail the comparison.
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    std::string error;
    ASSERT_TRUE(engine::AtomicFile::Write(file, "a much longer first version", error)) << error;
    ASSERT_TRUE(engine::AtomicFile::Write(file, bytes, error)) << error;
    EXPECT_EQ(Get(file), bytes);
    ASSERT_TRUE(engine::AtomicFile::Write(file, "", error)) << error;
    EXPECT_EQ(Get(file), "");
    EXPECT_EQ(NamesIn(_folder), std::vector<std::string>{"data.bin"});
    // The mask keeps the nine read, write and execute bits, so group and others must have no
    // access at all.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailedWritesReportTheStepAndKeepTheOldFile) {
    Put(_folder / "plain-file", "x");
    const fs::path target = _folder / "target";
    fs::create_directory(target);
    // Something inside the folder lets the last check show that the failed rename did not touch
    // it.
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
    }
    // The rename case fails after its temporary has been written, so this listing also proves that
    // the temporary was removed again.
    EXPECT_EQ(NamesIn(_folder), (std::vector<std::string>{"plain-file", "target"}));
    EXPECT_EQ(Get(target / "inside"), "kept");
}

TEST_F(AtomicFileTest, ReadWholeReportsWhatIsWrong) {
    std::string out = "untouched";
    std::string error;
    EXPECT_FALSE(engine::AtomicFile::ReadWhole(_folder / "missing", out, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    // On POSIX systems a folder can be opened for reading, so the type of the file needs a check
    // of its own.
    EXPECT_FALSE(engine::AtomicFile::ReadWhole(_folder, out, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // One check covers both calls: neither failure may write to the output.
    EXPECT_EQ(out, "untouched");
}

// The number after the suffix is the first free one. With 1 and 3 taken, the first move gets 2 and
// the second skips 3 to get 4.
TEST_F(AtomicFileTest, MoveAsideNeverReplacesAnExistingFile) {
    const fs::path file = _folder / "save";
    // The += works on a copy of the path and appends without a separator, giving "save.bad-1"
    // beside the file and leaving file unchanged.
    Put(fs::path(file) += ".bad-1", "one");
    Put(fs::path(file) += ".bad-3", "three");
    fs::path movedTo;
    std::string error;
    for (const char* expected : {".bad-2", ".bad-4"}) {
        // The contents equal the expected suffix, so reading movedTo shows that this round's file
        // arrived there.
        Put(file, expected);
        ASSERT_TRUE(engine::AtomicFile::MoveAside(file, "bad", movedTo, error)) << error;
        EXPECT_EQ(movedTo, fs::path(file) += expected);
        EXPECT_EQ(Get(movedTo), expected);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(Get(fs::path(file) += ".bad-1"), "one");
    EXPECT_EQ(Get(fs::path(file) += ".bad-3"), "three");
    // The last round moved the file away, so there is no source left to move.
    EXPECT_FALSE(engine::AtomicFile::MoveAside(file, "bad", movedTo, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// Writers of one file at the same time each write a temporary of their own: none truncates, renames
// or removes another's.
TEST_F(AtomicFileTest, WritersAtTheSameTimeNeverShareATemporaryFile) {
    const fs::path file = _folder / "shared.json";
    constexpr int kWriters = 4;
    constexpr int kWrites = 100;
    // Sized before the threads start and never resized. Each thread touches only its own element,
    // so no lock is needed.
    std::vector<std::string> errors(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The index is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below.
        writers.emplace_back([&, w] {
            const std::string text(4096, static_cast<char>('a' + w));
            for (int i = 0; i < kWrites && errors[w].empty(); ++i) {
                std::string error;
                if (!engine::AtomicFile::Write(file, text, error)) {
                    errors[w] = error;
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    for (const std::string& error : errors) {
        EXPECT_EQ(error, "");
    }
    // Which writer came last is open, so the text is compared with its own first letter.
    const std::string last = Get(file);
    ASSERT_EQ(last.size(), 4096u);
    EXPECT_EQ(last.find_first_not_of(last[0]), std::string::npos) << "two writes mixed in one file";
    EXPECT_EQ(NamesIn(_folder), std::vector<std::string>{"shared.json"});
}

TEST_F(AtomicFileTest, RemovingLeftoversTakesOnlyTheFilesTemporaries) {
    const fs::path file = _folder / "save.json";
    Put(file, "the file itself");
    // All three must be recognised and removed: a fresh name from the class, one with another
    // process's numbers, and the bare ending.
    const std::vector<fs::path> leftovers = {
        engine::AtomicFile::NewTempPath(file),
        fs::path(file) += ".tmp-999999-12",  // another process's
        fs::path(file) += ".tmp",            // older builds' name
    };
    for (const fs::path& leftover : leftovers) {
        Put(leftover, "half writ");
        EXPECT_TRUE(engine::AtomicFile::IsTempPath(file, leftover)) << leftover;
    }
    // Near misses around the accepted form, which is ".tmp" alone or ".tmp-" with two numbers
    // joined by a dash. One number, an empty part or letters do not match.
    const std::vector<std::string> kept = {
        "other.json.tmp-1-2",      // another file's
        "save.json",               //
        "save.json.prev.tmp-1-2",  // the previous generation's, which has its own call
        "save.json.tmp-",          //
        "save.json.tmp-1-",        //
        "save.json.tmp-7",         //
        "save.json.tmp-notes",     //
        "save.json.tmp-x-1",       //
        "save.json.tmpx",          //
    };
    for (const std::string& name : kept) {
        // The file itself was written above with contents that are checked at the end, so it must
        // not be overwritten here.
        if (name != "save.json") {
            Put(_folder / name, "not a leftover");
            EXPECT_FALSE(engine::AtomicFile::IsTempPath(file, _folder / name)) << name;
        }
    }
    fs::create_directory(fs::path(file) += ".tmp-3-4");  // not a file the writer made

    std::string error;
    ASSERT_TRUE(engine::AtomicFile::RemoveTempFiles(file, error)) << error;
    std::vector<std::string> expected = kept;
    expected.push_back("save.json.tmp-3-4");
    // The comparison is by position, and the added folder name belongs before ".tmp-7".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(_folder), expected);
    EXPECT_EQ(Get(file), "the file itself");
    // A folder that does not exist holds no leftovers, which counts as success.
    EXPECT_TRUE(engine::AtomicFile::RemoveTempFiles(_folder / "missing" / "save.json", error)) << error;
}

}  // namespace
