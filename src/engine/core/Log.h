#pragma once

#include <memory>
#include <string_view>

namespace engine {

class LogSink;

enum class LogLevel { Info, Warning, Error };

// The engine's information, warning and error channels. Every line goes to all registered sinks; with
// no sink registered it is dropped. Writers on other threads are serialised, so a sink never sees two
// lines at once.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Adding a sink twice keeps one registration; a null sink is ignored.
    static void AddSink(std::shared_ptr<LogSink> sink);
    // Returns false when the sink was not registered.
    static bool RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
