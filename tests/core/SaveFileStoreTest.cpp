#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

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
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit lowered = _saved;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeDescriptors() { ::setrlimit(RLIMIT_NOFILE, &_saved); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit _saved{};
};

class SaveFileStoreTest : public testing::Test {
protected:
    static void Put(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    static std::string Get(const fs::path& path) { return ReadWholeFile(path); }
    static std::optional<std::string> ReadOk(const SaveFileStore& store) {
        std::optional<std::string> text;
        std::string error;
        EXPECT_TRUE(store.Read(text, error)) << error;
        return text;
    }
    static void WriteOk(SaveFileStore& store, const std::string& text) {
        std::string error;
        ASSERT_TRUE(store.Write(text, error)) << error;
    }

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
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    WriteOk(store, "second");
    WriteOk(store, "third");
    EXPECT_EQ(ReadOk(store), "third");
    EXPECT_EQ(Get(store.PreviousPath()), "second");
    EXPECT_EQ(fs::hard_link_count(store.PreviousPath()), 1u);  // a real file of its own, not the current one
    EXPECT_EQ(NamesIn(_folder), (std::vector<std::string>{"GameInfo.json", "GameInfo.json.prev"}));
}

TEST_F(SaveFileStoreTest, AnEmptyCurrentFileDoesNotPushOutTheGoodPrevious) {
    SaveFileStore store(_file);
    WriteOk(store, "first");
    WriteOk(store, "second");
    Put(_file, "");
    WriteOk(store, "third");
    EXPECT_EQ(Get(store.PreviousPath()), "first");
}

TEST_F(SaveFileStoreTest, RefusesAnEmptyText) {
    SaveFileStore store(_file);
    WriteOk(store, "kept");
    std::string error;
    EXPECT_FALSE(store.Write("", error));
    EXPECT_NE(error.find("empty"), std::string::npos);
    EXPECT_EQ(ReadOk(store), "kept");
}

TEST_F(SaveFileStoreTest, WriteFailuresAreReportedAndKeepTheFile) {
    // Tests may run as root, where permission bits do not stop a write; broken paths do.
    Put(_folder / "plain-file", "x");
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
    EXPECT_TRUE(fs::is_directory(_file));
}

TEST_F(SaveFileStoreTest, QuarantineSetsTheFileAsideAndOffersThePrevious) {
    Put(fs::path(_file) += ".unreadable-1", "older bad file");
    SaveFileStore store(_file);
    WriteOk(store, "good");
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

    ASSERT_TRUE(store.QuarantineCurrent(movedTo, error)) << error;
    EXPECT_EQ(movedTo, fs::path(_file) += ".unreadable-3");
    EXPECT_EQ(ReadOk(store), std::nullopt);

    EXPECT_FALSE(store.QuarantineCurrent(movedTo, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(SaveFileStoreTest, OpeningRemovesCrashLeftoversWithoutReadingThem) {
    {
        SaveFileStore store(_file);
        WriteOk(store, "saved");
    }
    for (const char* leftover : {".tmp", ".prev.tmp", ".tmp-4242-0", ".prev.tmp-4242-1"}) {
        Put(fs::path(_file) += leftover, "half writ");
    }
    Put(fs::path(_file) += ".tmp-notes", "someone else's");
    SaveFileStore store(_file);
    EXPECT_TRUE(store.OpenError().empty()) << store.OpenError();
    EXPECT_EQ(NamesIn(_folder), (std::vector<std::string>{"GameInfo.json", "GameInfo.json.tmp-notes"}));
    EXPECT_EQ(ReadOk(store), "saved");
}

TEST_F(SaveFileStoreTest, DeleteRemovesBothGenerationsButKeepsSetAsideFiles) {
    SaveFileStore store(_file);
    std::string error;
    EXPECT_TRUE(store.Delete(error)) << error;  // nothing there yet
    WriteOk(store, "one");
    WriteOk(store, "two");
    Put(fs::path(_file) += ".unreadable-1", "evidence");
    ASSERT_TRUE(store.Delete(error)) << error;
    EXPECT_EQ(ReadOk(store), std::nullopt);
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    EXPECT_TRUE(fs::exists(fs::path(_file) += ".unreadable-1"));
    WriteOk(store, "fresh");
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
}

}  // namespace
