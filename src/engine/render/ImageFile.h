#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// Pixels of a decoded picture, 8-bit RGBA, first row at the top as stored in the file.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // The colour at (x, y) with y counted from the bottom, as screen points are; channels 0..1.
    glm::vec4 AtFromBottom(int x, int y) const;
};

// Reads PNG (and the other formats stb_image knows) into RGBA pixels.
class ImageFile {
public:
    static bool Load(const std::filesystem::path& file, ImagePixels& out, std::string& error);
};

}  // namespace engine
