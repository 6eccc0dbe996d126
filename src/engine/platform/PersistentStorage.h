#pragma once

namespace engine::platform {

// The data folder's files are on disk on the desktop. In the browser they live in memory and are
// copied to the page's persistent storage (IndexedDB) in the background; Flush starts that copy
// (the page mounts the storage and marks it in use). A flush asked for while one runs follows it.
void FlushPersistentStorage();

}  // namespace engine::platform
