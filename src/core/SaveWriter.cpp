#include "core/SaveWriter.h"

SaveWriter::SaveWriter(SaveFileStore& store) : _store(store), _thread(&SaveWriter::Run, this) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _workArrived.notify_one();
    _thread.join();
}

void SaveWriter::Submit(std::string text) {
    {
        std::lock_guard lock(_mutex);
        _pending = std::move(text);
        ++_submitted;
    }
    _workArrived.notify_one();
}

bool SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _workEnded.wait(lock, [this] { return _finished == _submitted; });
    return _lastWriteOk;
}

bool SaveWriter::Delete(std::string& error) {
    std::unique_lock lock(_mutex);
    _pending.reset();
    _workEnded.wait(lock, [this] { return !_writing; });
    _finished = _submitted;
    // Holding the lock keeps the thread from starting another write meanwhile.
    _lastWriteOk = _store.Delete(error);
    _workEnded.notify_all();
    return _lastWriteOk;
}

std::vector<std::string> SaveWriter::TakeErrors() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> errors;
    errors.swap(_errors);
    if (_droppedErrors > 0) {
        errors.push_back(std::to_string(_droppedErrors) + " more save errors were dropped");
        _droppedErrors = 0;
    }
    return errors;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _workArrived.wait(lock, [this] { return _pending.has_value() || _stopping; });
        if (!_pending) {
            return;
        }
        std::string text = std::move(*_pending);
        _pending.reset();
        const uint64_t generation = _submitted;
        _writing = true;
        lock.unlock();

        std::string error;
        const bool ok = _store.Write(text, error);

        lock.lock();
        _writing = false;
        _finished = generation;
        _lastWriteOk = ok;
        if (!ok) {
            QueueError(std::move(error));
        }
        _workEnded.notify_all();
    }
}

void SaveWriter::QueueError(std::string error) {
    if (_errors.size() < kMaxQueuedErrors) {
        _errors.push_back(std::move(error));
    } else {
        ++_droppedErrors;
    }
}
