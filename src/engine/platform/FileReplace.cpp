/*
 * Renames without overwriting, by one atomic system call or by a look followed by a rename.
 */
#include "engine/platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace engine::platform {

int RenameNoReplace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    struct stat info {};
    // lstat does not follow links, so even a dangling symbolic link counts as taken.
    if (::lstat(to, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
#else
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

}  // namespace engine::platform
