// Saves a growing counter in a loop until killed. Prints "r" once its first save of this run has
// landed. Usage: save_crash_child <save file>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "SaveCrashRecord.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <save file>\n", argv[0]);
        return 2;
    }
    SaveFileStore store(argv[1]);
    save_crash::Loaded loaded = save_crash::Load(store);
    int32_t counter = loaded.record ? loaded.record->levelCount : 0;
    bool announced = false;
    for (;;) {
        ++counter;
        std::string error;
        if (!store.Write(save_crash::EncipheredRecord(counter), error)) {
            std::fprintf(stderr, "save failed: %s\n", error.c_str());
            return 1;
        }
        if (!announced) {
            announced = ::write(STDOUT_FILENO, "r", 1) == 1;
        }
    }
}
