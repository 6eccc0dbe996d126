/*
 * Tests the store that keeps a saved text and the generation before it, using real files in a
 * temporary folder. Tests place files directly or through the store, then check the results, the
 * error texts and the names left in the folder. Two helpers make opening fail for as long as they
 * live, one by lowering the descriptor limit and one by replacing the store's open function. Both
 * undo this in their destructors, so the scope they stand in decides which calls fail.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "core/SaveFileStore.h"

namespace {

namespace fs = std::filesystem;

// Leaves no file descriptor free while it lives, so opening any file fails, root or not.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        // A new descriptor gets the lowest free number, so this probe finds the first one that
        // must be refused.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit lowered = _saved;
        // The limit is one above the highest number allowed. With 0 to 4 open the probe gets 5,
        // and a limit of 5 leaves nothing free, while files already open keep working. Only the
        // soft limit drops, so the destructor may raise it again without special rights.
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeDescriptors() { ::setrlimit(RLIMIT_NOFILE, &_saved); }
    // A copy would restore the limit when it died, while the original was still meant to hold it
    // down.
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit _saved{};
};

class SaveFileStoreTest : public testing::Test {
protected:
    static void Put(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    static std::string Get(const fs::path& path) { return ReadWholeFile(path); }
    // Success with no text means there is no save; a failed read is a test failure here.
    static std::optional<std::string> ReadOk(const SaveFileStore& store) {
        std::optional<std::string> text;
        std::string error;
        EXPECT_TRUE(store.Read(text, error)) << error;
        return text;
    }
    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    static void WriteOk(SaveFileStore& store, const std::string& text) {
        std::string error;
        ASSERT_TRUE(store.Write(text, error)) << error;
    }

    // Each member is built from the one above it, so this order must stay.
    TempFolder _temp;
    fs::path _folder = _temp.path();
    fs::path _file = _folder / "GameInfo.json";
};

TEST_F(SaveFileStoreTest, NoFileOrAnEmptyFileReadsAsNoSave) {
    SaveFileStore store(_file);
    EXPECT_EQ(ReadOk(store), std::nullopt);
    Put(_file, "");
    EXPECT_EQ(ReadOk(store), std::nullopt);
}

TEST_F(SaveFileStoreTest, EachWriteKeepsTheGenerationBefore) {
    SaveFileStore store(_file);
    WriteOk(store, "first");
    EXPECT_EQ(ReadOk(store), "first");
    // The first write has nothing to keep, so no previous file appears.
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    WriteOk(store, "second");
    WriteOk(store, "third");
    EXPECT_EQ(ReadOk(store), "third");
    // The third write moves "second" down and drops "first": only one older generation is kept.
    EXPECT_EQ(Get(store.PreviousPath()), "second");
    EXPECT_EQ(fs::hard_link_count(store.PreviousPath()), 1u);  // a real file of its own, not the current one
    // The full list of names also shows that no temporary file stays behind.
    EXPECT_EQ(NamesIn(_folder), (std::vector<std::string>{"GameInfo.json", "GameInfo.json.prev"}));
}

TEST_F(SaveFileStoreTest, AnEmptyCurrentFileDoesNotPushOutTheGoodPrevious) {
    SaveFileStore store(_file);
    WriteOk(store, "first");
    WriteOk(store, "second");
    // The current file held "second" and the previous one "first". Moving the emptied file down
    // would lose the only good text left.
    Put(_file, "");
    WriteOk(store, "third");
    EXPECT_EQ(Get(store.PreviousPath()), "first");
}

TEST_F(SaveFileStoreTest, RefusesAnEmptyText) {
    SaveFileStore store(_file);
    WriteOk(store, "kept");
    std::string error;
    // An empty file reads as no save, so writing one would amount to losing the save.
    EXPECT_FALSE(store.Write("", error));
    EXPECT_NE(error.find("empty"), std::string::npos);
    EXPECT_EQ(ReadOk(store), "kept");
}

TEST_F(SaveFileStoreTest, WriteFailuresAreReportedAndKeepTheFile) {
    // Tests may run as root, where permission bits do not stop a write; broken paths do.
    Put(_folder / "plain-file", "x");
    // A plain file used as a folder gives the first reason and an absent folder the second. The
    // store does not create missing folders.
    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {_folder / "plain-file" / "GameInfo.json", "Not a directory"},
        {_folder / "missing" / "GameInfo.json", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SaveFileStore store(c.file);
        std::string error;
        EXPECT_FALSE(store.Write("text", error));
        EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }

    SaveFileStore store(_file);
    WriteOk(store, "old");
    std::string error;
    bool written = true;
    {
        // The block ends before the checks, because reading the file back needs a free descriptor.
        const NoFreeDescriptors full;  // the temporary file cannot be created
        written = store.Write("new", error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Too many open files"), std::string::npos) << error;
    EXPECT_EQ(ReadOk(store), "old");
    WriteOk(store, "new");  // the next save goes through
    EXPECT_EQ(ReadOk(store), "new");
}

TEST_F(SaveFileStoreTest, AFolderInPlaceOfTheFileIsAnErrorOnBothSides) {
    fs::create_directory(_file);
    SaveFileStore store(_file);
    std::optional<std::string> text;
    std::string error;
    EXPECT_FALSE(store.Read(text, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(store.Write("text", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The refused write must not have replaced the folder.
    EXPECT_TRUE(fs::is_directory(_file));
}

TEST_F(SaveFileStoreTest, QuarantineSetsTheFileAsideAndOffersThePrevious) {
    // Appending to a temporary copy leaves _file itself unchanged. The number 1 is taken here, so
    // the next file set aside must get 2.
    Put(fs::path(_file) += ".unreadable-1", "older bad file");
    SaveFileStore store(_file);
    WriteOk(store, "good");
    // The store takes any text that is not empty; it is the caller who decides that a file is
    // unreadable and sets it aside.
    WriteOk(store, "garbled");

    fs::path movedTo;
    std::string error;
    ASSERT_TRUE(store.QuarantineCurrent(movedTo, error)) << error;
    EXPECT_EQ(movedTo, fs::path(_file) += ".unreadable-2");
    EXPECT_EQ(Get(movedTo), "garbled");
    EXPECT_EQ(Get(fs::path(_file) += ".unreadable-1"), "older bad file");
    EXPECT_EQ(ReadOk(store), "good");
    // Survives a restart: the previous generation is now the file itself.
    EXPECT_EQ(ReadOk(SaveFileStore(_file)), "good");

    // The first call used up the previous generation, so this one leaves no save at all.
    ASSERT_TRUE(store.QuarantineCurrent(movedTo, error)) << error;
    EXPECT_EQ(movedTo, fs::path(_file) += ".unreadable-3");
    EXPECT_EQ(ReadOk(store), std::nullopt);

    // With no current file left there is nothing to set aside, and that is an error, not a quiet
    // success.
    EXPECT_FALSE(store.QuarantineCurrent(movedTo, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(SaveFileStoreTest, OpeningRemovesCrashLeftoversWithoutReadingThem) {
    {
        // This store is gone before the leftovers are planted, so it must be the opening of the
        // next one that removes them.
        SaveFileStore store(_file);
        WriteOk(store, "saved");
    }
    // Covers the temporary names of both generations, plain and with two numbers at the end.
    for (const char* leftover : {".tmp", ".prev.tmp", ".tmp-4242-0", ".prev.tmp-4242-1"}) {
        Put(fs::path(_file) += leftover, "half writ");
    }
    // Starts like a leftover but has no numbers after the dash, so it must be kept.
    Put(fs::path(_file) += ".tmp-notes", "someone else's");
    SaveFileStore store(_file);
    EXPECT_TRUE(store.OpenError().empty()) << store.OpenError();
    EXPECT_EQ(NamesIn(_folder), (std::vector<std::string>{"GameInfo.json", "GameInfo.json.tmp-notes"}));
    EXPECT_EQ(ReadOk(store), "saved");
}

TEST_F(SaveFileStoreTest, DeleteRemovesBothGenerationsButKeepsSetAsideFiles) {
    SaveFileStore store(_file);
    std::string error;
    // Deleting when no file exists counts as success.
    EXPECT_TRUE(store.Delete(error)) << error;  // nothing there yet
    WriteOk(store, "one");
    WriteOk(store, "two");
    Put(fs::path(_file) += ".unreadable-1", "evidence");
    ASSERT_TRUE(store.Delete(error)) << error;
    EXPECT_EQ(ReadOk(store), std::nullopt);
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    EXPECT_TRUE(fs::exists(fs::path(_file) += ".unreadable-1"));
    // Nothing of the deleted save may come back as the previous generation of the new one.
    WriteOk(store, "fresh");
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
}

// One state of the save path and what reading it must give.
struct ReadCase {
    const char* what;
    // Called with the folder freshly emptied, to create whatever stands at the path.
    std::function<void(const fs::path& file)> make;
    SaveFileStore::ReadStatus status;
    std::string textOrReason;  // the text read, or a part of the error
};

// Fails to open one path as the player's account would, with the file itself intact.
class RefusedOpen {
public:
    RefusedOpen(const fs::path& path, int err) {
        _path = path.string();
        _errno = err;
        // The lambda captures nothing and reads the path and error from static members, so only
        // one instance may live at a time.
        SaveFileStore::SetOpenFunction([](const char* file, int flags) {
            // Only this exact path is refused; others, such as the previous generation, go to the
            // real open.
            if (file == _path) {
                errno = _errno;
                return -1;
            }
            return ::open(file, flags);
        });
    }
    // Null puts the normal open back.
    ~RefusedOpen() { SaveFileStore::SetOpenFunction(nullptr); }

private:
    static inline std::string _path;
    static inline int _errno = 0;
};

// The named pipe has no writer, so an open that waits for one would hang the test instead of
// failing it.
TEST_F(SaveFileStoreTest, ReadsOnlyARegularFileOfBoundedSizeWithoutBlocking) {
    using Status = SaveFileStore::ReadStatus;
    // The returned function holds its own copy of the text, as it runs after this call has ended.
    const auto put = [](std::string text) {
        return [text](const fs::path& file) { WriteWholeFile(file, text); };
    };
    // White space at the end is not part of a saved text but a blank at the start is, so " saved
    // \t\r\n" is expected as " saved".
    const ReadCase cases[] = {
        {"nothing there", [](const fs::path&) {}, Status::NoFile, ""},
        {"zero bytes", put(""), Status::Empty, ""},
        {"only white space", put(" \r\n\t \n"), Status::Empty, ""},
        {"a text with a trailing newline", put("saved\n"), Status::Text, "saved"},
        {"a text with trailing blanks and a CRLF", put(" saved \t\r\n"), Status::Text, " saved"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, Status::Unreadable,
         "it is a folder, not a regular file"},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         Status::Unreadable, "it is a named pipe (FIFO), not a regular file"},
        {"a symbolic link to a regular file",
         [](const fs::path& file) {
             // The link's target is a relative name, so it is looked up in the folder of the link,
             // where this file is put.
             WriteWholeFile(fs::path(file).replace_filename("target"), "saved");
             fs::create_symlink("target", file);
         },
         Status::Unreadable, "it is a symbolic link"},
        {"a file of the largest size",
         [](const fs::path& file) {
             WriteWholeFile(file, "x");
             // Growing the file fills it with zero bytes after the "x", with no need to build a
             // text of that size.
             fs::resize_file(file, SaveFileStore::kMaxFileBytes);
         },
         Status::Text, "x"},
        {"a file one byte too large",
         [](const fs::path& file) {
             WriteWholeFile(file, "x");
             // 16 MiB is 16777216 bytes, so one more gives the 16777217 in the expected error.
             fs::resize_file(file, SaveFileStore::kMaxFileBytes + 1);
         },
         Status::TooLarge, "holds 16777217 bytes, more than the 16 MiB a saved game can be"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave a folder, a pipe or a link at the path, and the next one must not meet
        // it.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        c.make(_file);
        const SaveFileStore::ReadResult read = SaveFileStore(_file).ReadCurrent();
        EXPECT_EQ(read.status, c.status);
        if (c.status == Status::Text) {
            // Compares only the start, since the file of the largest size has zero bytes after its
            // "x".
            EXPECT_EQ(read.text.substr(0, c.textOrReason.size()), c.textOrReason);
            EXPECT_TRUE(read.error.empty()) << read.error;
        } else {
            EXPECT_TRUE(read.text.empty());
            EXPECT_NE(read.error.find(c.textOrReason), std::string::npos) << read.error;
            // A missing or empty file has no reason to look for, and searching for an empty text
            // always succeeds. The path is required only where a reason is.
            if (!c.textOrReason.empty()) {
                EXPECT_NE(read.error.find(_file.string()), std::string::npos) << read.error;
            }
        }
    }
}

TEST_F(SaveFileStoreTest, AnOpenErrorIsReportedWithItsReason) {
    Put(_file, "saved");
    for (const auto& [err, reason] :
         {std::pair{EACCES, "Permission denied"}, std::pair{EIO, "Input/output error"}}) {
        SCOPED_TRACE(reason);
        // Lives for one turn of the loop, so the read after the loop uses the normal open again.
        RefusedOpen refused(_file, err);
        const SaveFileStore::ReadResult read = SaveFileStore(_file).ReadCurrent();
        EXPECT_EQ(read.status, SaveFileStore::ReadStatus::Unreadable);
        EXPECT_EQ(read.error, "cannot open \"" + _file.string() + "\": " + reason);
        // The previous file is not refused, so its absence is reported as such and not mixed up
        // with the error on the current one.
        EXPECT_EQ(SaveFileStore(_file).ReadPrevious().status, SaveFileStore::ReadStatus::NoFile);
    }
    EXPECT_EQ(SaveFileStore(_file).ReadCurrent().text, "saved");
}

TEST_F(SaveFileStoreTest, PromotingPutsThePreviousInPlaceOfAnEmptyOrMissingFile) {
    SaveFileStore store(_file);
    std::string error;
    // False with an empty error means there was nothing to promote, so callers have to look at
    // both.
    EXPECT_FALSE(store.PromotePrevious(error));
    EXPECT_TRUE(error.empty()) << "no previous generation is not an error: " << error;

    WriteOk(store, "older");
    WriteOk(store, "newer");
    // A lone newline counts as empty, which makes the current file one that may be replaced.
    Put(_file, "\n");
    ASSERT_TRUE(store.PromotePrevious(error)) << error;
    EXPECT_EQ(ReadOk(store), "older");
    // The previous file is moved, not copied.
    EXPECT_FALSE(fs::exists(store.PreviousPath()));

    // Also when what comes up is no file at all: the reader then reports it for what it is.
    fs::create_directory(store.PreviousPath());
    // The file holds "older" by now, so it has to go first for the path to count as missing.
    fs::remove(_file);
    ASSERT_TRUE(store.PromotePrevious(error)) << error;
    EXPECT_EQ(store.ReadCurrent().status, SaveFileStore::ReadStatus::Unreadable);
}

}  // namespace
