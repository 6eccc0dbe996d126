#pragma once

#include <sys/stat.h>

namespace engine {

// What stands at a path in place of a regular file, in words for a message: "a folder",
// "a symbolic link", "a named pipe (FIFO)", "a socket", "a device" or "something unknown".
const char* FileKindName(mode_t mode);

}  // namespace engine
