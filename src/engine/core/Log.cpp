#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

namespace {

struct SinkList {
    // Recursive so a sink may log or change the sink list from inside its Write.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
};

// Made on first use, so code running in other static initialisers can already log.
SinkList& Sinks() {
    static SinkList list;
    return list;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    // A copy, so sinks added or removed by a sink take effect from the next line on.
    const std::vector<std::shared_ptr<LogSink>> sinks = list.sinks;
    for (const std::shared_ptr<LogSink>& sink : sinks) {
        sink->Write(level, message);
    }
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    if (!sink) {
        return;
    }
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    if (std::find(list.sinks.begin(), list.sinks.end(), sink) == list.sinks.end()) {
        list.sinks.push_back(std::move(sink));
    }
}

bool Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    const auto found = std::find(list.sinks.begin(), list.sinks.end(), sink);
    if (found == list.sinks.end()) {
        return false;
    }
    list.sinks.erase(found);
    return true;
}

void Log::ClearSinks() {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    list.sinks.clear();
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Unknown";
}

}  // namespace engine
