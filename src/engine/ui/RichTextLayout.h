#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

namespace engine {

// One stretch of text in one style, placed inside the text's box. Positions count from the box's
// top-left corner, x right and y down, in the same units as the font size.
struct TextPiece {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
    glm::vec2 position{0.0f};
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    int lineCount = 0;
    // Where a caret after the last character goes: the top of its line.
    glm::vec2 caret{0.0f};
};

// Lays out a rich text in a box: splits it into styled runs, wraps at spaces to the box width (a
// word longer than a line is broken between characters), honours line breaks and aligns every line.
// Measuring is passed in, so the layout is the same with a real font and in tests.
class RichTextLayout {
public:
    // Width of `text` in the given style at `fontSize`.
    using Measure = std::function<float(std::string_view text, bool bold, float fontSize)>;

    struct Settings {
        float fontSize = 36.0f;
        float lineHeight = 36.0f;
        glm::vec2 boxSize{0.0f};
        TextAlignment alignment = TextAlignment::MiddleCenter;
        bool wrap = true;
    };

    static TextLayout Lay(std::string_view richText, const Settings& settings, const Measure& measure);

    // 0 for left or upper, 0.5 for centre or middle, 1 for right or lower.
    static glm::vec2 AlignmentFactors(TextAlignment alignment);
};

}  // namespace engine
