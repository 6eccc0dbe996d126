#include <gtest/gtest.h>

#include <map>

#include <algorithm>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

#include <imgui.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "TestPictures.h"
#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRenderer.h"
#include "support/GlTestWindow.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// Draws every kind of widget into a real GL 3.3 context and reads pixels back. CTest runs it under
// xvfb-run; without a display it fails.
class UiRendererGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(window.Open("ui", 540, 960));
        std::string error;
        ASSERT_TRUE(renderer.Init(error)) << error;
    }
    void TearDown() override {
        renderer.Shutdown();
        window.Close();
    }
    // RGBA at (x, y) pixels from the bottom-left.
    std::array<int, 4> PixelAt(int x, int y) {
        unsigned char rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    void Clear() {
        glViewport(0, 0, 540, 960);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    GlTestWindow window;
    UiRenderer renderer;
};

TEST_F(UiRendererGl, DrawsPanelsWhereTheirAnchorsPutThemInHierarchyOrder) {
    UiWorld ui;
    Image* cover = nullptr;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        // Lower-left quarter in red, a blue rounded square on top of its centre.
        Image& red = *MakePanel(w, "Red", canvas, {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                          .GetComponent<Image>();
        red.color = {1, 0, 0, 1};
        red.shadow = 8.0f;
        cover = MakePanel(w, "Blue", red.gameObject(),
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}})
                    .GetComponent<Image>();
        cover->color = {0, 0, 1, 1};
        cover->cornerRadius = 40.0f;
        // Upper half: a half-filled radial bar, a title, a focused field, a shining button, the stick.
        Image& ring =
            *MakePanel(w, "Ring", canvas, {{0.5f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {300, 300}})
                 .GetComponent<Image>();
        ring.imageType = ImageType::Filled;
        ring.fillMethod = FillMethod::Radial360;
        ring.SetFillAmount(0.5f);
        ring.color = {0, 1, 0, 1};
        GameObject& title = w.CreateObject("Title", &canvas.transform());
        Layout(title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 120}});
        Text& label = *title.AddComponent<Text>();
        label.text = "Creator <b>Life</b> <i><color=#FFD700>shines</color></i>";
        label.fontSize = 72;
        label.shadow = 4;
        GameObject& name =
            MakePanel(w, "Name", canvas, {{0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {600, 110}});
        InputField& field = *name.AddComponent<InputField>();
        field.text = "Alex";
        name.AddComponent<ShineEffect>()->Play();
        Button& play =
            MakeButton(w, "Play", canvas, {{0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
        play.gameObject().transform().SetLocalEulerAngles({0, 0, 10});
        GameObject& area = w.CreateObject("Stick", &canvas.transform());
        Layout(area, {{0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        area.AddComponent<Joystick>();
    });
    ui.world.Step(0.1f);
    std::string error;
    ASSERT_TRUE(UiInput::TypeIntoByPath(ui.world, "Canvas/Name", "!", error)) << error;
    ui.world.Service<UiInput>().PointerDown({800, 200});
    ui.world.Service<UiInput>().PointerMove({850, 260});
    ui.world.Step(0.3f);

    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The screen is half the reference size, so the red quarter is 270 x 480 pixels.
    EXPECT_EQ(PixelAt(30, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(135, 240), (std::array<int, 4>{0, 0, 255, 255}));
    // The blue square's rounded corner lets the red through.
    EXPECT_EQ(PixelAt(86, 196)[0], 255);
    // Half a radial fill: the right side of the ring is green, the left side is not.
    EXPECT_EQ(PixelAt(300, 720)[1], 255);
    EXPECT_EQ(PixelAt(240, 720)[1], 0);
    // Outside every widget stays clear.
    EXPECT_EQ(PixelAt(520, 500), (std::array<int, 4>{0, 0, 0, 255}));

    // Group opacity and hiding reach the drawing.
    cover->gameObject().SetActive(false);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    EXPECT_EQ(PixelAt(135, 240), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(UiRendererGl, PackedSpritesDrawTheirPicturesFromTheSpriteSheet) {
    TempFolder folder;
    // Larger than the atlas keeps, so it is drawn from a shrunk copy.
    ASSERT_TRUE(TestPictures::Save(TestPictures::Quadrants(300, 300), folder.path() / "quads.png"));
    renderer.spriteFolder = folder.path();
    std::string error;
    ASSERT_TRUE(renderer.Init(error)) << error;
    // The glyphs' CPU copy is gone once it is on the GPU, and was never widened to four bytes.
    EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr);
    EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsRGBA32, nullptr);
    Sprite quads;
    quads.filePath = (folder.path() / "quads.png").string();

    UiWorld ui;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        // Three 200 x 200 pixel squares: whole, radially half filled, half filled from the left;
        // and a 40 pixel icon, drawn from a smaller copy.
        const auto square = [&](const char* name, glm::vec2 anchor, float size = 400) -> Image& {
            Image& image = *MakePanel(w, name, canvas, {anchor, anchor, {0.5f, 0.5f}, {0, 0}, {size, size}})
                                .GetComponent<Image>();
            image.sprite = &quads;
            return image;
        };
        square("Whole", {0.25f, 0.75f});
        Image& ring = square("Ring", {0.75f, 0.75f});
        ring.imageType = ImageType::Filled;
        ring.fillMethod = FillMethod::Radial360;
        ring.SetFillAmount(0.5f);
        Image& bar = square("Bar", {0.5f, 0.25f});
        bar.imageType = ImageType::Filled;
        bar.fillMethod = FillMethod::Horizontal;
        bar.SetFillAmount(0.5f);
        square("Icon", {0.15f, 0.25f}, 80);
        GameObject& title = w.CreateObject("Title", &canvas.transform());
        Layout(title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 120}});
        title.AddComponent<Text>()->text = "Creator Life";
    });
    ui.world.Step(0.1f);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    using Rgba = std::array<int, 4>;
    const Rgba red{255, 0, 0, 255};
    const Rgba green{0, 255, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    const Rgba yellow{255, 255, 0, 255};
    const Rgba clear{0, 0, 0, 255};
    const struct {
        int x;
        int y;
        Rgba colour;
    } samples[] = {
        // The whole square (35..235 x 620..820): its quadrants, the right way up, and its
        // corners, which show no neighbour of the atlas.
        {85, 770, red},
        {185, 770, green},
        {85, 670, blue},
        {185, 670, yellow},
        {36, 819, red},
        {234, 819, green},
        {36, 621, blue},
        {234, 621, yellow},
        // The ring, clockwise from the top: the right half shows the picture's right half.
        {455, 770, green},
        {455, 670, yellow},
        {355, 770, clear},
        {355, 670, clear},
        {499, 721, green},
        {499, 717, yellow},
        // The bar, filled from the left.
        {220, 290, red},
        {220, 190, blue},
        {172, 338, red},
        {320, 290, clear},
        // The icon (61..101 x 220..260).
        {71, 250, red},
        {91, 250, green},
        {71, 230, blue},
        {91, 230, yellow},
        {58, 240, clear},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(PixelAt(s.x, s.y), s.colour) << s.x << ", " << s.y;
    }
    // Panels and texts sample the glyph atlas, every sprite the one sheet: two textures in all.
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    std::set<ImTextureID> textures;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        for (const ImDrawCmd& command : data->CmdLists[l]->CmdBuffer) {
            textures.insert(command.TextureId);
        }
    }
    EXPECT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures.count(ImGui::GetIO().Fonts->TexID), 1u);
}

TEST_F(UiRendererGl, EachFamilyOfPicturesIsPackedIntoASheetOfItsOwnWhenFirstDrawn) {
    TempFolder folder;
    for (const char* name : {"video_one", "video_two", "edit_one", "coin"}) {
        ASSERT_TRUE(TestPictures::Save(TestPictures::Quadrants(64, 64),
                                       folder.path() / (std::string(name) + ".png")));
    }
    renderer.spriteFolder = folder.path();
    std::string error;
    ASSERT_TRUE(renderer.Init(error)) << error;
    EXPECT_EQ(renderer.PackedSheetCount(), 0u) << "nothing packed before it is drawn";
    std::map<std::string, Sprite> sprites;
    for (const char* name : {"video_one", "video_two", "edit_one", "coin"}) {
        sprites[name].filePath = (folder.path() / (std::string(name) + ".png")).string();
    }
    UiWorld ui;
    std::map<std::string, Image*> images;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        float x = 0.2f;
        for (auto& [name, sprite] : sprites) {
            images[name] =
                MakePanel(w, name.c_str(), canvas, {{x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}})
                    .GetComponent<Image>();
            images[name]->sprite = &sprite;
            images[name]->gameObject().SetActive(false);
            x += 0.2f;
        }
    });
    const auto drawWith = [&](std::initializer_list<const char*> shown) {
        for (auto& [name, image] : images) {
            image->gameObject().SetActive(std::find_if(shown.begin(), shown.end(), [&](const char* s) {
                                              return name == s;
                                          }) != shown.end());
        }
        ui.world.Step(0.1f);
        Clear();
        renderer.Draw(ui.world, {540, 960});
        std::set<ImTextureID> textures;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            for (const ImDrawCmd& command : data->CmdLists[l]->CmdBuffer) {
                textures.insert(command.TextureId);
            }
        }
        textures.erase(ImGui::GetIO().Fonts->TexID);
        return textures.size();
    };
    EXPECT_EQ(drawWith({"video_one", "video_two"}), 1u) << "one family, one sheet";
    EXPECT_EQ(renderer.PackedSheetCount(), 1u);
    EXPECT_EQ(drawWith({"video_one", "edit_one", "coin"}), 3u);
    EXPECT_EQ(renderer.PackedSheetCount(), 3u) << "the edit family and the one-word pictures";
    EXPECT_EQ(drawWith({"video_two"}), 1u);
    EXPECT_EQ(renderer.PackedSheetCount(), 3u) << "each packed once";
}

TEST_F(UiRendererGl, GlyphsAreOneByteCoverageDrawnInTheTextsColour) {
    // One channel of eight bits on the GPU, a quarter of what a colour texture would take.
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glBindTexture(GL_TEXTURE_2D,
                  static_cast<GLuint>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID)));
    GLint format = 0;
    GLint redBits = 0;
    GLint alphaBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &redBits);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    EXPECT_EQ(format, GL_R8);
    EXPECT_EQ(redBits, 8);
    EXPECT_EQ(alphaBits, 0);

    // Yellow text on a blue panel: each pixel is blue and yellow mixed by the glyph's coverage.
    UiWorld ui;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        Image& panel = *MakePanel(w, "Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                            .GetComponent<Image>();
        panel.color = {0, 0, 1, 1};
        GameObject& title = w.CreateObject("Title", &canvas.transform());
        Layout(title, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200}});
        Text& label = *title.AddComponent<Text>();
        label.text = "Zoé wins €5!";
        label.fontSize = 110;
        label.color = {1, 1, 0, 1};
    });
    ui.world.Step(0.1f);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The label's 500 x 100 pixels.
    std::vector<unsigned char> rgba(500 * 100 * 4);
    glReadPixels(20, 430, 500, 100, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int full = 0;
    int partial = 0;
    int mixedWrongly = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int r = rgba[i];
        const int g = rgba[i + 1];
        const int b = rgba[i + 2];
        mixedWrongly += std::abs(r - g) > 1 || std::abs(r + b - 255) > 2;
        full += r == 255;
        partial += r > 0 && r < 255;
    }
    EXPECT_EQ(mixedWrongly, 0);
    // Solid strokes with smooth edges, and the blue showing between and inside the letters.
    EXPECT_GT(full, 1000);
    EXPECT_GT(partial, 500);
    EXPECT_LT(full + partial, 500 * 100 / 2);
}

TEST_F(UiRendererGl, DrawsEveryWidgetOfAListPastSixtyFourThousandVertices) {
    // A grid of shadowed rounded panels: more vertices than 16-bit indices reach from one start.
    constexpr int kColumns = 20;
    constexpr int kRows = 20;
    UiWorld ui;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const glm::vec2 anchor{(static_cast<float>(column) + 0.5f) / kColumns,
                                       (static_cast<float>(row) + 0.5f) / kRows};
                Image& panel =
                    *MakePanel(w, "Panel", canvas, {anchor, anchor, {0.5f, 0.5f}, {0, 0}, {40, 70}})
                         .GetComponent<Image>();
                panel.color = (row + column) % 2 == 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
                panel.cornerRadius = 12.0f;
                panel.shadow = 4.0f;
            }
        }
    });
    ui.world.Step(0.1f);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    ASSERT_GT(data->TotalVtxCount, 1 << 16);
    bool split = false;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        for (const ImDrawCmd& command : data->CmdLists[l]->CmdBuffer) {
            split = split || command.VtxOffset > 0;
        }
    }
    ASSERT_TRUE(split) << "the list was never cut, so this does not test the cut";
    // Each panel's centre, in the screen's 540 x 960 pixels.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int x = (2 * column + 1) * 540 / (2 * kColumns);
            const int y = (2 * row + 1) * 960 / (2 * kRows);
            const std::array<int, 4> expected = (row + column) % 2 == 0 ? std::array<int, 4>{255, 0, 0, 255}
                                                                        : std::array<int, 4>{0, 255, 0, 255};
            EXPECT_EQ(PixelAt(x, y), expected) << "panel " << column << ", " << row;
        }
    }
}

TEST_F(UiRendererGl, LeavesTheGlStateItChangesAsItFoundIt) {
    UiWorld ui;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        MakePanel(w, "Panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
        GameObject& title = w.CreateObject("Title", &canvas.transform());
        Layout(title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 120}});
        title.AddComponent<Text>()->text = "Creator Life";
    });
    ui.world.Step(0.1f);
    // The 3D renderer's state at the end of its frame, give or take.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ZERO);
    glViewport(10, 20, 300, 400);
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const struct {
        GLenum capability;
        GLboolean on;
    } capabilities[] = {
        {GL_DEPTH_TEST, GL_TRUE}, {GL_CULL_FACE, GL_TRUE}, {GL_BLEND, GL_FALSE}, {GL_SCISSOR_TEST, GL_FALSE}};
    for (const auto& c : capabilities) {
        EXPECT_EQ(glIsEnabled(c.capability), c.on) << std::hex << c.capability;
    }
    const struct {
        GLenum name;
        GLint value;
    } values[] = {
        {GL_VERTEX_ARRAY_BINDING, static_cast<GLint>(vertexArray)},
        {GL_CURRENT_PROGRAM, 0},
        {GL_TEXTURE_BINDING_2D, 0},
        {GL_BLEND_SRC_RGB, GL_ONE},
        {GL_BLEND_DST_RGB, GL_ZERO},
        {GL_BLEND_DST_ALPHA, GL_ZERO},
    };
    for (const auto& v : values) {
        GLint value = -1;
        glGetIntegerv(v.name, &value);
        EXPECT_EQ(value, v.value) << std::hex << v.name;
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ((std::array<GLint, 4>{viewport[0], viewport[1], viewport[2], viewport[3]}),
              (std::array<GLint, 4>{10, 20, 300, 400}));
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertexArray);
}

TEST_F(UiRendererGl, EmojiDrawFromTheSymbolFontNotAsQuestionMarks) {
    // A drawing test never passes by skipping: scripts/setup-deps installs the font.
    ASSERT_TRUE(renderer.HasSymbolFont())
        << "no symbol font installed (scripts/setup-deps installs fonts-symbola)";
    UiWorld ui;
    ui.world.BuildScene("T", [&](World& w) {
        GameObject& canvas = MakeCanvas(w, "Canvas");
        const auto label = [&](const char* name, const char* value, float anchorX) {
            GameObject& object = w.CreateObject(name, &canvas.transform());
            Layout(object, {{anchorX, 0.5f}, {anchorX, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
            Text& text = *object.AddComponent<Text>();
            text.text = value;
            text.fontSize = 120;
        };
        label("Emoji", "🎬", 0.25f);
        label("Fallback", "?", 0.75f);
    });
    ui.world.Step(0.1f);
    Clear();
    renderer.Draw(ui.world, {540, 960});
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Lit pixels in the 150 x 100 box each label is drawn in (half the reference size).
    const auto inked = [&](int left) {
        std::vector<unsigned char> rgba(150 * 100 * 4);
        glReadPixels(left, 430, 150, 100, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int count = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            count += rgba[i] > 128;
        }
        return count;
    };
    const int emoji = inked(60);
    const int fallback = inked(330);
    EXPECT_GT(fallback, 100) << "the question mark is drawn";
    // The clapperboard is a filled shape far bigger than a question mark's strokes.
    EXPECT_GT(emoji, 2 * fallback);
}

}  // namespace
}  // namespace engine::test
