#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/LogSink.h"

namespace engine {

// Appends "YYYY-MM-DD HH:MM:SS.mmm [Level] text" lines to a file, tags stripped, flushed per line so a
// crash loses nothing already logged. A file that cannot be opened or written (a full disk, a folder
// gone read-only) never fails the caller: the sink reports it once to the log's other sinks, drops
// lines, and tries the file again with the first line after kRetrySeconds. When the file takes
// lines again, that is reported and noted in the file with how many lines it missed.
class FileLogSink : public LogSink {
public:
    // Seconds on a steady clock; tests pass their own.
    using Clock = std::function<double()>;

    static constexpr double kRetrySeconds = 5.0;

    // Creates missing parent folders. An opening failure is written to the log's other sinks.
    explicit FileLogSink(std::filesystem::path path, Clock now = SteadySeconds);

    void Write(LogLevel level, std::string_view message) override;

    bool IsOpen() const { return _stream.is_open(); }
    // Why the file is not being written; empty while all is well.
    const std::string& Error() const { return _error; }
    const std::filesystem::path& Path() const { return _path; }
    // Lines not written to the file since it last took one.
    uint64_t DroppedLines() const { return _dropped; }

    static double SteadySeconds();

private:
    bool Open();
    // False when the line did not land; the file is then closed.
    bool WriteLine(LogLevel level, std::string_view message);
    // Closes the file after a failure and reports it, once for each time the file goes away.
    void Lost(std::string why);

    std::filesystem::path _path;
    Clock _now;
    std::ofstream _stream;
    std::string _error;
    double _retryAt = 0.0;
    uint64_t _dropped = 0;
    // The file is out and the other sinks have been told.
    bool _reported = false;
    // Reports go through the log, which calls this sink again: those lines are not for this file.
    bool _writing = false;
};

}  // namespace engine
