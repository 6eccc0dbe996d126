#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// A destination for log lines. The message still carries its rich-text tags; each sink decides
// whether to render or strip them.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

}  // namespace engine
