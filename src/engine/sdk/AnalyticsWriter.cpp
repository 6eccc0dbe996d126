/*
 * Queues analytics lines under a mutex and writes them in batches through one step, WriteWaiting,
 * which runs on the background thread or, without one, inside Submit. The step takes the whole
 * queue, lets the lock go for the disk work, then takes it again to publish its progress and
 * reports. _submitted counts the lines handed in and _finished follows it batch by batch, which is
 * what Flush waits on.
 */
#include "engine/sdk/AnalyticsWriter.h"

#include "engine/platform/PersistentStorage.h"

namespace engine {
namespace {

// Reports waiting beyond this many are not kept: the first ones say what happened.
constexpr size_t kMaxReports = 32;

std::string Lines(uint64_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

}  // namespace

AnalyticsWriter::AnalyticsWriter(std::filesystem::path file, Options options)
    : _options(options), _file(std::move(file), options.maxFileBytes) {
    if (_options.threaded) {
        _thread = std::thread(&AnalyticsWriter::Run, this);
    }
}

AnalyticsWriter::~AnalyticsWriter() {
    if (!_thread.joinable()) {
        return;
    }
    {
        // Set under the mutex, so Run cannot check its condition, miss the flag and then sleep
        // through the notification.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _workArrived.notify_one();
    _thread.join();
}

void AnalyticsWriter::Submit(std::string line) {
    std::unique_lock lock(_mutex);
    ++_submitted;
    // A line refused here still counts in _submitted and still wakes the writer, so Flush covers
    // it too.
    if (_waiting.size() >= _options.maxWaitingLines) {
        ++_overflowed;
    } else {
        _waiting.push_back(std::move(line));
    }
    if (!_thread.joinable()) {
        WriteWaiting(lock);
        return;
    }
    lock.unlock();
    _workArrived.notify_one();
}

void AnalyticsWriter::Flush() {
    std::unique_lock lock(_mutex);
    _workEnded.wait(lock, [this] { return _finished == _submitted; });
}

std::vector<std::string> AnalyticsWriter::TakeReports() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> reports;
    reports.swap(_reports);
    return reports;
}

void AnalyticsWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _workArrived.wait(lock, [this] { return !_waiting.empty() || _overflowed > 0 || _stopping; });
        // _stopping alone does not end the loop: what is still queued gets its writing step first.
        if (_waiting.empty() && _overflowed == 0) {
            return;
        }
        WriteWaiting(lock);
    }
}

void AnalyticsWriter::WriteWaiting(std::unique_lock<std::mutex>& lock) {
    std::vector<std::string> lines;
    lines.swap(_waiting);
    const uint64_t overflowed = _overflowed;
    _overflowed = 0;
    // Read in the same lock hold as the swap, so it covers exactly the lines this step accounts
    // for. If 5 were submitted and 2 more arrive during the write, _finished becomes 5 against 7
    // and Flush goes on waiting.
    const uint64_t generation = _submitted;
    lock.unlock();

    std::vector<std::string> reports;
    const auto now = std::chrono::steady_clock::now();
    // No timer drives the retry; the first batch taken at or after _retryAt makes the attempt.
    if (_failing && now < _retryAt) {
        _droppedWhileFailing += lines.size() + overflowed;
    } else {
        // Line by line, so the file is rotated at a line's end whatever the batch.
        std::string error;
        size_t written = 0;
        while (written < lines.size() && _file.Append(lines[written] + '\n', error)) {
            ++written;
        }
        if (written > 0) {
            platform::FlushPersistentStorage();
        }
        if (written == lines.size()) {
            if (_failing) {
                reports.push_back("writing \"" + _file.FilePath().string() + "\" works again; " +
                                  Lines(_droppedWhileFailing) + " were dropped meanwhile");
                _failing = false;
                _droppedWhileFailing = 0;
            }
            if (overflowed > 0) {
                reports.push_back(Lines(overflowed) + " were dropped: more were waiting than the " +
                                  std::to_string(_options.maxWaitingLines) + " kept for the writer");
            }
        } else {
            // The line that failed is dropped with those after it, not queued again: 10 taken, 4
            // written and 3 overflowed add 10 - 4 + 3 = 9.
            _droppedWhileFailing += lines.size() - written + overflowed;
            if (!_failing) {
                const auto retry = std::chrono::duration_cast<std::chrono::seconds>(_options.retryInterval);
                reports.push_back(error + "; analytics lines are dropped until it works again (tried every " +
                                  std::to_string(retry.count()) + " s)");
                _failing = true;
            }
            _retryAt = now + _options.retryInterval;
        }
    }

    // Reports are queued in the same lock hold that advances _finished, so a caller returning from
    // Flush finds them in TakeReports.
    lock.lock();
    _finished = generation;
    for (std::string& report : reports) {
        Report(std::move(report));
    }
    _workEnded.notify_all();
}

void AnalyticsWriter::Report(std::string report) {
    if (_reports.size() < kMaxReports) {
        _reports.push_back(std::move(report));
    }
}

}  // namespace engine
