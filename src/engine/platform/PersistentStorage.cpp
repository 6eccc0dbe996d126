/*
 * Starts a background copy of the in-memory files to browser storage; on the desktop it does
 * nothing. Two flags on Module keep copies from overlapping and remember requests made meanwhile.
 */
#include "engine/platform/PersistentStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

void FlushPersistentStorage() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        if (!Module["creatorLifeStorageMounted"] || typeof FS === "undefined") {
            return;
        }
        if (Module["creatorLifeFlushing"]) {
            // Ten requests during one copy set the same flag, so one further copy serves them.
            Module["creatorLifeFlushAgain"] = true;
            return;
        }
        Module["creatorLifeFlushing"] = true;
        const flush = function() {
            FS.syncfs(false, function(error) {
                if (error) {
                    err("creator-life: the saved game could not be copied to the browser's storage: " + error);
                }
                if (Module["creatorLifeFlushAgain"]) {
                    Module["creatorLifeFlushAgain"] = false;
                    flush();
                } else {
                    // Cleared after a failed copy too, so later requests can still start one.
                    Module["creatorLifeFlushing"] = false;
                }
            });
        };
        flush();
    });
    // clang-format on
#endif
}

}  // namespace engine::platform
