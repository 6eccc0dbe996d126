#include "engine/app/Screenshot.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/render/Gl.h"

// The encoder stays private to this file, so other users of stb in the program cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The order is the point, so the formatter leaves it.
// clang-format off
#include "engine/render/StbWarningsOff.h"
#include <stb/stb_image_write.h>
#include "engine/render/StbWarningsOn.h"
// clang-format on

namespace engine {

bool Screenshot::Capture(glm::ivec2 size, const std::filesystem::path& file, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "cannot take a screenshot of an empty frame (" + std::to_string(size.x) + " x " +
                std::to_string(size.y) + ")";
        return false;
    }
    if (glGetString(GL_VERSION) == nullptr) {
        error = "cannot take a screenshot: no OpenGL context";
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(size.y));
    while (glGetError() != GL_NO_ERROR) {
        // Errors left by earlier drawing are not the read-back's.
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const GLenum failure = glGetError(); failure != GL_NO_ERROR) {
        error = "cannot read the frame back (OpenGL error " + std::to_string(failure) + ")";
        return false;
    }
    // GL hands the bottom row first; pictures store the top row first. The frame has no real alpha.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < size.y; ++y) {
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes);
        auto to =
            flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * rowBytes);
        std::copy_n(from, rowBytes, to);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) {
        flipped[i] = 255;
    }
    if (stbi_write_png(file.c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(rowBytes)) == 0) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        error = file.string() + ": cannot write the screenshot (is the folder there and writable?)";
        return false;
    }
    return true;
}

}  // namespace engine
