#pragma once

#include <string>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

// Keeps every line as written, tags included, so tests can check exactly what was logged.
class CaptureLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level = LogLevel::Info;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Entry>& Entries() const { return _entries; }
    // The texts of one channel, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
