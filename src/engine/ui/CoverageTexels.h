#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Glyph coverage as white texels with the coverage for alpha, which the UI draws as it draws any
// picture. (Only the font atlas goes to the GPU as one-byte coverage; see DrawDataRenderer.)
inline std::vector<unsigned char> CoverageTexels(const unsigned char* coverage, size_t count) {
    std::vector<unsigned char> texels(count * 4, 255);
    for (size_t i = 0; i < count; ++i) {
        texels[i * 4 + 3] = coverage[i];
    }
    return texels;
}

}  // namespace engine
