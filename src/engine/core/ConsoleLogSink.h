#pragma once

#include <iosfwd>

#include "engine/core/LogSink.h"

namespace engine {

enum class ConsoleColorMode {
    Auto,    // colours on a terminal (unless NO_COLOR is set or TERM is "dumb"), tags stripped otherwise
    Always,  // colours even into a pipe or file
    Never,   // tags always stripped
};

// Information to stdout, warnings and errors to stderr, one line per message.
class ConsoleLogSink : public LogSink {
public:
    explicit ConsoleLogSink(ConsoleColorMode mode = ConsoleColorMode::Auto);
    // Writes to the given streams; Auto counts them as not being a terminal.
    ConsoleLogSink(std::ostream& out, std::ostream& err, ConsoleColorMode mode);

    void Write(LogLevel level, std::string_view message) override;

private:
    std::ostream& _out;
    std::ostream& _err;
    bool _colourOut = false;
    bool _colourErr = false;
};

}  // namespace engine
