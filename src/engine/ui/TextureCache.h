#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiSpriteSheet.h"

namespace engine {

class Sprite;

// Where each UI sprite is drawn from: a region of a shared texture (the font atlas) registered
// up front, else its own GL texture, loaded from its PNG file on first use and kept until Clear.
// A picture that cannot be read is reported once and drawn as a plain colour from then on.
class TextureCache {
public:
    struct Texture {
        unsigned id = 0;
        // The picture file's own size in pixels.
        glm::ivec2 size{0};
        // The part of the texture the picture covers, top-left and bottom-right.
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{1.0f};

        // Texture coordinates of a point of the picture, (0, 0) its top-left and (1, 1) its
        // bottom-right corner.
        glm::vec2 Uv(glm::vec2 picture) const { return uvMin + (uvMax - uvMin) * picture; }
    };

    // Answers sprites whose file is `file` with `region` of texture `id` from now on; Clear forgets
    // it but leaves the GL texture to its owner.
    void AddShared(const std::filesystem::path& file, unsigned id, const UiSpriteSheet::Region& region);
    // Marks `file` as already reported unreadable: its sprites draw as a plain colour.
    void AddUnreadable(const std::filesystem::path& file);
    // The texture to draw `sprite` with over `drawnPixels` of the screen: of a shared region, its
    // smallest copy at least that large (the largest when none is, or when no size is given). Needs
    // a current GL context for a sprite of its own. Null id when the sprite has no readable picture.
    Texture Get(const Sprite& sprite, glm::vec2 drawnPixels = glm::vec2(0.0f));
    // Deletes the textures it made; the GL context must still be current.
    void Clear();

private:
    struct Entry {
        Texture texture;
        // Copies of a shared region, largest first; none for a texture of the picture alone.
        std::vector<UiSpriteSheet::Level> levels;
        bool owned = false;
    };

    // Reads the sprite's picture into a texture of its own.
    static Entry Load(const Sprite& sprite);

    std::unordered_map<std::string, Entry> _textures;
    // Shared regions by UiSpriteSheet::Key of their file.
    std::unordered_map<std::string, Entry> _shared;
};

}  // namespace engine
