#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveFileStore.h"
#include "core/SaveJob.h"

// Enciphers and writes saves on one background thread, so the main thread pays for neither the
// cipher nor the disk sync (where there are no threads, as in the browser, a save is written when
// it is submitted). Only the latest save matters: one still waiting is replaced by a newer
// one, and writes happen in submit order. Errors are queued for the main thread, which does the
// logging; the next Submit retries.
//
// While the writer lives, the store is used only through it.
class SaveWriter {
public:
    explicit SaveWriter(SaveFileStore& store);
    // Writes what is still waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(SaveJob job);
    // Writes `text` as it is.
    void Submit(std::string text);

    // Blocks until everything submitted so far has been written or has failed; true when the latest
    // text is on disk.
    bool Flush();

    // Drops a text still waiting, waits for a write in progress, then deletes the saved game.
    bool Delete(std::string& error);

    // The errors since the last call, oldest first.
    std::vector<std::string> TakeErrors();

private:
    static constexpr size_t kMaxQueuedErrors = 32;

    void Run();
    // Writes the waiting job; `lock` holds _mutex and is let go while the job is written.
    void WritePending(std::unique_lock<std::mutex>& lock);
    void QueueError(std::string error);

    SaveFileStore& _store;
    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _workEnded;
    std::optional<SaveJob> _pending;
    uint64_t _submitted = 0;
    uint64_t _finished = 0;
    bool _writing = false;
    bool _lastWriteOk = true;
    bool _stopping = false;
    std::vector<std::string> _errors;
    size_t _droppedErrors = 0;
    std::thread _thread;  // started once everything above exists
};
