/*
 * Checks a writer that takes save texts from the caller and puts them on disk through a
 * SaveFileStore on its own thread. Submit hands a text over, Flush waits and tells whether writing
 * succeeded, and TakeErrors hands out the collected messages and clears them. The tests wait with
 * Flush, Delete or the writer's destructor before they read the disk, because Submit alone says
 * nothing about the file. The store is declared before the writer that refers to it, so it is
 * destroyed after it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "core/DataDecryptor.h"
#include "core/SaveWriter.h"

namespace {

namespace fs = std::filesystem;

class SaveWriterTest : public testing::Test {
protected:
    // A missing file reads as an empty string, so a comparison fails with a clear message instead
    // of throwing.
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder _temp;
    // Initialised from _temp, so it has to stay declared after it.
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
        // Skips the five characters of "save ", so "save 499" gives 499. Which text ends up here
        // depends on how many submits were overtaken before the writer got to them.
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
    // Waiting between the submits makes each one a failed write of its own; otherwise "second"
    // could replace "first" before it was tried, leaving one error.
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
    // 32 messages are kept and one summary line is added: 32 + 68 makes the 100 failures.
    ASSERT_EQ(errors.size(), 33u);
    EXPECT_EQ(errors.back(), "68 more save errors were dropped");
}

TEST_F(SaveWriterTest, StoppingWritesWhatIsPending) {
    SaveFileStore store(_folder / "GameInfo.json");
    {
        // The inner scope destroys the writer without a Flush, so its destructor has to finish the
        // pending write.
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
    // Timing decides whether "one" is already on disk by now; the result must be the same either
    // way, with no save and no previous copy.
    EXPECT_TRUE(writer.Delete(error)) << error;
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(fs::exists(store.FilePath()));
    EXPECT_FALSE(fs::exists(store.PreviousPath()));
    writer.Submit("three");
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Get(store.FilePath()), "three");
}

TEST_F(SaveWriterTest, EnciphersPlainTextOnTheWriterThreadWithTheKeyItWasGiven) {
    const std::string json = R"({"totalCoin":10,"playerName":"Zed"})";
    const fs::path folder = _folder / "later";
    SaveFileStore store(folder / "GameInfo.dat");
    SaveWriter writer(store);
    // Text, whether to encipher it, and the pass phrase.
    SaveJob job{json, true, "writer pass phrase"};
    // A failed write names its cause, never the key.
    writer.Submit(job);
    EXPECT_FALSE(writer.Flush());
    for (const std::string& error : writer.TakeErrors()) {
        EXPECT_EQ(error.find("writer pass phrase"), std::string::npos) << error;
    }

    fs::create_directories(folder);
    writer.Submit(job);
    EXPECT_TRUE(writer.Flush());
    const std::string stored = Get(store.FilePath());
    EXPECT_EQ(stored.find("Zed"), std::string::npos) << "the bytes on disk are the enciphered form";
    std::string plain, error;
    ASSERT_TRUE(DataDecryptor::Decrypt(stored, "writer pass phrase", plain, error)) << error;
    EXPECT_EQ(plain, json);
    // A wrong phrase must be reported as a failure, not return garbled text.
    EXPECT_FALSE(DataDecryptor::Decrypt(stored, "another phrase", plain, error));

    // Plain jobs stay plain: the cipher follows each job's own settings.
    writer.Submit(SaveJob{json, false, "writer pass phrase"});
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Get(store.FilePath()), json);
}

}  // namespace
