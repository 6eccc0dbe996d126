#pragma once

#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace engine {

class Sprite;

// GL textures of the UI's sprites, loaded from their PNG files on first use and kept until Clear.
// A picture that cannot be read is reported once and drawn as a plain colour from then on.
class TextureCache {
public:
    struct Texture {
        unsigned id = 0;
        glm::ivec2 size{0};
    };

    // Needs a current GL context. Null id when the sprite has no readable picture.
    Texture Get(const Sprite& sprite);
    // Deletes every texture; the GL context must still be current.
    void Clear();

private:
    std::unordered_map<std::string, Texture> _textures;
};

}  // namespace engine
