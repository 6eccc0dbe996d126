/*
 * Turns picture files into one sheet of pixels in three stages: Read loads each file and builds
 * its chain of smaller copies, Place gives every copy a rectangle and records its texture
 * coordinates, and WriteCopies hands out the padded pixels and frees them. Pack runs the last two
 * stages, with Compose as the receiver that fills the CPU sheet. The entries carry the pixels from
 * one stage to the next and are gone after writing, while the regions and the size stay for
 * lookups. Place has to follow Read and come before WriteCopies, since a copy's position is -1
 * until then.
 */
#include "engine/ui/UiSpriteSheet.h"

#include <functional>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Averages `from` samples of each of `lines` lines down to `to` samples, each output sample weighing
// the inputs by how much of them it covers. Sample k of line l is at l * line + k * step, 4 channels.
void ShrinkAxis(const std::vector<float>& in, size_t inLine, size_t inStep, std::vector<float>& out,
                size_t outLine, size_t outStep, int lines, int from, int to) {
    // Input samples per output sample. Going from 3 to 2 gives 1.5, so output 0 covers inputs 0 to
    // 1.5 with weights 0.667 and 0.333, and output 1 covers 1.5 to 3 with weights 0.333 and 0.667.
    const double scale = static_cast<double>(from) / static_cast<double>(to);
    // The weights are the same on every line: worked out once, already divided by the span.
    struct Tap {
        int first = 0;
        std::vector<float> weights;
    };
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * scale;
        const double end = (i + 1) * scale;
        Tap& tap = taps[static_cast<size_t>(i)];
        tap.first = static_cast<int>(start);
        // The cap at `from` matters when rounding leaves `end` a hair above the last input: the
        // ceiling would then add a sample past the end of the line.
        const int last = std::min(from, static_cast<int>(std::ceil(end)));
        for (int k = tap.first; k < last; ++k) {
            // The overlap of input k, which spans k to k + 1, with the output's span. Dividing by
            // the span makes the weights add up to 1, so a flat colour keeps its value.
            tap.weights.push_back(
                static_cast<float>((std::min(end, k + 1.0) - std::max(start, k + 0.0)) / scale));
        }
    }
    for (int l = 0; l < lines; ++l) {
        const float* line = in.data() + static_cast<size_t>(l) * inLine * 4;
        for (int i = 0; i < to; ++i) {
            const Tap& tap = taps[static_cast<size_t>(i)];
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            // Both strides are counted in pixels and multiplied by 4 for the channels, which lets
            // the same loop walk along a row (step 1) or down a column (step of one row).
            const float* sample = line + static_cast<size_t>(tap.first) * inStep * 4;
            for (const float weight : tap.weights) {
                for (size_t c = 0; c < 4; ++c) {
                    sum[c] += sample[c] * weight;
                }
                sample += inStep * 4;
            }
            float* target =
                out.data() + (static_cast<size_t>(l) * outLine + static_cast<size_t>(i) * outStep) * 4;
            std::copy_n(sum, 4, target);
        }
    }
}

}  // namespace

std::filesystem::path UiSpriteSheet::Key(const std::filesystem::path& file) {
    std::error_code code;
    std::filesystem::path key = std::filesystem::weakly_canonical(file, code);
    // When the path cannot be resolved on disk, the key falls back to a purely textual clean-up of
    // the absolute path, so an unreadable file still gets a usable key.
    if (code) {
        key = std::filesystem::absolute(file, code).lexically_normal();
    }
    return key;
}

ImagePixels UiSpriteSheet::Shrink(const ImagePixels& picture, int maxSide) {
    const int longest = std::max(picture.width, picture.height);
    // A limit of zero or less means no limit here, which also keeps the scale below from becoming
    // zero.
    if (longest <= maxSide || maxSide <= 0) {
        return picture;
    }
    const double scale = static_cast<double>(maxSide) / static_cast<double>(longest);
    // Both sides use the scale of the longer one: 300x100 with a limit of 192 gives 0.64, hence
    // 192x64. The floor of 1 keeps a very thin picture, such as 1000x1, from losing its short side
    // altogether.
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    const auto w = static_cast<size_t>(picture.width);
    const auto h = static_cast<size_t>(picture.height);
    const auto outW = static_cast<size_t>(width);
    // The filtering stays in floats through both passes, so rounding to bytes happens once, at the
    // end.
    std::vector<float> source(picture.rgba.begin(), picture.rgba.end());
    std::vector<float> rows(outW * h * 4);
    // First pass: each of the source rows is narrowed to the new width, leaving an image of new
    // width by old height.
    ShrinkAxis(source, w, 1, rows, outW, 1, picture.height, picture.width, width);
    std::vector<float> shrunk(outW * static_cast<size_t>(height) * 4);
    // Second pass: the columns now act as the lines. Neighbouring lines are 1 pixel apart and
    // neighbouring samples a whole row (outW) apart, so swapping the strides makes the same
    // function shrink the height.
    ShrinkAxis(rows, 1, outW, shrunk, 1, outW, width, picture.height, height);
    ImagePixels out;
    out.width = width;
    out.height = height;
    out.rgba.resize(shrunk.size());
    for (size_t i = 0; i < shrunk.size(); ++i) {
        // Rounded to nearest by hand: a call per channel would cost more than the filtering.
        out.rgba[i] = static_cast<unsigned char>(std::clamp(shrunk[i], 0.0f, 255.0f) + 0.5f);
    }
    return out;
}

std::vector<std::filesystem::path> UiSpriteSheet::Pictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code code;
    if (folder.empty() || !std::filesystem::is_directory(folder, code)) {
        return files;
    }
    for (const auto& item : std::filesystem::directory_iterator(folder, code)) {
        // The extension is compared exactly, so a file ending in ".PNG" is not picked up.
        if (item.is_regular_file(code) && item.path().extension() == ".png") {
            files.push_back(item.path());
        }
    }
    // The same folder always packs the same way.
    std::sort(files.begin(), files.end());
    return files;
}

std::string UiSpriteSheet::Family(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    const size_t underscore = name.find('_');
    // A name that starts with an underscore also yields an empty family, the same as a name
    // without one.
    return underscore == std::string::npos ? std::string() : name.substr(0, underscore);
}

void UiSpriteSheet::Read(const std::filesystem::path& folder) {
    Read(Pictures(folder));
}

void UiSpriteSheet::Read(const std::vector<std::filesystem::path>& files) {
    // Reading replaces the previous set rather than adding to it. The old sheet and size stay
    // until Place resets them.
    _entries.clear();
    _regions.clear();
    _unreadable.clear();
    for (const std::filesystem::path& file : files) {
        Entry entry;
        std::string error;
        ImagePixels picture;
        if (!ImageFile::Load(file, picture, error) || picture.width <= 0 || picture.height <= 0) {
            Log::Error("UI sprite '" + file.stem().string() + "': " + error);
            // Stored as a key, in the same spelling as the regions, so both can be searched with
            // one lookup path.
            _unreadable.push_back(Key(file));
            continue;
        }
        entry.key = Key(file);
        // The size before shrinking, since the copies alone no longer tell it for a picture above
        // kMaxSide.
        entry.size = {picture.width, picture.height};
        int side = std::min(kMaxSide, std::max(picture.width, picture.height));
        entry.copies.push_back({Shrink(picture, side), glm::ivec2(-1)});
        // A 192-pixel picture gets copies of 192, 96, 48 and 24; the next would be 12, below
        // kMinSide. A picture under 32 pixels keeps just its first copy.
        while (side / 2 >= kMinSide) {
            side /= 2;
            // Halving a copy of even sides averages exactly the pixels halving the picture would,
            // at a fraction of the work; other sizes come straight from the picture.
            const ImagePixels& last = entry.copies.back().pixels;
            // For 100x50 the 50x25 copy is halved from the first one, but 25 is odd, so the next
            // copy is taken from the picture. The last test catches an odd longest side: 75 steps
            // to 37, and 2 * 37 is not 75.
            const bool halves =
                last.width % 2 == 0 && last.height % 2 == 0 && std::max(last.width, last.height) == 2 * side;
            // `last` refers into the vector being extended. That holds because Shrink returns its
            // own picture before push_back can move the elements, and `last` is not used
            // afterwards.
            entry.copies.push_back({Shrink(halves ? last : picture, side), glm::ivec2(-1)});
        }
        _entries.push_back(std::move(entry));
    }
}

void UiSpriteSheet::Pack() {
    Place();
    Compose();
}

void UiSpriteSheet::Place() {
    _sheet = {};
    _size = glm::ivec2(0);
    // These point into the entries' own vectors, so nothing may be added to or removed from those
    // while the list is in use.
    std::vector<Copy*> copies;
    int widest = 0;
    for (Entry& entry : _entries) {
        for (Copy& copy : entry.copies) {
            copies.push_back(&copy);
            widest = std::max(widest, copy.pixels.width + 2 * kPadding);
        }
    }
    // With nothing to place the size stays 0x0, which Compose takes as its sign to leave the sheet
    // empty.
    if (copies.empty()) {
        _entries.clear();
        return;
    }
    // Shelves, tallest copies first, so each shelf wastes little above its shorter copies.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy* a, const Copy* b) { return a->pixels.height > b->pixels.height; });
    // No padded copy may be wider than a shelf, or it would run past the sheet's right edge even
    // on a fresh one.
    const int width = std::max(kSheetWidth, widest);
    glm::ivec2 cursor(0);
    int shelfHeight = 0;
    for (Copy* copy : copies) {
        const glm::ivec2 size(copy->pixels.width + 2 * kPadding, copy->pixels.height + 2 * kPadding);
        // Two copies of 192 take 196 pixels each with padding and end at 392; a third would end at
        // 588, past 512, so it opens a new shelf below the tallest copy of this one.
        if (cursor.x + size.x > width) {
            cursor = {0, cursor.y + shelfHeight};
            shelfHeight = 0;
        }
        copy->at = cursor;
        cursor.x += size.x;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    _size = {width, cursor.y + shelfHeight};
    const glm::vec2 sheetSize(_size);
    for (const Entry& entry : _entries) {
        Region region;
        region.size = entry.size;
        for (const Copy& copy : entry.copies) {
            const glm::ivec2 texels(copy.pixels.width, copy.pixels.height);
            // The padding is left out of the coordinates: a 192-wide copy placed at x = 196 on a
            // 512-wide sheet runs from 198/512 to 390/512.
            region.levels.push_back({glm::vec2(copy.at + kPadding) / sheetSize,
                                     glm::vec2(copy.at + kPadding + texels) / sheetSize, texels});
        }
        // A file listed twice has one key, so its later copies replace the earlier ones here
        // although both sets take up room on the sheet.
        _regions[entry.key] = std::move(region);
    }
}

void UiSpriteSheet::WriteCopies(const std::function<void(glm::ivec2 at, const ImagePixels& padded)>& write) {
    for (Entry& entry : _entries) {
        for (Copy& copy : entry.copies) {
            write(copy.at, Padded(copy.pixels));
            // Each copy goes as soon as it is written, so the pictures and the sheet are never
            // all held at once.
            copy.pixels = {};
        }
    }
    // A second call therefore writes nothing, while the regions and size remain valid.
    _entries.clear();
}

void UiSpriteSheet::Compose() {
    if (_size.x <= 0 || _size.y <= 0) {
        return;
    }
    _sheet.width = _size.x;
    _sheet.height = _size.y;
    // Zero filling leaves the gaps between and below the copies fully transparent.
    _sheet.rgba.assign(static_cast<size_t>(_sheet.width) * static_cast<size_t>(_sheet.height) * 4, 0);
    WriteCopies([this](glm::ivec2 at, const ImagePixels& padded) {
        const auto rowBytes = static_cast<size_t>(padded.width) * 4;
        // Copied row by row, because a row of the sheet is wider than a row of the copy.
        for (int y = 0; y < padded.height; ++y) {
            const size_t from = static_cast<size_t>(y) * rowBytes;
            const size_t to =
                ((static_cast<size_t>(at.y) + static_cast<size_t>(y)) * static_cast<size_t>(_sheet.width) +
                 static_cast<size_t>(at.x)) *
                4;
            std::copy_n(padded.rgba.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                        _sheet.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    });
}

ImagePixels UiSpriteSheet::Padded(const ImagePixels& picture) {
    ImagePixels padded;
    padded.width = picture.width + 2 * kPadding;
    padded.height = picture.height + 2 * kPadding;
    padded.rgba.resize(static_cast<size_t>(padded.width) * static_cast<size_t>(padded.height) * 4);
    // Every pixel of the rectangle, padding included, takes the nearest picture pixel.
    for (int y = 0; y < padded.height; ++y) {
        // With a padding of 2, rows 0, 1 and 2 all read picture row 0. The picture needs at least
        // one pixel each way for the clamp range to be valid; Read turns away empty ones.
        const int fromY = std::clamp(y - kPadding, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            const int fromX = std::clamp(x - kPadding, 0, picture.width - 1);
            const size_t from = (static_cast<size_t>(fromY) * static_cast<size_t>(picture.width) +
                                 static_cast<size_t>(fromX)) *
                                4;
            const size_t to =
                (static_cast<size_t>(y) * static_cast<size_t>(padded.width) + static_cast<size_t>(x)) * 4;
            std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        padded.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return padded;
}

}  // namespace engine
