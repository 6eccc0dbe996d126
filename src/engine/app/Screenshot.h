#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

namespace engine {

// Saves what was drawn into the window as a PNG.
class Screenshot {
public:
    // Reads `size` pixels of the frame being drawn (call after drawing, before Window::Swap) and
    // writes them top row first. False with the reason in `error`; no file is left on failure.
    static bool Capture(glm::ivec2 size, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
