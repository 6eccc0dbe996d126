#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "core/SaveWriter.h"

namespace {

namespace fs = std::filesystem;

class SaveWriterTest : public testing::Test {
protected:
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder _temp;
    fs::path _folder = _temp.path();
};

TEST_F(SaveWriterTest, TheLatestTextWinsAndWritesKeepSubmitOrder) {
    SaveFileStore store(_folder / "GameInfo.json");
    SaveWriter writer(store);
    for (int i = 1; i <= 500; ++i) {
        writer.Submit("save " + std::to_string(i));
    }
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Get(store.FilePath()), "save 500");
    // Whatever was written before the last one came earlier in submit order.
    if (fs::exists(store.PreviousPath())) {
        const int previous = std::stoi(Get(store.PreviousPath()).substr(5));
        EXPECT_LT(previous, 500);
        EXPECT_GE(previous, 1);
    }
    EXPECT_TRUE(writer.TakeErrors().empty());
}

TEST_F(SaveWriterTest, ErrorsReachTheMainThreadAndTheNextSubmitRetries) {
    const fs::path folder = _folder / "not-yet";
    SaveFileStore store(folder / "GameInfo.json");
    SaveWriter writer(store);
    writer.Submit("first");
    EXPECT_FALSE(writer.Flush());
    writer.Submit("second");
    EXPECT_FALSE(writer.Flush());
    const auto errors = writer.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("No such file or directory"), std::string::npos) << errors[0];
    EXPECT_TRUE(writer.TakeErrors().empty());

    fs::create_directories(folder);
    writer.Submit("third");
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Get(store.FilePath()), "third");
}

TEST_F(SaveWriterTest, ManyFailuresAreCountedNotQueuedWithoutBound) {
    SaveFileStore store(_folder / "missing" / "GameInfo.json");
    SaveWriter writer(store);
    for (int i = 0; i < 100; ++i) {
        writer.Submit("text");
        writer.Flush();
    }
    const auto errors = writer.TakeErrors();
    ASSERT_EQ(errors.size(), 33u);
    EXPECT_EQ(errors.back(), "68 more save errors were dropped");
}

TEST_F(SaveWriterTest, StoppingWritesWhatIsPending) {
    SaveFileStore store(_folder / "GameInfo.json");
    {
        SaveWriter writer(store);
        writer.Submit("before exit");
    }
    EXPECT_EQ(Get(store.FilePath()), "before exit");
}

TEST_F(SaveWriterTest, DeleteDropsWhatIsPendingAndRemovesTheSave) {
    SaveFileStore store(_folder / "GameInfo.json");
    SaveWriter writer(store);
    writer.Submit("one");
    writer.Submit("two");
    std::string error;
    EXPECT_TRUE(writer.Delete(error)) << error;
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(fs::exists(store.FilePath()));
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    writer.Submit("three");
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Get(store.FilePath()), "three");
}

}  // namespace
