#include "core/SaveWriter.h"

#include "core/DataEncryptor.h"
#include "core/SaveCipherLibrary.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/Platform.h"

namespace {

// The bytes that go to disk; false (with `error`) when the cipher library fails.
bool Encode(SaveJob& job, std::string& stored, std::string& error) {
    if (!job.encipher) {
        stored = std::move(job.text);
        return true;
    }
    stored = DataEncryptor::Encrypt(job.text, job.key);
    // Any per-thread state of the library is let go at once: a writer still idle at exit (no
    // Shutdown) would otherwise leave it behind once the library has cleaned up.
    SaveCipherLibrary::ReleaseThread();
    if (stored.empty()) {
        error = "the text could not be enciphered (Triple DES or MD5 failed in the cipher library)";
        return false;
    }
    return true;
}

}  // namespace

SaveWriter::SaveWriter(SaveFileStore& store) : _store(store) {
    // Without threads (the browser) each save is written when it is submitted.
    if constexpr (engine::platform::kThreads) {
        _thread = std::thread(&SaveWriter::Run, this);
    }
}

SaveWriter::~SaveWriter() {
    if (!_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        _stopping = true;
    }
    _workArrived.notify_one();
    _thread.join();
}

void SaveWriter::Submit(SaveJob job) {
    {
        std::lock_guard lock(_mutex);
        _pending = std::move(job);
        // Replaced jobs are counted too: if saves 1 and 2 arrive before the thread wakes, it
        // writes only 2 and `_finished` goes from 0 to 2.
        ++_submitted;
    }
    if (!_thread.joinable()) {
        std::unique_lock lock(_mutex);
        WritePending(lock);
        return;
    }
    _workArrived.notify_one();
}

void SaveWriter::Submit(std::string text) {
    Submit(SaveJob{std::move(text), false, {}});
}

bool SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _workEnded.wait(lock, [this] { return _finished == _submitted; });
    return _lastWriteOk;
}

bool SaveWriter::Delete(std::string& error) {
    std::unique_lock lock(_mutex);
    // Dropped before the wait, which releases the lock and would let the thread pick the job up.
    _pending.reset();
    _workEnded.wait(lock, [this] { return !_writing; });
    // The dropped job will never be written, so without this a Flush would wait forever.
    _finished = _submitted;
    // Holding the lock keeps the thread from starting another write meanwhile.
    _lastWriteOk = _store.Delete(error);
    engine::platform::FlushPersistentStorage();
    _workEnded.notify_all();
    return _lastWriteOk;
}

std::vector<std::string> SaveWriter::TakeErrors() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> errors;
    errors.swap(_errors);
    if (_droppedErrors > 0) {
        // After 40 failures the list holds the 32 oldest errors plus one line counting the other
        // 8.
        errors.push_back(std::to_string(_droppedErrors) + " more save errors were dropped");
        _droppedErrors = 0;
    }
    return errors;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _workArrived.wait(lock, [this] { return _pending.has_value() || _stopping; });
        // Tests the slot, not `_stopping`, so a job still waiting at shutdown is written before
        // the thread ends.
        if (!_pending) {
            return;
        }
        WritePending(lock);
    }
}

void SaveWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    SaveJob job = std::move(*_pending);
    _pending.reset();
    // Read under the same lock as the job, so a Submit during the write is not mistaken for
    // finished.
    const uint64_t generation = _submitted;
    _writing = true;
    lock.unlock();

    std::string stored;
    std::string error;
    const bool ok = Encode(job, stored, error) && _store.Write(stored, error);
    if (ok) {
        engine::platform::FlushPersistentStorage();
    }

    lock.lock();
    _writing = false;
    _finished = generation;
    _lastWriteOk = ok;
    if (!ok) {
        QueueError(std::move(error));
    }
    // Flush and Delete wait on this with different conditions, so all waiters are woken.
    _workEnded.notify_all();
}

void SaveWriter::QueueError(std::string error) {
    if (_errors.size() < kMaxQueuedErrors) {
        _errors.push_back(std::move(error));
    } else {
        ++_droppedErrors;
    }
}
