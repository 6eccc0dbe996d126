#pragma once

#include <filesystem>
#include <glm/glm.hpp>

#include "engine/render/ImageFile.h"

// The writer stays private to each test file that draws pictures.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The order is the point, so the formatter leaves it.
// clang-format off
#include "engine/render/StbWarningsOff.h"
#include <stb/stb_image_write.h>
#include "engine/render/StbWarningsOn.h"
// clang-format on

namespace engine::test {

// Pictures whose every part is told apart by its colour, for checking where pixels land.
struct TestPictures {
    static constexpr glm::u8vec4 kRed{255, 0, 0, 255};
    static constexpr glm::u8vec4 kGreen{0, 255, 0, 255};
    static constexpr glm::u8vec4 kBlue{0, 0, 255, 255};
    static constexpr glm::u8vec4 kYellow{255, 255, 0, 255};

    // Red top-left, green top-right, blue bottom-left, yellow bottom-right; top row first.
    static ImagePixels Quadrants(int width, int height) {
        ImagePixels picture;
        picture.width = width;
        picture.height = height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool right = x >= width / 2;
                const bool bottom = y >= height / 2;
                const glm::u8vec4 c = bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
                picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        return picture;
    }

    static bool Save(const ImagePixels& picture, const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                              picture.width * 4) != 0;
    }
};

}  // namespace engine::test
