#include "engine/render/ImageFile.h"

// The decoder stays private to this file, so other users of stb in the program cannot clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// The order is the point, so the formatter leaves it.
// clang-format off
#include "engine/render/StbWarningsOff.h"
#include <stb/stb_image.h>
#include "engine/render/StbWarningsOn.h"
// clang-format on

#include <algorithm>

namespace engine {

glm::vec4 ImagePixels::AtFromBottom(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const size_t row = static_cast<size_t>(height - 1 - y);
    const size_t at = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]) / 255.0f;
}

bool ImageFile::Load(const std::filesystem::path& file, ImagePixels& out, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = file.string() + ": cannot read the picture (" + stbi_failure_reason() + ")";
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
