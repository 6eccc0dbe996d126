#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/DrawDataRenderer.h"
#include "engine/ui/SymbolGlyphCache.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiFonts.h"

struct ImDrawList;
struct ImVec2;
struct ImGuiContext;

namespace engine {

class Canvas;
class GameObject;
class Image;
class InputField;
class Joystick;
class RectTransform;
class ShineEffect;
class Text;
class World;

// Draws the widget tree of every canvas over the 3D view with Dear ImGui draw lists, in the order
// hits are tested: canvases by sorting order, parents before children. It keeps its own ImGui
// context and opens no ImGui window: everything goes on the background draw list.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Where the fonts are read from; empty means UiFonts::DefaultFolder().
    std::filesystem::path fontFolder;
    // Every PNG here is packed into one sprite sheet at Init (the game's is assets/sprites). Sprites
    // from elsewhere, or all of them when this is empty, get a texture of their own.
    std::filesystem::path spriteFolder;

    // After a GL 3.3 context is current. False with `error` when the fonts or the GL side fail; a
    // sprite that cannot be read is only reported, and drawn as a plain colour.
    bool Init(std::string& error);
    // Draws into the current framebuffer of `drawableSize` pixels. Canvases are kept at that size,
    // so what is drawn is what the pointer hits.
    void Draw(World& world, glm::ivec2 drawableSize);
    // Frees the GL objects while the context is still current.
    void Shutdown();
    bool IsReady() const { return _context != nullptr; }
    // Whether characters beyond the first Unicode plane (emoji) can be drawn.
    bool HasSymbolFont() const { return _fonts.symbols().IsLoaded(); }
    // The sprite sheets packed so far: one per family of pictures drawn.
    size_t PackedSheetCount() const { return _sheetTextures.size(); }

private:
    struct Frame;
    void DrawObject(GameObject& object, const Canvas& canvas, Frame& frame);
    void DrawImage(const Image& image, const RectTransform& layout, Frame& frame);
    void DrawText(const Text& text, const RectTransform& layout, Frame& frame);
    void DrawFieldText(const InputField& field, const RectTransform& layout, Frame& frame);
    // A text run from the atlas, with the characters it lacks drawn from the symbol font.
    void AddText(ImDrawList& list, bool bold, float pixels, ImVec2 at, unsigned color, std::string_view text);
    void DrawJoystick(const Joystick& joystick, Frame& frame);
    void DrawShine(const ShineEffect& shine, const RectTransform& layout, Frame& frame);
    // The texture of a sprite drawn over `drawnPixels`, its family's sheet packed first if it is
    // the first of the family drawn.
    TextureCache::Texture SpriteTexture(const Sprite& sprite, glm::vec2 drawnPixels);
    void PackSheet(const std::string& family);

    ImGuiContext* _context = nullptr;
    DrawDataRenderer _drawing;
    // The glyphs' coverage, one byte a texel, with the white texel panels are drawn from.
    unsigned _glyphTexture = 0;
    // One sheet per family of pictures, packed when the first of them is drawn: a screen's
    // pictures cost memory and start time only once that screen shows.
    std::vector<unsigned> _sheetTextures;
    std::map<std::string, std::vector<std::filesystem::path>> _unpackedFamilies;
    std::unordered_map<std::string, std::string> _familyOfPicture;
    UiFonts _fonts;
    TextureCache _textures;
    SymbolGlyphCache _symbolGlyphs;
};

}  // namespace engine
