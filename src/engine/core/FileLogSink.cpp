/*
 * Appends timestamped log lines to a file and carries on when the file fails. Write has three
 * paths: an open stream takes the line, a closed one drops it until _retryAt, and from then on
 * Open is tried again. WriteLine checks the stream after flushing and hands a failure to Lost,
 * which closes the stream and sets the next retry. Reports go through Log and can come back into
 * Write, where _writing turns them away.
 */
#include "engine/core/FileLogSink.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/RichText.h"

namespace engine {

namespace {

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime stops at whole seconds, so the remainder is added by hand: 1234007 ms leaves 7,
    // printed as .007.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    const size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03d", static_cast<int>(length), buffer,
                  static_cast<int>(millis));
    return withMillis;
}

}  // namespace

FileLogSink::FileLogSink(std::filesystem::path path, Clock now)
    : _path(std::move(path)), _now(std::move(now)) {
    if (!Open()) {
        Log::Error(_error);
        // Lost stays quiet while this is set, so one outage is announced once.
        _reported = true;
        _retryAt = _now() + kRetrySeconds;
    }
}

double FileLogSink::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool FileLogSink::Open() {
    std::error_code folderError;
    if (_path.has_parent_path()) {
        std::filesystem::create_directories(_path.parent_path(), folderError);
    }
    // Cleared so that an older error is not taken for the cause of this failure.
    errno = 0;
    _stream.clear();
    _stream.open(_path, std::ios::out | std::ios::app);
    if (_stream.is_open()) {
        return true;
    }
    const int openErrno = errno;
    _error = "Could not open log file '" + _path.string() + "': ";
    _error += openErrno != 0 ? std::strerror(openErrno) : "unknown error";
    if (folderError) {
        _error += " (creating its folder failed: " + folderError.message() + ")";
    }
    return false;
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (_writing) {
        return;
    }
    _writing = true;
    if (_stream.is_open()) {
        if (!WriteLine(level, message)) {
            ++_dropped;
        }
    } else if (_now() < _retryAt) {
        ++_dropped;
    } else if (!Open()) {
        _retryAt = _now() + kRetrySeconds;
        ++_dropped;
    } else {
        // Back only once a line lands: a file that opens but still cannot be written stays out.
        const std::string back = "Log file '" + _path.string() + "' is written again (" + _error + "; " +
                                 std::to_string(_dropped) + (_dropped == 1 ? " line is" : " lines are") +
                                 " missing from it)";
        if (WriteLine(LogLevel::Warning, back)) {
            // Reset only now, because the text above needs the old cause and count. If the
            // caller's line then fails, Lost reports a new outage and the count restarts at 1.
            _reported = false;
            _dropped = 0;
            _error.clear();
            Log::Warning(back);
            if (!WriteLine(level, message)) {
                ++_dropped;
            }
        } else {
            ++_dropped;
        }
    }
    _writing = false;
}

bool FileLogSink::WriteLine(LogLevel level, std::string_view message) {
    _stream << Timestamp() << " [" << Log::LevelName(level) << "] " << RichText::Strip(message) << '\n';
    _stream.flush();
    if (_stream) {
        return true;
    }
    const int writeErrno = errno;
    std::string why = "Could not write log file '" + _path.string() + "': ";
    why += writeErrno != 0 ? std::strerror(writeErrno) : "unknown error";
    Lost(why);
    return false;
}

void FileLogSink::Lost(std::string why) {
    // Closing sends the next Write down the retry path. After a failure at 100 s, lines are
    // dropped without touching the file until 105 s.
    _stream.close();
    _error = std::move(why);
    _retryAt = _now() + kRetrySeconds;
    if (!_reported) {
        _reported = true;
        Log::Error(_error + "; the log goes on without the file, which is tried again every " +
                   std::to_string(static_cast<int>(kRetrySeconds)) + " s");
    }
}

}  // namespace engine
