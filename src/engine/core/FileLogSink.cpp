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

FileLogSink::FileLogSink(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code folderError;
    if (_path.has_parent_path()) {
        std::filesystem::create_directories(_path.parent_path(), folderError);
    }
    errno = 0;
    _stream.open(_path, std::ios::out | std::ios::app);
    if (_stream.is_open()) {
        return;
    }
    const int openErrno = errno;
    _error = "Could not open log file '" + _path.string() + "': ";
    _error += openErrno != 0 ? std::strerror(openErrno) : "unknown error";
    if (folderError) {
        _error += " (creating its folder failed: " + folderError.message() + ")";
    }
    Log::Error(_error);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!_stream.is_open()) {
        return;
    }
    _stream << Timestamp() << " [" << Log::LevelName(level) << "] " << RichText::Strip(message) << '\n';
    _stream.flush();
    if (!_stream) {
        // Not logged from here: this sink is being called by the log, and would be called again.
        const int writeErrno = errno;
        _error = "Could not write log file '" + _path.string() + "': ";
        _error += writeErrno != 0 ? std::strerror(writeErrno) : "unknown error";
        _stream.close();
    }
}

}  // namespace engine
