#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file the program was pointed at (a script, authored data, a font). Only a regular
// file is read, opened without blocking, so a FIFO, a device such as /dev/zero or a folder is an
// error at once; and one larger than the caller's limit is refused before it is read, so a huge file
// cannot fill memory. Errors read "<file>: <what is wrong>".
class InputFile {
public:
    static bool Read(const std::filesystem::path& file, uintmax_t maxBytes, std::string& out,
                     std::string& error);
    // The same checks for a caller that maps or streams the file itself: a descriptor the caller
    // closes, with the file's size, or -1 with `error`.
    static int Open(const std::filesystem::path& file, uintmax_t maxBytes, uintmax_t& size,
                    std::string& error);

    // "1 MiB", "16 MiB", "3.5 KiB", "12 bytes": for messages about limits.
    static std::string SizeText(uintmax_t bytes);
};

}  // namespace engine
