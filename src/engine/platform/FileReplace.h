#pragma once

namespace engine::platform {

// Renames `from` to `to` unless `to` exists. 0 on success; -1 with errno otherwise: EEXIST when
// `to` is taken, EINVAL or ENOSYS when the file system cannot tell (the caller then links).
// In the browser the page is the only process on its files, so a look before the rename is enough.
int RenameNoReplace(const char* from, const char* to);

}  // namespace engine::platform
