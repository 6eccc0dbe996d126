/*
 * Stores log lines in memory in arrival order, copying each text because a string_view does not
 * keep its characters alive after the call.
 */
#include "engine/core/CaptureLogSink.h"

namespace engine {

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    _entries.push_back({level, std::string(message)});
}

std::vector<std::string> CaptureLogSink::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Entry& entry : _entries) {
        if (entry.level == level) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

}  // namespace engine
