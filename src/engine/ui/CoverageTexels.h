#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Glyph coverage as white texels with the coverage for alpha, the form the UI's shader draws
// unchanged. (WebGL 2 has no texture swizzle to read a one-byte texture that way.)
inline std::vector<unsigned char> CoverageTexels(const unsigned char* coverage, size_t count) {
    std::vector<unsigned char> texels(count * 4, 255);
    for (size_t i = 0; i < count; ++i) {
        texels[i * 4 + 3] = coverage[i];
    }
    return texels;
}

}  // namespace engine
