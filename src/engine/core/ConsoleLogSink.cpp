/*
 * Writes log lines to an output or an error stream, turning rich-text tags into ANSI colours or
 * stripping them. The constructor settles colour once for each stream, so in Auto mode redirected
 * output can stay plain while errors on a terminal keep their colours. Write then picks the stream
 * by level and uses that stream's setting.
 */
#include "engine/core/ConsoleLogSink.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/platform/Platform.h"

#include "engine/core/RichText.h"

namespace engine {

namespace {

// NO_COLOR counts even with an empty value, as only its presence is tested. An unset TERM does not
// rule colour out; the terminal check then decides.
bool TerminalWantsColour(int fd) {
    // A browser's console shows colour codes as they are.
    if (platform::kBrowser || std::getenv("NO_COLOR") != nullptr) {
        return false;
    }
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::strcmp(term, "dumb") == 0) {
        return false;
    }
    return isatty(fd) == 1;
}

}  // namespace

ConsoleLogSink::ConsoleLogSink(ConsoleColorMode mode) : _out(std::cout), _err(std::cerr) {
    _colourOut = mode == ConsoleColorMode::Always ||
                 (mode == ConsoleColorMode::Auto && TerminalWantsColour(STDOUT_FILENO));
    _colourErr = mode == ConsoleColorMode::Always ||
                 (mode == ConsoleColorMode::Auto && TerminalWantsColour(STDERR_FILENO));
}

ConsoleLogSink::ConsoleLogSink(std::ostream& out, std::ostream& err, ConsoleColorMode mode)
    : _out(out), _err(err) {
    _colourOut = mode == ConsoleColorMode::Always;
    _colourErr = mode == ConsoleColorMode::Always;
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    const bool toErr = level != LogLevel::Info;
    std::ostream& stream = toErr ? _err : _out;
    const bool colour = toErr ? _colourErr : _colourOut;
    stream << (colour ? RichText::ToAnsi(message) : RichText::Strip(message)) << '\n';
    // Flushed per line so information and errors interleave in the order they were written.
    stream.flush();
}

}  // namespace engine
