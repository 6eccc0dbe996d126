#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One process owns a data folder at a time: it holds an exclusive flock on "creator-life.lock"
// there for as long as this object lives. The kernel drops the lock when the process ends however
// it ends, so a killed game never leaves a stale lock behind. The file holds the owner's pid, for
// the message a second process gives.
class DataFolderLock {
public:
    enum class Result {
        Acquired,
        // Another process holds the folder; `error` says so and names it.
        HeldElsewhere,
        // The lock file cannot be opened (a read-only folder, say); `error` says why.
        Failed,
    };

    static constexpr const char* kFileName = "creator-life.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Never waits: a folder held by someone else is reported at once.
    Result Acquire(const std::filesystem::path& folder, std::string& error);
    bool Held() const { return _fd >= 0; }
    void Release();

private:
    int _fd = -1;
};

}  // namespace engine
