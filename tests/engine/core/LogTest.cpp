/*
 * Checks how lines travel from the static Log calls to the registered sinks, and what the capture,
 * console and file sinks make of them. The sink list outlives a single test, so the fixtures empty
 * it before and after each one; the console tests bypass Log and write straight to a sink. The
 * file tests work in a temporary folder of their own and read the log back from disk. Where a file
 * sink fails, a capture sink registered beside it shows what the failing sink says about itself
 * through Log.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/FileLogSink.h"

namespace engine {
namespace {

using Entry = CaptureLogSink::Entry;

// Sinks left registered by one test would receive the next test's lines, so the list is emptied on
// both sides. A derived fixture that overrides these hooks has to call them itself.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearSinks(); }
    void TearDown() override { Log::ClearSinks(); }
};

TEST_F(LogTest, CaptureKeepsLevelsAndRawTextInOrder) {
    auto capture = std::make_shared<CaptureLogSink>();
    Log::AddSink(capture);

    Log::Info("<b>one</b>");
    Log::Warning("two");
    Log::Error("three");
    Log::Info("four");

    // The capture keeps the tags as written; stripping or rendering them is left to the sinks that
    // produce output.
    EXPECT_EQ(capture->Entries(), (std::vector<Entry>{{LogLevel::Info, "<b>one</b>"},
                                                      {LogLevel::Warning, "two"},
                                                      {LogLevel::Error, "three"},
                                                      {LogLevel::Info, "four"}}));
    EXPECT_EQ(capture->Texts(LogLevel::Info), (std::vector<std::string>{"<b>one</b>", "four"}));
    capture->Clear();
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(LogTest, SinksAreRegisteredOnceAndStopOnRemoval) {
    auto first = std::make_shared<CaptureLogSink>();
    auto second = std::make_shared<CaptureLogSink>();
    Log::AddSink(first);
    // The second registration has to be ignored: otherwise "both" would be captured twice below,
    // and the second RemoveSink would still find an entry and return true.
    Log::AddSink(first);
    Log::AddSink(second);
    // A null sink must not break the delivery of the lines that follow.
    Log::AddSink(nullptr);

    Log::Info("both");
    EXPECT_TRUE(Log::RemoveSink(first));
    EXPECT_FALSE(Log::RemoveSink(first));
    Log::Info("second only");

    EXPECT_EQ(first->Texts(LogLevel::Info), (std::vector<std::string>{"both"}));
    EXPECT_EQ(second->Texts(LogLevel::Info), (std::vector<std::string>{"both", "second only"}));
}

// A sink that logs and unregisters itself from inside Write must neither deadlock nor disturb the
// line being delivered to the others.
class ReentrantSink : public LogSink {
public:
    // Points at the sink itself, which makes an ownership cycle. Write breaks it on "trigger";
    // without that line the sink would never be freed.
    std::shared_ptr<LogSink> self;
    void Write(LogLevel, std::string_view message) override {
        if (message == "trigger") {
            // Removal comes before the nested log call, so the list changes while the outer line
            // is still on its way to the remaining sinks.
            Log::RemoveSink(self);
            Log::Warning("from inside");
            // Dropping this reference does not destroy the object in mid-call, because the test
            // still holds its own shared pointer.
            self.reset();
        }
    }
};

TEST_F(LogTest, SinkMayLogAndRemoveItselfWhileWriting) {
    auto reentrant = std::make_shared<ReentrantSink>();
    reentrant->self = reentrant;
    auto capture = std::make_shared<CaptureLogSink>();
    // Registered ahead of the capture, so that the nested line is logged before the outer one has
    // reached the capture.
    Log::AddSink(reentrant);
    Log::AddSink(capture);

    Log::Info("trigger");

    // The nested warning is delivered in full while "trigger" is still at the first sink, so the
    // capture sees the warning first and "trigger" second.
    EXPECT_EQ(capture->Entries(),
              (std::vector<Entry>{{LogLevel::Warning, "from inside"}, {LogLevel::Info, "trigger"}}));
}

TEST_F(LogTest, LinesFromSeveralThreadsAllArrive) {
    auto capture = std::make_shared<CaptureLogSink>();
    Log::AddSink(capture);
    constexpr int threads = 4;
    constexpr int linesEach = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([] {
            for (int i = 0; i < linesEach; ++i) {
                Log::Info("line");
            }
        });
    }
    // All writers are joined before the entries are read, so the count is final: 4 threads times
    // 500 lines make 2000.
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(capture->Entries().size(), static_cast<size_t>(threads * linesEach));
}

// Info goes to the first stream, warnings and errors to the second, in the order written. With
// Never, even a colour tag leaves nothing but its text.
TEST(ConsoleLogSinkTest, SplitsChannelsAndStripsTagsWhenColourIsOff) {
    std::ostringstream out;
    std::ostringstream err;
    ConsoleLogSink sink(out, err, ConsoleColorMode::Never);

    sink.Write(LogLevel::Info, "<color=#00FF00>ok</color>");
    sink.Write(LogLevel::Warning, "<b>careful</b>");
    sink.Write(LogLevel::Error, "broken");

    EXPECT_EQ(out.str(), "ok\n");
    EXPECT_EQ(err.str(), "careful\nbroken\n");
}

TEST(ConsoleLogSinkTest, RendersTagsWhenColourIsForced) {
    std::ostringstream out;
    std::ostringstream err;
    ConsoleLogSink sink(out, err, ConsoleColorMode::Always);

    sink.Write(LogLevel::Info, "<b>ok</b>");

    EXPECT_EQ(out.str(), "\x1b[1mok\x1b[0m\n");
}

// A string stream is not a terminal, so Auto has to settle on the same output as Never.
TEST(ConsoleLogSinkTest, AutoOnAPlainStreamStripsTags) {
    std::ostringstream out;
    std::ostringstream err;
    ConsoleLogSink sink(out, err, ConsoleColorMode::Auto);

    sink.Write(LogLevel::Error, "<i>x</i>");

    EXPECT_EQ(err.str(), "x\n");
}

class FileLogSinkTest : public LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep test processes that run side by side out
        // of each other's folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("creator-life-log-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an interrupted earlier run with the same process id may have left; old lines
        // would spoil the line counts.
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        LogTest::TearDown();
    }

    // A file that is missing or cannot be opened gives an empty list, not an error. The newline
    // that ends the last line does not add an empty entry.
    static std::vector<std::string> ReadLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The text is put into the pattern unescaped, so a caller may pass an expression such as "is
    // written again .*", and must escape special characters meant literally. The whole line has to
    // match, so a tag left in the file makes the check fail.
    static bool IsStampedLine(const std::string& line, const std::string& level, const std::string& text) {
        const std::regex pattern(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[)" + level + R"(\] )" +
                                 text);
        return std::regex_match(line, pattern);
    }

    std::filesystem::path _folder;
};

TEST_F(FileLogSinkTest, AppendsStampedStrippedLinesAcrossSessions) {
    // The folder does not exist yet: the sink makes it.
    const std::filesystem::path path = _folder / "logs" / "game.log";
    {
        auto sink = std::make_shared<FileLogSink>(path);
        ASSERT_TRUE(sink->IsOpen()) << sink->Error();
        Log::AddSink(sink);
        Log::Info("<b><color=#00FF00>started</color></b>");
        // Flushed per line: readable before the sink goes away.
        EXPECT_EQ(ReadLines(path).size(), 1u);
        // Log holds a reference too. Releasing it here lets the end of the scope destroy the sink,
        // so the second session starts on a closed file.
        Log::ClearSinks();
    }
    {
        // A new sink on the same path must append: if it truncated the file, one line would be
        // left instead of two.
        FileLogSink sink(path);
        sink.Write(LogLevel::Error, "second run");
    }

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(IsStampedLine(lines[0], "Info", "started")) << lines[0];
    EXPECT_TRUE(IsStampedLine(lines[1], "Error", "second run")) << lines[1];
}

TEST_F(FileLogSinkTest, OpenFailureIsReportedAndWritesAreDropped) {
    // A regular file where the folder should be: no user, root included, can create the log there.
    std::filesystem::create_directories(_folder);
    std::ofstream(_folder / "not-a-folder") << "x";
    const std::filesystem::path path = _folder / "not-a-folder" / "game.log";
    auto capture = std::make_shared<CaptureLogSink>();
    // Registered before the file sink exists, so a report made as early as its constructor is
    // caught. The file sink itself is never registered here, yet its report goes through Log.
    Log::AddSink(capture);

    FileLogSink sink(path);
    sink.Write(LogLevel::Info, "dropped");

    EXPECT_FALSE(sink.IsOpen());
    EXPECT_NE(sink.Error().find(path.string()), std::string::npos) << sink.Error();
    ASSERT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture->Texts(LogLevel::Error)[0], sink.Error());
}

TEST_F(FileLogSinkTest, WriteFailureClosesTheSinkWithAReason) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to fail writes";
    }
    // This Linux device opens normally but fails each write for lack of space, which separates a
    // write failure from an open failure.
    FileLogSink sink("/dev/full");
    ASSERT_TRUE(sink.IsOpen()) << sink.Error();

    sink.Write(LogLevel::Info, "disk is full");
    sink.Write(LogLevel::Info, "still full");

    EXPECT_FALSE(sink.IsOpen());
    EXPECT_NE(sink.Error().find("/dev/full"), std::string::npos) << sink.Error();
}

// A log file that fails is reported once, tried again after the back-off, and says when it is back,
// with how many lines it missed.
TEST_F(FileLogSinkTest, AFailedFileIsReportedOnceAndTakenUpAgainWhenTheFaultClears) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to fail writes";
    }
    const std::filesystem::path path = _folder / "game.log";
    const struct {
        const char* name;
        const char* reason;
        std::function<void()> fail;
    } cases[] = {
        {"cannot open", "Could not open", [&] { std::filesystem::create_directories(path); }},
        {"cannot write", "No space left", [&] { std::filesystem::create_symlink("/dev/full", path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case breaks the path in its own way, so whatever the previous case left there has
        // to go first. The folder is made again because the symlink needs it.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // The previous case's sink is still registered, and its clock refers to a variable that
        // ended with that loop pass. It has to be removed before anything is logged.
        Log::ClearSinks();
        auto capture = std::make_shared<CaptureLogSink>();
        Log::AddSink(capture);
        c.fail();
        // The sink reads this variable as its clock, so the test steps through the back-off
        // without sleeping.
        double now = 100.0;
        auto sink = std::make_shared<FileLogSink>(path, [&now] { return now; });
        Log::AddSink(sink);

        Log::Info("one");
        Log::Info("two");
        now += 1.0;
        Log::Info("three");
        now += FileLogSink::kRetrySeconds;
        Log::Info("four");  // tried again, still failing: not reported a second time
        ASSERT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
        EXPECT_NE(capture->Texts(LogLevel::Error)[0].find(c.reason), std::string::npos)
            << capture->Texts(LogLevel::Error)[0];
        EXPECT_FALSE(sink->IsOpen());
        // The line whose write failed counts as dropped too, as does "four", which was used up by
        // the failed retry.
        EXPECT_EQ(sink->DroppedLines(), 4u);

        // For the symlink this removes the link and not the device behind it.
        std::filesystem::remove_all(path);  // the fault clears
        Log::Info("five");                  // within the back-off
        EXPECT_FALSE(sink->IsOpen());
        // The failed retry at "four" started a new back-off, so a full period has to pass again.
        now += FileLogSink::kRetrySeconds;
        Log::Info("six");
        Log::Info("seven");

        EXPECT_TRUE(sink->IsOpen());
        EXPECT_EQ(sink->Error(), "");
        EXPECT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
        const std::vector<std::string> back = capture->Texts(LogLevel::Warning);
        // "five" fell inside the back-off and joined the four earlier losses, which makes the five
        // lines named in the notice.
        ASSERT_EQ(back.size(), 1u);
        EXPECT_NE(back[0].find("is written again"), std::string::npos) << back[0];
        EXPECT_NE(back[0].find("5 lines are missing"), std::string::npos) << back[0];
        const std::vector<std::string> lines = ReadLines(path);
        // The notice goes into the file as well, ahead of "six", so a reader of the log finds the
        // gap where it happened.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_TRUE(IsStampedLine(lines[0], "Warning", "Log file .* is written again .*")) << lines[0];
        EXPECT_TRUE(IsStampedLine(lines[1], "Info", "six")) << lines[1];
        EXPECT_TRUE(IsStampedLine(lines[2], "Info", "seven")) << lines[2];
    }
}

}  // namespace
}  // namespace engine
