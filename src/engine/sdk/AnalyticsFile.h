#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// An append-only file of analytics lines, bounded in size: a write that would take the file past
// the limit first renames it to "<file>.1" (replacing the generation kept there), so at most twice
// the limit is ever on disk.
//
// Only a regular file is written, never through a symbolic link, and never after a blocking open:
// a pipe or device put at the path must not stall the writer.
//
// Not thread-safe: one thread at a time (AnalyticsWriter owns it while it runs).
class AnalyticsFile {
public:
    AnalyticsFile(std::filesystem::path file, size_t maxBytes);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    const std::filesystem::path& FilePath() const { return _file; }
    std::filesystem::path RotatedPath() const;

    // Appends `lines` whole (each ending in a newline). On failure the file is closed, so the next
    // call opens it afresh; `error` names the step, the path and the system's reason.
    bool Append(std::string_view lines, std::string& error);

private:
    bool Open(std::string& error);
    bool Rotate(std::string& error);
    void Close();

    std::filesystem::path _file;
    size_t _maxBytes;
    int _fd = -1;
    size_t _size = 0;
};

}  // namespace engine
