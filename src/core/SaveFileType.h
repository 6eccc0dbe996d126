#pragma once

#include <cstdint>

// Chooses the extension of the saved-game file: ".txt", ".dat", or ".json" for any other value.
enum class SaveFileType : int32_t { TextFile = 0, DatFile = 1, JsonFile = 2 };
