/*
 * Turns the world's canvases into one ImGui draw list per frame and renders it with OpenGL. Init
 * loads the fonts, uploads the glyph atlas and notes which pictures belong to which family; until
 * it succeeds, Draw returns at once. Draw walks every canvas from the bottom up, and each object
 * appends its own vertices, then its children's, then turns or shrinks the whole run. A Frame
 * carries the canvas, scale and button tint through that walk and converts y-up canvas points to
 * y-down pixels. A family's sprite sheet is packed when one of its pictures is first drawn.
 */
#include "engine/ui/UiRenderer.h"

#include <imgui.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Gl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLayout.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSpriteSheet.h"

namespace engine {

namespace {

// Text lines are a little taller than the glyphs, which reads better on a phone.
constexpr float kLineSpacing = 1.15f;
// How far italic glyphs lean: x moves by this much per unit of height above the baseline.
constexpr float kItalicShear = 0.2f;
// A pressed button shrinks a touch under the finger.
constexpr float kPressedScale = 0.95f;

// Channels are clamped to 0..1 and rounded to the nearest byte, so 0.5 gives 127.5 and then 128.
// NaN is turned into 0 first, because clamp would let it through and lround has no defined result
// for it.
ImU32 Pack(const Color& c) {
    const auto channel = [](float v) {
        return static_cast<ImU32>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
    };
    return channel(c.r) << IM_COL32_R_SHIFT | channel(c.g) << IM_COL32_G_SHIFT |
           channel(c.b) << IM_COL32_B_SHIFT | channel(c.a) << IM_COL32_A_SHIFT;
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Points on each rounded corner of a panel's shadow; faint as it is, a few more would not show.
constexpr int kShadowCornerPoints = 8;

// Triangles of a strip, each from three consecutive points, in one colour.
void AddStrip(ImDrawList& list, const std::vector<glm::vec2>& strip, ImVec2 uv, ImU32 colour) {
    // Fewer than three points make no triangle, and the index count reserved below would be zero
    // or negative.
    if (strip.size() < 3) {
        return;
    }
    const auto count = static_cast<int>(strip.size());
    // A strip of n points holds n - 2 triangles: 6 points need 12 indices and 6 vertices. The
    // writes below must match the reserved counts exactly.
    list.PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may start a new vertex offset and restart this counter at
    // zero; an earlier value could then point at the wrong vertices.
    const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const glm::vec2 point : strip) {
        list.PrimWriteVtx(ImVec2(point.x, point.y), uv, colour);
    }
    // Neighbouring triangles of a strip wind in opposite directions, so drawing them all relies on
    // face culling being off.
    for (int i = 0; i + 2 < count; ++i) {
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 1));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 2));
    }
}

// Replaces the alpha instead of multiplying it; callers that want a fade multiply the old alpha in
// themselves.
Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

// Moves the vertices from `start` on: rotated about `pivot` by `degrees` (counter-clockwise on
// screen, as a positive z rotation turns a widget) and scaled by `scale`.
void TransformVertices(ImDrawList& list, int start, ImVec2 pivot, float degrees, float scale) {
    // The scale is folded into the sine and cosine, so one pass does both. At 90 degrees and scale
    // 1, a vertex 10 pixels right of the pivot ends 10 pixels above it.
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    // Runs to the end of the buffer, so it must be called before anything that should stay in
    // place is added.
    for (int i = start; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        const float dx = p.x - pivot.x;
        const float dy = p.y - pivot.y;
        // Screen y grows downwards, so counter-clockwise is (c, s; -s, c) here.
        p = ImVec2(pivot.x + c * dx + s * dy, pivot.y - s * dx + c * dy);
    }
}

// Vertices above the baseline move right and those below it move left: with an amount of 0.2, a
// point 10 pixels above the baseline shifts by 2.
void Shear(ImDrawList& list, int start, float baseline, float amount) {
    for (int i = start; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        p.x += (baseline - p.y) * amount;
    }
}

}  // namespace

// State of a single Draw call, living on its stack and passed down by reference. DrawObject
// changes `tint` while an object's own graphics are drawn and puts it back afterwards.
struct UiRenderer::Frame {
    ImDrawList* list = nullptr;
    const Canvas* canvas = nullptr;
    float height = 0.0f;
    float scale = 1.0f;
    double time = 0.0;
    const InputField* focused = nullptr;
    ImVec2 whiteUv{0.0f, 0.0f};
    // Tint of the button whose graphics are being drawn.
    Color tint = Color::White();

    // Screen points count y from the bottom while ImGui counts from the top: in a drawable 1920
    // high, y 100 becomes 1820.
    ImVec2 Point(glm::vec2 canvasPoint) const {
        const glm::vec2 p = canvas->CanvasToScreen(canvasPoint);
        return {p.x, height - p.y};
    }
    // Top-left and bottom-right corners on screen.
    void Corners(const Rect& rect, ImVec2& min, ImVec2& max) const {
        // The flip swaps the vertical edges, so the rectangle's largest y gives the smallest y on
        // screen.
        min = Point({rect.min.x, rect.max.y});
        max = Point({rect.max.x, rect.min.y});
    }
};

// Shutdown deletes textures, so an initialised renderer must be destroyed while its GL context is
// still current.
UiRenderer::~UiRenderer() {
    Shutdown();
}

namespace {

// A texture sampled with linear filtering and clamped edges, as the atlas and the sheet are drawn.
unsigned UploadTexture(GLint internalFormat, GLenum format, int width, int height, const void* pixels) {
    // The previous binding is put back at the end, so an upload in the middle of a frame does not
    // disturb the texture another user had bound. The unpack settings are not restored.
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // No mipmaps are made, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Rows are tightly packed. With the default alignment of 4, a one-byte-per-texel image 5 wide
    // would be read as if its rows were 8 bytes long, and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null `pixels` only allocates the storage, leaving its contents undefined; PackSheet relies
    // on this and fills the sheet afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    return texture;
}

}  // namespace

bool UiRenderer::Init(std::string& error) {
    // Lets Init run again on a live renderer: the old context and textures are released before new
    // ones are made.
    Shutdown();
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // With null names ImGui writes no settings or log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "creator-life";
    // Lists past 64K vertices keep 16-bit indices, each part counted from its own first vertex.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    if (!_drawing.Init(error)) {
        error = "the UI cannot draw: " + error;
        Shutdown();
        return false;
    }
    const std::filesystem::path folder = fontFolder.empty() ? UiFonts::DefaultFolder() : fontFolder;
    // The fonts go into the atlas owned by the new context, so this has to follow its creation and
    // come before the atlas is read out below.
    if (!_fonts.Load(*io.Fonts, folder, error)) {
        Shutdown();
        return false;
    }
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas if it is not built yet. The atlas keeps ownership of `coverage`, which is
    // why the upload must come before ClearTexData.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    // One byte a texel: the UI's shader reads the red channel as the glyphs' alpha.
    _glyphTexture = UploadTexture(GL_R8, GL_RED, width, height, coverage);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_glyphTexture)));
    // The glyphs are on the GPU now; their CPU copy is never read again.
    io.Fonts->ClearTexData();

    // Two indexes for packing on demand: family to its files, and picture key to its family.
    // PackSheet removes a family from both when it takes it up.
    for (const std::filesystem::path& file : UiSpriteSheet::Pictures(spriteFolder)) {
        const std::string family = UiSpriteSheet::Family(file);
        _unpackedFamilies[family].push_back(file);
        _familyOfPicture[UiSpriteSheet::Key(file).string()] = family;
    }
    _symbolGlyphs.Init(_fonts.symbols());
#ifdef __GLIBC__
    // Baking and packing freed megabytes in the middle of the heap; give those pages back.
    malloc_trim(0);
#endif
    return true;
}

void UiRenderer::Shutdown() {
    // A null context means nothing was set up or it is already torn down, so repeated calls do
    // nothing.
    if (_context == nullptr) {
        return;
    }
    ImGui::SetCurrentContext(_context);
    // Init creates its textures only after the drawing side has started, so when that failed there
    // is nothing on the GPU to delete here.
    if (_drawing.IsReady()) {
        // The cache goes first, as its shared entries name the sheet textures deleted further
        // down.
        _textures.Clear();
        _symbolGlyphs.Shutdown();
        for (unsigned* texture : {&_glyphTexture}) {
            if (*texture != 0) {
                glDeleteTextures(1, texture);
                *texture = 0;
            }
        }
        for (unsigned& texture : _sheetTextures) {
            glDeleteTextures(1, &texture);
        }
        _sheetTextures.clear();
        _unpackedFamilies.clear();
        _familyOfPicture.clear();
        ImGui::GetIO().Fonts->SetTexID(nullptr);
        _drawing.Shutdown();
    }
    // Destroys the font atlas along with the context, so every use of `Fonts` has to come before
    // this.
    ImGui::DestroyContext(_context);
    _context = nullptr;
}

void UiRenderer::Draw(World& world, glm::ivec2 drawableSize) {
    if (!_drawing.IsReady() || drawableSize.x <= 0 || drawableSize.y <= 0) {
        return;
    }
    ImGui::SetCurrentContext(_context);
    UiInput& input = world.Service<UiInput>();
    // Done before the canvases are read, so their scale factors match this frame's drawable after
    // a resize.
    if (input.screenSize() != glm::vec2(drawableSize)) {
        input.SetScreenSize(static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y));
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y));
    // ImGui demands a positive time step, and a frame's delta can be zero.
    io.DeltaTime = std::max(world.time().unscaledDeltaTime, 1e-4f);
    _symbolGlyphs.BeginFrame();
    ImGui::NewFrame();

    Frame frame;
    // This list needs no ImGui window. It is fetched after NewFrame, which empties it for the new
    // frame.
    frame.list = ImGui::GetBackgroundDrawList();
    frame.height = static_cast<float>(drawableSize.y);
    frame.time = world.time().unscaledTime;
    frame.focused = input.focused();
    // A solid white texel inside the glyph atlas: plain shapes sample it, so they can share a
    // texture, and often a draw call, with text.
    frame.whiteUv = io.Fonts->TexUvWhitePixel;
    // Later vertices paint over earlier ones, so the bottom-first order of the canvases is also
    // the order of overlap.
    for (Canvas* canvas : input.Canvases()) {
        frame.canvas = canvas;
        frame.scale = canvas->scaleFactor();
        DrawObject(canvas->gameObject(), *canvas, frame);
    }
    ImGui::Render();
    _drawing.Render(*ImGui::GetDrawData(), _glyphTexture);
}

void UiRenderer::DrawObject(GameObject& object, const Canvas& canvas, Frame& frame) {
    // Returning before the child loop hides the whole subtree, not just this object.
    if (!object.activeSelf()) {
        return;
    }
    const auto* layout = object.GetComponent<RectTransform>();
    const bool isCanvas = &object == &canvas.gameObject();
    // Everything this object and its descendants add lies from here to the end of the buffer,
    // which is what lets the transform below move them as one.
    const int start = frame.list->VtxBuffer.Size;
    const auto* button = object.GetComponent<Button>();
    // The canvas object only contributes its children: its own graphics are not drawn and its
    // rotation is not applied.
    if (layout != nullptr && !isCanvas) {
        const Color outerTint = frame.tint;
        // The tint covers only graphics on the button's own object. A child with a layout sets its
        // own, so a label without a Button is drawn untinted.
        frame.tint = button != nullptr ? button->TintColor() : Color::White();
        // Components draw in the order the object holds them, so an Image listed before a Text
        // lies beneath it.
        for (const auto& component : object.components()) {
            if (component->IsDestroyed() || !component->enabled()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                DrawImage(*image, *layout, frame);
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                DrawText(*text, *layout, frame);
            } else if (const auto* field = dynamic_cast<const InputField*>(component.get())) {
                DrawFieldText(*field, *layout, frame);
            } else if (const auto* joystick = dynamic_cast<const Joystick*>(component.get())) {
                DrawJoystick(*joystick, frame);
            } else if (const auto* shine = dynamic_cast<const ShineEffect*>(component.get())) {
                DrawShine(*shine, *layout, frame);
            }
        }
        frame.tint = outerTint;
    }
    for (Transform* child : object.transform().children()) {
        DrawObject(child->gameObject(), canvas, frame);
    }
    if (layout == nullptr || isCanvas) {
        return;
    }
    // Applied after the children, so inner turns happen first and outer ones add to them: a widget
    // at 10 degrees inside one at 20 ends at 30.
    const float degrees = object.transform().localEulerAngles().z;
    const bool pressed = button != nullptr && button->look() == ButtonLook::Pressed;
    if (degrees != 0.0f || pressed) {
        // Rotation turns the widget and its children about its pivot, as the layout ignores it.
        const ImVec2 pivot =
            pressed ? frame.Point(layout->WorldRect().center()) : frame.Point(layout->position());
        // A pressed button uses its centre for both the turn and the shrink, so it contracts
        // evenly: 200 pixels wide becomes 190.
        TransformVertices(*frame.list, start, pivot, degrees, pressed ? kPressedScale : 1.0f);
    }
}

// The first request for a picture of an unpacked family packs the whole family, so the cache
// lookup below can already find its place in the sheet. Other sprites go straight to the cache.
TextureCache::Texture UiRenderer::SpriteTexture(const Sprite& sprite, glm::vec2 drawnPixels) {
    if (!sprite.filePath.empty()) {
        if (auto family = _familyOfPicture.find(UiSpriteSheet::Key(sprite.filePath).string());
            family != _familyOfPicture.end()) {
            // The name is copied because PackSheet erases the very map entry it is stored in while
            // still working through the family.
            PackSheet(std::string(family->second));
        }
    }
    return _textures.Get(sprite, drawnPixels);
}

void UiRenderer::PackSheet(const std::string& family) {
    auto unpacked = _unpackedFamilies.find(family);
    if (unpacked == _unpackedFamilies.end()) {
        return;
    }
    // The list is moved out and the entry erased before any reading starts, so a family is packed
    // at most once per Init, even if its files turn out unreadable.
    const std::vector<std::filesystem::path> files = std::move(unpacked->second);
    _unpackedFamilies.erase(unpacked);
    for (const std::filesystem::path& file : files) {
        _familyOfPicture.erase(UiSpriteSheet::Key(file).string());
    }
    UiSpriteSheet sheet;
    sheet.Read(files);
    sheet.Place();
    unsigned texture = 0;
    // With nothing placed the size is zero; no texture is made and `texture` stays 0.
    if (const glm::ivec2 size = sheet.size(); size.x > 0 && size.y > 0) {
        // Written copy by copy: the whole sheet never stands in memory beside the texture.
        texture = UploadTexture(GL_RGBA8, GL_RGBA, size.x, size.y, nullptr);
        _sheetTextures.push_back(texture);
        GLint lastTexture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
        // UploadTexture has restored the earlier binding, so the sheet must be bound again before
        // its parts are written.
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        sheet.WriteCopies([](glm::ivec2 at, const ImagePixels& padded) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, padded.width, padded.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, padded.rgba.data());
        });
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    }
    for (const auto& [file, region] : sheet.regions()) {
        _textures.AddShared(file, texture, region);
    }
    for (const std::filesystem::path& file : sheet.unreadable()) {
        _textures.AddUnreadable(file);
    }
#ifdef __GLIBC__
    // Decoding and shrinking freed pages in the middle of the heap; give them back.
    malloc_trim(0);
#endif
}

void UiRenderer::DrawImage(const Image& image, const RectTransform& layout, Frame& frame) {
    const Rect rect = layout.WorldRect();
    const Color color = Multiply(image.DrawColor(), frame.tint);
    // Leaving here, before the sprite is looked up, also means an invisible image does not cause
    // its sheet to be packed.
    if (color.a <= 0.0f || rect.size().x <= 0.0f || rect.size().y <= 0.0f) {
        return;
    }
    ImDrawList& list = *frame.list;
    ImVec2 min;
    ImVec2 max;
    frame.Corners(rect, min, max);
    // The radius is fitted in canvas units and then scaled, since `min` and `max` are already in
    // pixels.
    const float radius = UiGeometry::FitCornerRadius(rect, image.cornerRadius) * frame.scale;
    const ImU32 packed = Pack(color);
    if (image.shadow > 0.0f) {
        // Three widening layers of faint black read as a soft shadow. The layers nest, so each is
        // drawn as the band between it and the next one in, darkened as the layers over it would
        // darken it; the innermost band stops at the panel, which covers the rest.
        const float offset = image.shadow * frame.scale;
        // Multiplied by the image's own alpha, so the shadow fades together with the panel.
        const float alpha = color.a * 0.09f;
        // Starts as the panel itself, in y-down pixels; adding `offset` to y therefore moves the
        // shadow down the screen.
        Rect inner{{min.x, min.y}, {max.x, max.y}};
        float innerRadius = radius;
        for (int i = 1; i <= 3; ++i) {
            // For a shadow of 10 at scale 1 the layers grow by 3.5, 7 and 10.5 pixels, all shifted
            // down by 10.
            const float grow = offset * 0.35f * static_cast<float>(i);
            const Rect layer{{min.x - grow, min.y - grow + offset}, {max.x + grow, max.y + grow + offset}};
            // Band i lies under 4 - i nested layers. With alpha 0.09 the bands get about 0.246,
            // 0.172 and 0.09 from the panel outwards.
            const float covered = 1.0f - std::pow(1.0f - alpha, static_cast<float>(4 - i));
            AddStrip(list,
                     UiGeometry::RingStrip(layer, radius + grow, inner, innerRadius, kShadowCornerPoints),
                     frame.whiteUv, Pack({0.0f, 0.0f, 0.0f, covered}));
            inner = layer;
            innerRadius = radius + grow;
        }
    }
    TextureCache::Texture texture;
    // Without a sprite, or when its texture id is 0, the image is drawn as a plain rounded
    // rectangle in its colour.
    if (const Sprite* sprite = image.sprite.Get()) {
        texture = SpriteTexture(*sprite, rect.size() * frame.scale);
    }
    const auto textureId = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture.id));
    const auto whole = [&] {
        if (texture.id != 0) {
            list.AddImageRounded(textureId, min, max, ImVec2(texture.uvMin.x, texture.uvMin.y),
                                 ImVec2(texture.uvMax.x, texture.uvMax.y), packed, radius);
        } else {
            list.AddRectFilled(min, max, packed, radius);
        }
    };
    // The fill amount counts only for image types other than Simple, and a full one needs no
    // clipping.
    if (image.imageType == ImageType::Simple || image.fillAmount() >= 1.0f) {
        whole();
        return;
    }
    if (image.fillAmount() <= 0.0f) {
        return;
    }
    if (image.fillMethod != FillMethod::Radial360) {
        // The full shape clipped to the filled part: rounded ends stay where they belong.
        ImVec2 clipMin;
        ImVec2 clipMax;
        frame.Corners(UiGeometry::FillRect(rect, image.fillMethod, image.fillAmount()), clipMin, clipMax);
        // The last argument intersects this with the clip already in force, so the fill cannot
        // spill outside it.
        list.PushClipRect(clipMin, clipMax, true);
        whole();
        list.PopClipRect();
        return;
    }
    const std::vector<glm::vec2> fan = UiGeometry::RadialFill(rect, image.fillAmount());
    // Too few points for a triangle, and the reserved index count would not be positive.
    if (fan.size() < 3) {
        return;
    }
    // Changing the texture can start a new draw command, so it comes before PrimReserve, whose
    // indices must all belong to one command.
    if (texture.id != 0) {
        list.PushTextureID(textureId);
    }
    const auto count = static_cast<int>(fan.size());
    list.PrimReserve((count - 2) * 3, count);
    const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const glm::vec2 point : fan) {
        ImVec2 uv = frame.whiteUv;
        if (texture.id != 0) {
            // `t` runs from 0 to 1 from the bottom-left, but the picture's v starts at the top,
            // hence 1 - t.y: a point on the top edge gets 0. Uv then maps it into the sprite's
            // region of its texture.
            const glm::vec2 t = (point - rect.min) / rect.size();
            const glm::vec2 mapped = texture.Uv({t.x, 1.0f - t.y});
            uv = ImVec2(mapped.x, mapped.y);
        }
        list.PrimWriteVtx(frame.Point(point), uv, packed);
    }
    // All triangles share the first point: 0-1-2, 0-2-3 and so on, so 6 points give the 4
    // triangles reserved above.
    for (int i = 1; i + 1 < count; ++i) {
        list.PrimWriteIdx(first);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i + 1));
    }
    if (texture.id != 0) {
        list.PopTextureID();
    }
}

void UiRenderer::DrawText(const Text& text, const RectTransform& layout, Frame& frame) {
    const Color color = Multiply(text.DrawColor(), frame.tint);
    // The label of the focused field is drawn even when empty, so that its caret shows.
    const bool caret = frame.focused != nullptr && frame.focused->textComponent.Get() == &text;
    if (color.a <= 0.0f || (text.text.empty() && !caret)) {
        return;
    }
    const Rect rect = layout.WorldRect();
    const float pixels = std::max(1.0f, text.fontSize * frame.scale);
    RichTextLayout::Settings settings;
    settings.fontSize = pixels;
    settings.lineHeight = pixels * kLineSpacing;
    // The layout works in pixels, measured downwards from the box's top-left corner, so the box is
    // scaled like the font.
    settings.boxSize = rect.size() * frame.scale;
    settings.alignment = text.alignment;
    settings.wrap = text.wrap;
    const TextLayout laid = RichTextLayout::Lay(
        text.text, settings,
        [this](std::string_view piece, bool bold, float size) { return _fonts.Measure(piece, bold, size); });
    ImVec2 topLeft;
    ImVec2 bottomRight;
    frame.Corners(rect, topLeft, bottomRight);
    // Glyphs fill `pixels` of each taller line; centre them in it.
    const float inset = (settings.lineHeight - pixels) * 0.5f;
    ImDrawList& list = *frame.list;
    const auto drawPieces = [&](glm::vec2 offset, const Color* forced) {
        for (const TextPiece& piece : laid.pieces) {
            // A piece with its own colour keeps its hue but takes on the text's alpha, so a fading
            // group fades it too: 0.5 in a text at 0.5 is drawn at 0.25.
            Color pieceColor = piece.hasColor ? WithAlpha(piece.color, piece.color.a * color.a) : color;
            if (forced != nullptr) {
                // The shadow replaces the hue but follows each piece's alpha: a piece at 0.5 casts
                // one at 0.175.
                pieceColor = WithAlpha(*forced, forced->a * pieceColor.a);
            }
            const ImVec2 at(topLeft.x + piece.position.x + offset.x,
                            topLeft.y + piece.position.y + inset + offset.y);
            // Taken before the piece is added, so only its own glyphs lean; the baseline for that
            // is placed at 0.8 of the glyph height.
            const int start = list.VtxBuffer.Size;
            AddText(list, piece.bold, pixels, at, Pack(pieceColor), piece.text);
            if (piece.italic) {
                Shear(list, start, at.y + pixels * 0.8f, kItalicShear);
            }
        }
    };
    if (text.shadow > 0.0f) {
        const Color shade{0.0f, 0.0f, 0.0f, 0.35f};
        drawPieces(glm::vec2(0.0f, text.shadow * frame.scale), &shade);
    }
    drawPieces(glm::vec2(0.0f), nullptr);
    // The caret shows for the first 0.53 of every second. The time is unscaled, so it keeps
    // blinking when game time is slowed or paused.
    if (caret && std::fmod(frame.time, 1.0) < 0.53) {
        const float width = std::max(2.0f, pixels * 0.07f);
        const ImVec2 at(topLeft.x + laid.caret.x + width, topLeft.y + laid.caret.y + inset);
        list.AddRectFilled(at, ImVec2(at.x + width, at.y + pixels), Pack(color), width * 0.5f);
    }
}

void UiRenderer::AddText(ImDrawList& list, bool bold, float pixels, ImVec2 at, ImU32 color,
                         std::string_view text) {
    ImFont* font = _fonts.Pick(bold, pixels);
    if (font == nullptr) {
        return;
    }
    // The font's ascent is scaled to the drawn size: an ascent of 24 at font size 32, drawn at 16,
    // puts the baseline 12 pixels below `at.y`.
    const float baseline = at.y + font->Ascent * pixels / font->FontSize;
    // Pen position shared by both callbacks; each one must advance it, or the next run would
    // overlap.
    float x = at.x;
    _fonts.SplitSymbols(
        text,
        [&](std::string_view run) {
            list.AddText(font, pixels, ImVec2(x, at.y), color, run.data(), run.data() + run.size());
            x += font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, run.data(), run.data() + run.size()).x;
        },
        [&](char32_t symbol) {
            const SymbolGlyphCache::Glyph glyph = _symbolGlyphs.Get(symbol, pixels);
            if (glyph.texture != 0) {
                const ImVec2 min(x + glyph.offset.x, baseline + glyph.offset.y);
                const ImVec2 max(min.x + glyph.size.x, min.y + glyph.size.y);
                list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(glyph.texture)), min, max,
                              ImVec2(glyph.uvMin.x, glyph.uvMin.y), ImVec2(glyph.uvMax.x, glyph.uvMax.y),
                              color);
            }
            // Advances even when the glyph has no texture, so a symbol that cannot be drawn leaves
            // a gap and the text after it stays in place.
            x += _fonts.symbols().Advance(symbol, pixels);
        });
}

void UiRenderer::DrawFieldText(const InputField& field, const RectTransform& layout, Frame& frame) {
    // A field with its own label draws through it; a bare one still shows what was typed.
    if (field.textComponent.Get() != nullptr) {
        return;
    }
    const Rect rect = layout.WorldRect();
    // The glyphs take half the field's height: a field 80 pixels high gets 40-pixel text, inset 16
    // from the left and 20 from the top.
    const float pixels = std::max(1.0f, rect.size().y * 0.5f * frame.scale);
    ImVec2 topLeft;
    ImVec2 bottomRight;
    frame.Corners(rect, topLeft, bottomRight);
    const Color color{0.15f, 0.15f, 0.2f, CanvasGroup::EffectiveAlpha(field.gameObject())};
    const ImVec2 at(topLeft.x + pixels * 0.4f, topLeft.y + (bottomRight.y - topLeft.y - pixels) * 0.5f);
    const float width = _fonts.Measure(field.text, false, pixels);
    AddText(*frame.list, false, pixels, at, Pack(color), field.text);
    if (&field == frame.focused && std::fmod(frame.time, 1.0) < 0.53) {
        const float caretWidth = std::max(2.0f, pixels * 0.07f);
        // The caret stands one caret width past the measured end of the text, so it does not touch
        // the last glyph.
        frame.list->AddRectFilled(ImVec2(at.x + width + caretWidth, at.y),
                                  ImVec2(at.x + width + 2.0f * caretWidth, at.y + pixels), Pack(color));
    }
}

// Placed by the joystick's own positions, not by the object's rectangle, and drawn only while it
// is held.
void UiRenderer::DrawJoystick(const Joystick& joystick, Frame& frame) {
    if (!joystick.IsHeld()) {
        return;
    }
    const Color color = joystick.DrawColor();
    ImDrawList& list = *frame.list;
    const ImVec2 base = frame.Point(joystick.basePosition());
    const ImVec2 handle = frame.Point(joystick.handlePosition());
    const float baseRadius = joystick.baseSize * 0.5f * frame.scale;
    const float handleRadius = joystick.handleSize * 0.5f * frame.scale;
    // Tells whether the picture was drawn; on false the callers below draw plain circles instead.
    const auto sprite = [&](const Ref<Sprite>& ref, ImVec2 centre, float radius, const Color& tint) {
        const Sprite* picture = ref.Get();
        const TextureCache::Texture texture =
            picture != nullptr ? SpriteTexture(*picture, glm::vec2(2.0f * radius)) : TextureCache::Texture{};
        if (texture.id == 0) {
            return false;
        }
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture.id)),
                      ImVec2(centre.x - radius, centre.y - radius),
                      ImVec2(centre.x + radius, centre.y + radius), ImVec2(texture.uvMin.x, texture.uvMin.y),
                      ImVec2(texture.uvMax.x, texture.uvMax.y), Pack(tint));
        return true;
    };
    if (!sprite(joystick.baseSprite, base, baseRadius, color)) {
        list.AddCircleFilled(base, baseRadius, Pack(WithAlpha(color, color.a * 0.22f)), 64);
        list.AddCircle(base, baseRadius, Pack(WithAlpha(color, color.a * 0.6f)), 64,
                       std::max(2.0f, 5.0f * frame.scale));
    }
    if (!sprite(joystick.handleSprite, handle, handleRadius, color)) {
        const float drop = 5.0f * frame.scale;
        // Screen y grows downwards, so adding `drop` puts this shadow below the handle, which is
        // drawn over it next.
        list.AddCircleFilled(ImVec2(handle.x, handle.y + drop), handleRadius,
                             Pack({0, 0, 0, color.a * 0.18f}), 48);
        list.AddCircleFilled(handle, handleRadius, Pack(WithAlpha(color, color.a * 0.95f)), 48);
        list.AddCircle(handle, handleRadius * 0.72f, Pack({0.0f, 0.0f, 0.0f, color.a * 0.08f}), 48,
                       std::max(1.5f, 3.0f * frame.scale));
    }
}

void UiRenderer::DrawShine(const ShineEffect& shine, const RectTransform& layout, Frame& frame) {
    if (!shine.IsSweeping()) {
        return;
    }
    const Rect rect = layout.WorldRect();
    const float alpha = shine.color.a * CanvasGroup::EffectiveAlpha(shine.gameObject());
    if (alpha <= 0.0f) {
        return;
    }
    const std::array<glm::vec2, 4> band =
        UiGeometry::ShineBand(rect, shine.progress(), shine.width, shine.slant);
    // Corners 0 and 1 are the band's bottom edge and 2 and 3 its top, going round, so corner 0
    // lies below corner 3.
    const glm::vec2 midBottom = (band[0] + band[1]) * 0.5f;
    const glm::vec2 midTop = (band[2] + band[3]) * 0.5f;
    // The edges keep the shine's hue and lose only alpha; fading towards another colour would
    // discolour the band.
    const ImU32 edge = Pack(WithAlpha(shine.color, 0.0f));
    const ImU32 centre = Pack(WithAlpha(shine.color, alpha));
    ImDrawList& list = *frame.list;
    ImVec2 clipMin;
    ImVec2 clipMax;
    frame.Corners(rect, clipMin, clipMax);
    // The slanted band can reach past the widget, so it is cut to the rectangle. The clip is set
    // before reserving because it can start a new draw command.
    list.PushClipRect(clipMin, clipMax, true);
    // Two quads, bright along the middle and fading to nothing at both edges.
    list.PrimReserve(12, 6);
    const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    // Bottom row first (0 to 2), then the top row (3 to 5), each as edge, centre, edge; the
    // corners of `quads` count on this order.
    const glm::vec2 points[6] = {band[0], midBottom, band[1], band[3], midTop, band[2]};
    const ImU32 colours[6] = {edge, centre, edge, edge, centre, edge};
    for (int i = 0; i < 6; ++i) {
        list.PrimWriteVtx(frame.Point(points[i]), frame.whiteUv, colours[i]);
    }
    const int quads[2][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}};
    for (const auto& q : quads) {
        // Each quad splits along its diagonal, the first into 0-1-4 and 0-4-3, which makes the 12
        // indices reserved for the two.
        for (const int i : {q[0], q[1], q[2], q[0], q[2], q[3]}) {
            list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
        }
    }
    list.PopClipRect();
}

}  // namespace engine
