/*
 * Checks how a folder of pictures becomes one atlas and how the texture cache draws from it. Read
 * collects the pictures, Pack shrinks large ones, adds halved copies and places them all with
 * padding, and the resulting regions tell where each copy lies in texture coordinates. The cache
 * is then handed those regions, or the names of unreadable files, and must answer from them. The
 * checks work on pixels in memory, so the order is Read, Pack, look at the pixels, and only then
 * ReleasePixels.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "TestPictures.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiSpriteSheet.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// Four bytes are appended per pixel, so the buffer holds width * height * 4 bytes; a zero width or
// height gives an empty one.
ImagePixels Filled(int width, int height, glm::u8vec4 colour) {
    ImagePixels picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i) {
        picture.rgba.insert(picture.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return picture;
}

// Rows follow each other without gaps, four bytes per pixel. In a picture 192 wide, pixel (95, 63)
// starts at (63 * 192 + 95) * 4 = 48764. Callers must keep x and y inside the picture.
glm::u8vec4 PixelOf(const ImagePixels& picture, int x, int y) {
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

// The longer side comes down to the limit and the other follows by the same factor, but no side
// drops below one pixel. 400 x 100 is scaled by 192 / 400 = 0.48, giving 48 for the short side;
// 1000 x 2 would give 2 * 0.192 = 0.384, which is held at 1. A side of exactly 192 is left alone.
TEST(UiSpriteSheet, ShrinksOnlyPicturesLargerThanTheLimitKeepingTheirShape) {
    const struct {
        glm::ivec2 from;
        glm::ivec2 to;
    } cases[] = {{{256, 256}, {192, 192}}, {{400, 100}, {192, 48}}, {{100, 400}, {48, 192}},
                 {{128, 128}, {128, 128}}, {{192, 50}, {192, 50}},  {{193, 1}, {192, 1}},
                 {{1000, 2}, {192, 1}}};
    for (const auto& c : cases) {
        const ImagePixels shrunk = UiSpriteSheet::Shrink(Filled(c.from.x, c.from.y, {10, 200, 30, 128}), 192);
        EXPECT_EQ(glm::ivec2(shrunk.width, shrunk.height), c.to) << c.from.x << " x " << c.from.y;
        // Fatal, because the loop below indexes into this buffer.
        ASSERT_EQ(shrunk.rgba.size(), static_cast<size_t>(c.to.x * c.to.y * 4));
        // Area weights add up to one: a flat colour stays exactly that colour everywhere.
        for (int y = 0; y < shrunk.height; ++y) {
            for (int x = 0; x < shrunk.width; ++x) {
                ASSERT_EQ(PixelOf(shrunk, x, y), glm::u8vec4(10, 200, 30, 128)) << x << ", " << y;
            }
        }
    }
}

TEST(UiSpriteSheet, ShrinkingAveragesWhatEachPixelCovers) {
    // Three pixels into two: each output pixel covers one and a half inputs.
    ImagePixels row = Filled(3, 1, {0, 0, 0, 255});
    // Bytes 4 and 8 are the red channels of the second and third pixels, so red runs 0, 90, 180
    // along the row.
    row.rgba[4] = 90;
    row.rgba[8] = 180;
    const ImagePixels two = UiSpriteSheet::Shrink(row, 2);
    ASSERT_EQ(two.width, 2);
    EXPECT_EQ(two.rgba[0], 30);   // (0 + 90 / 2) / 1.5
    EXPECT_EQ(two.rgba[4], 150);  // (90 / 2 + 180) / 1.5

    // A halved picture keeps its quadrants sharp, top row first.
    const ImagePixels half = UiSpriteSheet::Shrink(TestPictures::Quadrants(384, 256), 192);
    ASSERT_EQ(glm::ivec2(half.width, half.height), glm::ivec2(192, 128));
    // The quadrants meet at x = 192, y = 128 in the source, which becomes x = 96, y = 64 after
    // halving. Each output pixel covers a 2 x 2 block that lies wholly on one side of that border,
    // so the pixels on both sides of it must be unmixed.
    EXPECT_EQ(PixelOf(half, 95, 63), TestPictures::kRed);
    EXPECT_EQ(PixelOf(half, 96, 63), TestPictures::kGreen);
    EXPECT_EQ(PixelOf(half, 95, 64), TestPictures::kBlue);
    EXPECT_EQ(PixelOf(half, 191, 127), TestPictures::kYellow);
}

// A folder with two readable pictures, one file that is a picture by extension only, and one that
// is no picture at all. Tests call Build first; until then the pixel pointer is null and the atlas
// size is zero.
class PackedSpriteSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is added before anything is read, so errors logged by Read and Pack are
        // captured.
        Log::AddSink(capture);
        ASSERT_TRUE(TestPictures::Save(TestPictures::Quadrants(300, 200), folder.path() / "quads.png"));
        ASSERT_TRUE(TestPictures::Save(Filled(20, 10, TestPictures::kBlue), folder.path() / "small.png"));
        folder.Write("broken.png", "not a picture");
        folder.Write("notes.txt", "not a sprite either");
    }
    void TearDown() override { Log::RemoveSink(capture); }

    void Build() {
        sheet.Read(folder.path());
        sheet.Pack();
        // This points into the sheet's own buffer and is good only until the sheet packs again or
        // releases its pixels.
        pixels = sheet.pixels().rgba.data();
        width = sheet.pixels().width;
        height = sheet.pixels().height;
        ASSERT_NE(pixels, nullptr);
    }
    // The atlas texel holding texture coordinate `uv` moved by `offset` texels.
    glm::u8vec4 Texel(glm::vec2 uv, glm::ivec2 offset) const {
        // Adding a half before truncating rounds to the nearest texel edge. A coordinate that
        // comes back as 191.9999 would otherwise land on texel 191 instead of 192.
        const int x = static_cast<int>(uv.x * static_cast<float>(width) + 0.5f) + offset.x;
        const int y = static_cast<int>(uv.y * static_cast<float>(height) + 0.5f) + offset.y;
        const unsigned char* p =
            pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    TempFolder folder;
    std::shared_ptr<CaptureLogSink> capture = std::make_shared<CaptureLogSink>();
    UiSpriteSheet sheet;
    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
};

TEST_F(PackedSpriteSheet, PacksEachCopyWithItsCornersWhereItsTextureCoordinatesSay) {
    Build();
    ASSERT_EQ(sheet.regions().size(), 2u);
    // Found however the file's path is spelled.
    const auto quads = sheet.regions().find(UiSpriteSheet::Key(folder.path() / "." / "quads.png"));
    ASSERT_NE(quads, sheet.regions().end());
    const UiSpriteSheet::Region& region = quads->second;
    // The region keeps the picture's original size even though its largest copy is smaller.
    EXPECT_EQ(region.size, glm::ivec2(300, 200));
    // Larger than the limit, so shrunk to 192 x 128 texels, then halved down to the smallest side.
    const glm::ivec2 sizes[] = {{192, 128}, {96, 64}, {48, 32}, {24, 16}};
    ASSERT_EQ(region.levels.size(), std::size(sizes));
    const UiSpriteSheet::Region& small = sheet.regions().at(UiSpriteSheet::Key(folder.path() / "small.png"));
    EXPECT_EQ(small.size, glm::ivec2(20, 10));
    // A picture this small gets one copy at its own size and no halved ones.
    ASSERT_EQ(small.levels.size(), 1u);
    EXPECT_EQ(small.levels[0].texels, glm::ivec2(20, 10));

    const int pad = UiSpriteSheet::kPadding;
    const glm::vec2 padUv = glm::vec2(pad) / glm::vec2(width, height);
    // Adding the small picture's copy lets the overlap check below compare across pictures as well
    // as between copies of the same one.
    std::vector<UiSpriteSheet::Level> all = region.levels;
    all.push_back(small.levels[0]);
    for (size_t i = 0; i < region.levels.size(); ++i) {
        SCOPED_TRACE(i);
        const UiSpriteSheet::Level& level = region.levels[i];
        EXPECT_EQ(level.texels, sizes[i]);
        const glm::vec2 texels = (level.uvMax - level.uvMin) * glm::vec2(width, height);
        EXPECT_NEAR(texels.x, static_cast<float>(sizes[i].x), 1e-2f);
        EXPECT_NEAR(texels.y, static_cast<float>(sizes[i].y), 1e-2f);
        // Each corner texel is its quadrant's colour, and so is the padding beyond it.
        const glm::vec2 topRight(level.uvMax.x, level.uvMin.y);
        const glm::vec2 bottomLeft(level.uvMin.x, level.uvMax.y);
        // For each corner, inside steps from the copy's edge to its corner texel: uvMax lies one
        // past the last texel, hence -1, while uvMin is already on the first. Outward gives the
        // direction away from the copy, so moving pad texels that way reaches the outermost
        // padding texel.
        const struct {
            glm::vec2 uv;
            glm::ivec2 inside;
            glm::ivec2 outward;
            glm::u8vec4 colour;
        } corners[] = {{level.uvMin, {0, 0}, {-1, -1}, TestPictures::kRed},
                       {topRight, {-1, 0}, {1, -1}, TestPictures::kGreen},
                       {bottomLeft, {0, -1}, {-1, 1}, TestPictures::kBlue},
                       {level.uvMax, {-1, -1}, {1, 1}, TestPictures::kYellow}};
        for (const auto& corner : corners) {
            EXPECT_EQ(Texel(corner.uv, corner.inside), corner.colour);
            EXPECT_EQ(Texel(corner.uv, corner.inside + corner.outward * pad), corner.colour);
        }
        // No two copies, padding included, overlap, and none leaves the texture.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(level.uvMin - padUv, glm::vec2(0.0f))));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(level.uvMax + padUv, glm::vec2(1.0f))));
        for (const UiSpriteSheet::Level& other : all) {
            // A copy with the same top-left corner is this copy itself, which would always
            // overlap.
            if (other.uvMin == level.uvMin) {
                continue;
            }
            const float e = 1e-6f;
            // Two padded rectangles are apart if one ends before the other begins on at least one
            // axis, so one true term is enough. The tolerance e lets neighbours touch despite
            // rounding.
            EXPECT_TRUE(other.uvMin.x - padUv.x >= level.uvMax.x + padUv.x - e ||
                        other.uvMax.x + padUv.x <= level.uvMin.x - padUv.x + e ||
                        other.uvMin.y - padUv.y >= level.uvMax.y + padUv.y - e ||
                        other.uvMax.y + padUv.y <= level.uvMin.y - padUv.y + e);
        }
    }
    EXPECT_EQ(Texel((small.levels[0].uvMin + small.levels[0].uvMax) * 0.5f, {0, 0}), TestPictures::kBlue);
    // Uploaded, the sheet's pixels can go.
    sheet.ReleasePixels();
    EXPECT_TRUE(sheet.pixels().rgba.empty());
}

TEST_F(PackedSpriteSheet, AnUnreadablePictureIsReportedOnceByNameAndLeftOut) {
    Build();
    const auto errors = capture->Texts(LogLevel::Error);
    // The one error is for broken.png; the text file is passed over without a report.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos) << errors[0];
    ASSERT_EQ(sheet.unreadable().size(), 1u);
    EXPECT_EQ(sheet.unreadable()[0], UiSpriteSheet::Key(folder.path() / "broken.png"));

    // Handed to the texture cache, the sheet's answers need no GL and report nothing again.
    TextureCache cache;
    cache.AddUnreadable(sheet.unreadable()[0]);
    Sprite broken;
    broken.filePath = (folder.path() / "broken.png").string();
    // An id of 0 means no texture. Asking twice shows that the repeat stays silent too.
    EXPECT_EQ(cache.Get(broken).id, 0u);
    EXPECT_EQ(cache.Get(broken).id, 0u);
    EXPECT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
}

TEST_F(PackedSpriteSheet, TheCacheDrawsFromTheSmallestCopyAtLeastAsLargeAsTheScreenArea) {
    Build();
    const UiSpriteSheet::Region& region = sheet.regions().at(UiSpriteSheet::Key(folder.path() / "quads.png"));
    TextureCache cache;
    // The id 7 is made up; the cache only has to hand it back. The sprite below spells the path
    // with an extra dot, so both spellings must lead to the same entry.
    cache.AddShared(folder.path() / "quads.png", 7, region);
    Sprite quads;
    quads.filePath = (folder.path() / "." / "quads.png").string();
    // Copies are 192 x 128, 96 x 64, 48 x 32 and 24 x 16.
    const struct {
        glm::vec2 drawn;
        size_t level;
    } cases[] = {{{0, 0}, 0},   {{400, 300}, 0}, {{100, 60}, 0}, {{96, 64}, 1},
                 {{90, 70}, 0}, {{30, 20}, 2},   {{10, 5}, 3},   {{-5, 20}, 0}};
    for (const auto& c : cases) {
        const TextureCache::Texture texture = cache.Get(quads, c.drawn);
        EXPECT_EQ(texture.id, 7u);
        EXPECT_EQ(texture.size, glm::ivec2(300, 200));
        // Picture coordinates 0 to 1 are mapped onto the chosen copy's part of the atlas, so the
        // two corners reveal which copy was picked.
        EXPECT_EQ(texture.Uv({0.0f, 0.0f}), region.levels[c.level].uvMin) << c.drawn.x << " x " << c.drawn.y;
        EXPECT_EQ(texture.Uv({1.0f, 1.0f}), region.levels[c.level].uvMax) << c.drawn.x << " x " << c.drawn.y;
    }
}

// A folder that does not exist counts as empty rather than unreadable, and packing nothing is
// allowed and leaves no pixels.
TEST(UiSpriteSheetFolder, AMissingFolderHoldsNoSprites) {
    UiSpriteSheet sheet;
    sheet.Read("/nonexistent/creator-life/sprites");
    EXPECT_TRUE(sheet.regions().empty());
    EXPECT_TRUE(sheet.unreadable().empty());
    sheet.Pack();
    EXPECT_TRUE(sheet.pixels().rgba.empty());
}

}  // namespace
}  // namespace engine::test
