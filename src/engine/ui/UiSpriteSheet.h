#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"

namespace engine {

// Packs the UI's sprite pictures into one RGBA sheet, so every icon samples one texture and the UI
// draws in few commands (the glyphs have an atlas of their own, one byte a texel). Each picture is
// shrunk to at most kMaxSide pixels (the HUD never shows them larger), plus copies of half, a
// quarter... down to kMinSide: the sheet has no mipmaps, and a small icon drawn from a copy near its
// size looks as smooth as a mipmapped one. Every copy is framed by kPadding pixels that repeat its
// edge, so filtering at a sprite's border never reaches its neighbour in the sheet.
// Works without a window: everything happens in the sheet's CPU pixels.
class UiSpriteSheet {
public:
    static constexpr int kMaxSide = 192;
    static constexpr int kMinSide = 16;
    static constexpr int kPadding = 2;
    static constexpr int kSheetWidth = 512;

    // Where one copy of a picture lies in the sheet: top-left and bottom-right texture coordinates.
    struct Level {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::ivec2 texels{0};
    };
    struct Region {
        // The picture file's own size, before it was shrunk.
        glm::ivec2 size{0};
        // Largest first, each half the one before.
        std::vector<Level> levels;
    };

    // Reads every .png directly in `folder`. A file that cannot be read is reported once on the error
    // log, naming it, and left out; a missing folder holds no sprites.
    void Read(const std::filesystem::path& folder);
    // Reads these pictures, in this order, as Read(folder) reads a folder's.
    void Read(const std::vector<std::filesystem::path>& files);
    // Every .png directly in `folder`, in a fixed order; none for a missing folder.
    static std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder);
    // The family a picture belongs to: its name up to the first '_' ("video" for video_cooking.png),
    // or "" for a name of one word. A family is drawn together (one screen's pictures), so it shares
    // one sheet.
    static std::string Family(const std::filesystem::path& file);
    // Places every copy of the pictures read on shelves of the sheet, copies their pixels in and
    // records their regions. The pictures' own copies are freed.
    void Pack();
    // Pack in two steps, for a sheet written straight into a texture: Place records where every copy
    // goes and the regions, and sets size(); WriteCopies then hands each copy, framed by its padding,
    // with its top-left place on the sheet, freeing it once written.
    void Place();
    glm::ivec2 size() const { return _size; }
    void WriteCopies(const std::function<void(glm::ivec2 at, const ImagePixels& padded)>& write);
    // The packed sheet, top row first; empty before Pack, when no picture was read, or once released
    // (after it is uploaded).
    const ImagePixels& pixels() const { return _sheet; }
    void ReleasePixels() { _sheet = {}; }

    // Regions by file, keyed as UiSpriteSheet::Key names them.
    const std::map<std::filesystem::path, Region>& regions() const { return _regions; }
    // Files that were found but could not be read.
    const std::vector<std::filesystem::path>& unreadable() const { return _unreadable; }

    // One spelling per file, so a sprite's path finds its region however it was written.
    static std::filesystem::path Key(const std::filesystem::path& file);
    // `picture` scaled down with an area filter so neither side exceeds `maxSide`, keeping its
    // aspect; a picture that already fits comes back as it is.
    static ImagePixels Shrink(const ImagePixels& picture, int maxSide);

private:
    struct Copy {
        ImagePixels pixels;
        // Where its padded rectangle was placed on the sheet, top-left.
        glm::ivec2 at{-1};
    };
    struct Entry {
        std::filesystem::path key;
        glm::ivec2 size{0};
        std::vector<Copy> copies;
    };

    // The sheet's CPU pixels from the placed copies.
    void Compose();
    static ImagePixels Padded(const ImagePixels& picture);

    std::vector<Entry> _entries;
    ImagePixels _sheet;
    glm::ivec2 _size{0};
    std::map<std::filesystem::path, Region> _regions;
    std::vector<std::filesystem::path> _unreadable;
};

}  // namespace engine
