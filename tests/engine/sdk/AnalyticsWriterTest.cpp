/*
 * Checks the analytics log against real files in a temporary folder, at two levels. AnalyticsFile
 * appends one line at a time and moves a full file aside to a single ".1" file; AnalyticsWriter
 * takes submitted lines, writes them through to such files and turns failures into reports. Lines
 * of a fixed size make each rotation point countable. The writer tests run with and without a
 * background thread, so they flush or destroy the writer before they look at files or reports.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/sdk/AnalyticsFile.h"
#include "engine/sdk/AnalyticsWriter.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// A line of exactly 30 bytes with its newline: "line-07" padded with dots.
std::string Line(int n) {
    std::string line = "line-" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    // The newline is not included: the AnalyticsFile tests add it themselves, while
    // AnalyticsWriter is handed the bare line.
    line.resize(29, '.');
    return line;
}

// Splits at newlines and leaves them out, so the result compares directly with Line(n). Text after
// the last newline is not returned but fails the test; an empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "the file ends in a partial line";
    return lines;
}

TEST(AnalyticsFile, RotatesBeforeALineWouldTakeItPastTheLimitKeepingOneOldGeneration) {
    TempFolder folder;
    AnalyticsFile file(folder.path() / "a.jsonl", 100);
    std::string error;
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(file.Append(Line(n) + "\n", error)) << error;
    }
    // 3 lines (90 bytes) fit; the fourth starts a new file each time.
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl")), (std::vector<std::string>{Line(9)}));
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl.1")), (std::vector<std::string>{Line(6), Line(7), Line(8)}));
    EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::string>{"a.jsonl", "a.jsonl.1"}));
}

TEST(AnalyticsFile, AFileLeftOverTheLimitByAnEarlierRunIsRotatedFirst) {
    TempFolder folder;
    // The 151 bytes are on disk before the AnalyticsFile exists, so the limit has to count what
    // the file already holds, not just what this object appended.
    folder.Write("a.jsonl", std::string(150, 'x') + "\n");
    AnalyticsFile file(folder.path() / "a.jsonl", 100);
    std::string error;
    ASSERT_TRUE(file.Append(Line(1) + "\n", error)) << error;
    EXPECT_EQ(folder.Read("a.jsonl"), Line(1) + "\n");
    EXPECT_EQ(folder.Read("a.jsonl.1").size(), 151u);
}

TEST(AnalyticsFile, OddThingsInTheFilesPlaceAreReportedNotWaitedOn) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& path);
        const char* expected;
    };
    // Opening a FIFO to write normally blocks until a reader comes, so a plain open would hang the
    // test instead of failing it.
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "a folder"},
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a named pipe (FIFO)"},
        {"link",
         [](const std::filesystem::path& p) {
             std::filesystem::create_symlink(p.parent_path() / "elsewhere", p);
         },
         "a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder.path() / "a.jsonl");
        AnalyticsFile file(folder.path() / "a.jsonl", 100);
        std::string error;
        EXPECT_FALSE(file.Append(Line(1) + "\n", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("a.jsonl"), std::string::npos) << error;
        // The link points at nothing, so an append that followed it would create "elsewhere".
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
    }
}

TEST(AnalyticsFile, ARotationThatFailsLeavesTheFileAsItWas) {
    TempFolder folder;
    // One 30-byte line fits in 40; a second would make 60 and so needs a rotation.
    AnalyticsFile file(folder.path() / "a.jsonl", 40);
    std::string error;
    ASSERT_TRUE(file.Append(Line(1) + "\n", error)) << error;
    std::filesystem::create_directory(folder.path() / "a.jsonl.1");
    // A folder with something in it can be neither replaced by renaming a file over it nor removed
    // by a plain remove, so the rotation has no way through.
    folder.Write("a.jsonl.1/keep", "x");
    EXPECT_FALSE(file.Append(Line(2) + "\n", error));
    EXPECT_NE(error.find("cannot rotate"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("a.jsonl"), Line(1) + "\n");
}

// Each case runs on the background thread and on the browser's path (written when submitted).
class AnalyticsWriterTest : public ::testing::TestWithParam<bool> {
protected:
    // The retry interval steers the failure tests: an hour keeps a second attempt from coming due,
    // zero lets the next line try again at once.
    AnalyticsWriter::Options Options(std::chrono::seconds retry) const {
        AnalyticsWriter::Options options;
        options.maxFileBytes = 100;
        options.retryInterval = retry;
        options.threaded = GetParam();
        return options;
    }
    std::filesystem::path File() const { return folder.path() / "a.jsonl"; }
    // Outlives the writer made in a test's body, so a thread finishing its work in the writer's
    // destructor still has its folder.
    TempFolder folder;
};

TEST_P(AnalyticsWriterTest, WritesEveryLineInOrderAndRotatesAtTheLimit) {
    AnalyticsWriter writer(File(), Options(std::chrono::seconds(30)));
    for (int n = 0; n < 5; ++n) {
        writer.Submit(Line(n));
    }
    // In the threaded case lines may still be queued here; reading the files without this would
    // race with the thread.
    writer.Flush();
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl.1")), (std::vector<std::string>{Line(0), Line(1), Line(2)}));
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl")), (std::vector<std::string>{Line(3), Line(4)}));
    EXPECT_TRUE(writer.TakeReports().empty());
}

TEST_P(AnalyticsWriterTest, AnUnwritableFileIsReportedOnceAndLinesAreDroppedUntilTheRetry) {
    std::filesystem::create_directory(File());
    AnalyticsWriter writer(File(), Options(std::chrono::hours(1)));
    for (int n = 0; n < 3; ++n) {
        writer.Submit(Line(n));
        // Flushing after each line keeps the three from being handled as one batch, so a single
        // report shows that the later failures stayed silent.
        writer.Flush();
    }
    const std::vector<std::string> reports = writer.TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("a folder"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("dropped until it works again (tried every 3600 s)"), std::string::npos)
        << reports[0];

    // Mended, but the retry is not due yet: nothing is tried, nothing said.
    std::filesystem::remove(File());
    writer.Submit(Line(3));
    writer.Flush();
    EXPECT_TRUE(writer.TakeReports().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_P(AnalyticsWriterTest, ARetryThatWorksSaysHowManyLinesWereLost) {
    std::filesystem::create_directory(File());
    AnalyticsWriter writer(File(), Options(std::chrono::seconds(0)));
    writer.Submit(Line(0));
    writer.Submit(Line(1));
    // Both lines must meet the folder before it is removed; otherwise they could be written after
    // all and the count of 2 would not hold.
    writer.Flush();
    std::filesystem::remove(File());
    writer.Submit(Line(2));
    writer.Flush();
    const std::vector<std::string> reports = writer.TakeReports();
    // Two lines failed but the failure is told once; the second report is the recovery.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("cannot write"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("works again; 2 lines were dropped meanwhile"), std::string::npos)
        << reports[1];
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl")), (std::vector<std::string>{Line(2)}));
}

TEST_P(AnalyticsWriterTest, LinesStillWaitingAreWrittenWhenTheWriterEnds) {
    {
        // No Flush here: the end of the scope destroys the writer, and its destructor has to write
        // both lines before the file is read.
        AnalyticsWriter writer(File(), Options(std::chrono::seconds(30)));
        writer.Submit(Line(0));
        writer.Submit(Line(1));
    }
    EXPECT_EQ(LinesOf(folder.Read("a.jsonl")), (std::vector<std::string>{Line(0), Line(1)}));
}

// True runs a test with the thread, false without; the lambda puts the path's name in place of an
// index in the test's name.
INSTANTIATE_TEST_SUITE_P(Paths, AnalyticsWriterTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& path) {
                             return path.param ? "OnItsThread" : "WhenSubmitted";
                         });

}  // namespace
}  // namespace engine::test
