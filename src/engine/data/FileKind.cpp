/*
 * Tests the mode's file type for one kind after another; a regular file has no case and ends as
 * "something unknown".
 */
#include "engine/data/FileKind.h"

namespace engine {

const char* FileKindName(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe (FIFO)";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "something unknown";
}

}  // namespace engine
