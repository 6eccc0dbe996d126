#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/LogSink.h"

namespace engine {

// Appends "YYYY-MM-DD HH:MM:SS.mmm [Level] text" lines to a file, tags stripped, flushed per line so a
// crash loses nothing already logged. A file that cannot be opened or written is reported, and the
// sink then drops its lines instead of failing the caller.
class FileLogSink : public LogSink {
public:
    // Creates missing parent folders. An opening failure is written to the log's other sinks.
    explicit FileLogSink(std::filesystem::path path);

    void Write(LogLevel level, std::string_view message) override;

    bool IsOpen() const { return _stream.is_open(); }
    // Why the file is not being written; empty while all is well.
    const std::string& Error() const { return _error; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::ofstream _stream;
    std::string _error;
};

}  // namespace engine
