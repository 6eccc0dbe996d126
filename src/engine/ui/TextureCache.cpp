#include "engine/ui/TextureCache.h"

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"

namespace engine {

TextureCache::Texture TextureCache::Get(const Sprite& sprite) {
    if (sprite.filePath.empty()) {
        return {};
    }
    if (auto it = _textures.find(sprite.filePath); it != _textures.end()) {
        return it->second;
    }
    Texture texture;
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(sprite.filePath.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Error("UI sprite '" + sprite.spriteName + "': cannot read '" + sprite.filePath +
                   "': " + (stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown error"));
        _textures.emplace(sprite.filePath, texture);
        return texture;
    }
    // Rows go up as stored, top first, which is where the UI's texture coordinates start.
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    texture.id = id;
    texture.size = {width, height};
    _textures.emplace(sprite.filePath, texture);
    return texture;
}

void TextureCache::Clear() {
    for (auto& [path, texture] : _textures) {
        if (texture.id != 0) {
            glDeleteTextures(1, &texture.id);
        }
    }
    _textures.clear();
}

}  // namespace engine
