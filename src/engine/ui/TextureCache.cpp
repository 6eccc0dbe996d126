/*
 * Finds the texture and the part of it to draw a sprite from. Get looks in the entries already
 * resolved by sprite path, then in the registered shared regions, and last loads the picture file;
 * whatever it finds, a failure included, is stored for the next call. Each entry records whether
 * its GL texture was made here, which decides what Clear deletes.
 */
#include "engine/ui/TextureCache.h"

#include "engine/render/Gl.h"

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif

#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"
#include "engine/render/ImageFile.h"

namespace engine {

// Register before the first Get for the file: an entry already resolved is found first and hides a
// later registration.
void TextureCache::AddShared(const std::filesystem::path& file, unsigned id,
                             const UiSpriteSheet::Region& region) {
    Entry entry;
    entry.texture.id = id;
    entry.texture.size = region.size;
    entry.levels = region.levels;
    _shared[UiSpriteSheet::Key(file).string()] = std::move(entry);
}

void TextureCache::AddUnreadable(const std::filesystem::path& file) {
    // An empty entry has id 0 and no levels, so Get returns it without trying to read the file.
    _shared[UiSpriteSheet::Key(file).string()] = Entry{};
}

TextureCache::Texture TextureCache::Get(const Sprite& sprite, glm::vec2 drawnPixels) {
    if (sprite.filePath.empty()) {
        return {};
    }
    auto it = _textures.find(sprite.filePath);
    if (it == _textures.end()) {
        if (auto shared = _shared.find(UiSpriteSheet::Key(sprite.filePath).string());
            shared != _shared.end()) {
            // The copy keeps `owned` false, so Clear will not delete the shared texture through
            // it.
            it = _textures.emplace(sprite.filePath, shared->second).first;
        } else {
            it = _textures.emplace(sprite.filePath, Load(sprite)).first;
        }
    }
    const Entry& entry = it->second;
    if (entry.levels.empty()) {
        return entry.texture;
    }
    // Levels run from largest to smallest, so the last one that covers the drawn size is the
    // smallest that does. For 100x100 pixels and copies of 256, 128 and 64 texels square, 128 is
    // chosen; for 300x300 none covers it and the first, 256, stays.
    const UiSpriteSheet::Level* chosen = &entry.levels.front();
    if (drawnPixels.x > 0.0f && drawnPixels.y > 0.0f) {
        for (const UiSpriteSheet::Level& level : entry.levels) {
            if (static_cast<float>(level.texels.x) >= drawnPixels.x &&
                static_cast<float>(level.texels.y) >= drawnPixels.y) {
                chosen = &level;
            }
        }
    }
    Texture texture = entry.texture;
    texture.uvMin = chosen->uvMin;
    texture.uvMax = chosen->uvMax;
    return texture;
}

TextureCache::Entry TextureCache::Load(const Sprite& sprite) {
    Texture texture;
    std::string error;
    ImagePixels picture;
    if (!ImageFile::Load(sprite.filePath, picture, error)) {
        Log::Error("UI sprite '" + sprite.spriteName + "': " + error);
        // Get stores this empty entry, so the file is not read and reported again at each draw.
        return {};
    }
    // Rows go up as stored, top first, which is where the UI's texture coordinates start.
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.id = id;
    texture.size = {picture.width, picture.height};
    return Entry{texture, {}, true};
}

void TextureCache::Clear() {
    for (auto& [path, entry] : _textures) {
        if (entry.owned && entry.texture.id != 0) {
            glDeleteTextures(1, &entry.texture.id);
        }
    }
    _textures.clear();
    _shared.clear();
}

}  // namespace engine
