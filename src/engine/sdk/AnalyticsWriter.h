#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/sdk/AnalyticsFile.h"

namespace engine {

// Appends analytics lines to an AnalyticsFile on one background thread, so the main thread never
// waits for the disk (without threads, as in the browser, lines are written when submitted).
//
// A failing file never holds the game up: the failure is reported once, the lines meanwhile are
// dropped and counted, and writing is tried again once the retry interval has passed; the report
// of the recovery says how many were lost. Reports are queued for the main thread, which does the
// logging.
class AnalyticsWriter {
public:
    struct Options {
        size_t maxFileBytes = size_t{1} << 20;
        std::chrono::steady_clock::duration retryInterval = std::chrono::seconds(30);
        // Lines waiting beyond this (a disk slower than the game's events) are dropped and counted.
        size_t maxWaitingLines = 1024;
        bool threaded = platform::kThreads;
    };

    AnalyticsWriter(std::filesystem::path file, Options options);
    // Writes what is still waiting, then stops the thread.
    ~AnalyticsWriter();
    AnalyticsWriter(const AnalyticsWriter&) = delete;
    AnalyticsWriter& operator=(const AnalyticsWriter&) = delete;

    const std::filesystem::path& FilePath() const { return _file.FilePath(); }

    // `line` is one JSON object without its newline.
    void Submit(std::string line);
    // Blocks until every line submitted so far has been written or dropped.
    void Flush();
    // What went wrong (or right again) since the last call, oldest first.
    std::vector<std::string> TakeReports();

private:
    void Run();
    // Writes the waiting lines; `lock` holds _mutex and is let go while they are written.
    void WriteWaiting(std::unique_lock<std::mutex>& lock);
    // Called with _mutex held.
    void Report(std::string report);

    const Options _options;
    AnalyticsFile _file;  // used by one writing step at a time
    // Kept by the writing step only.
    bool _failing = false;
    std::chrono::steady_clock::time_point _retryAt;
    uint64_t _droppedWhileFailing = 0;

    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _workEnded;
    std::vector<std::string> _waiting;
    uint64_t _overflowed = 0;
    uint64_t _submitted = 0;
    uint64_t _finished = 0;
    bool _stopping = false;
    std::vector<std::string> _reports;
    std::thread _thread;  // started once everything above exists
};

}  // namespace engine
