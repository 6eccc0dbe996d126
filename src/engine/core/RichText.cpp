/*
 * Turns tagged text into styled runs, bare text or terminal escapes, all three through one
 * scanner, Parse. Parse walks the text once, asks ParseTag whether a '<' begins a known tag, and
 * lets a StyleStack decide whether that tag applies. Text between applied tags goes to a callback
 * with the style in force, so the public methods differ only in what they do with a piece.
 */
#include "engine/core/RichText.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    bool operator==(const Rgb&) const = default;
};

// ToAnsi compares whole styles to decide whether an escape is needed. No colour is a state of its
// own, different from an explicit white.
struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<Rgb> colour;
    bool operator==(const Style&) const = default;
};

enum class TagKind { OpenBold, CloseBold, OpenItalic, CloseItalic, OpenColour, CloseColour };

// length counts both angle brackets, so Parse can jump past the tag by adding it. colour means
// something only for OpenColour.
struct Tag {
    TagKind kind = TagKind::OpenBold;
    size_t length = 0;
    Rgb colour;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Needs two characters; ParseHexColour makes sure of them by checking the length first.
std::optional<uint8_t> HexByte(std::string_view two) {
    const int high = HexDigit(two[0]);
    const int low = HexDigit(two[1]);
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(high * 16 + low);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Rgb> ParseHexColour(std::string_view value) {
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') {
        return std::nullopt;
    }
    std::optional<uint8_t> channels[4];
    // i runs 1, 3, 5 and, with alpha, 7, so i / 2 gives channels 0 to 3. "#FF8000" fills three
    // channels with 255, 128 and 0; the empty fourth becomes 255 below.
    for (size_t i = 1; i < value.size(); i += 2) {
        channels[i / 2] = HexByte(value.substr(i, 2));
        if (!channels[i / 2]) {
            return std::nullopt;
        }
    }
    return Rgb{*channels[0], *channels[1], *channels[2], channels[3] ? *channels[3] : uint8_t{255}};
}

// The tag starting at text[0] ('<'), if it is one we know.
std::optional<Tag> ParseTag(std::string_view text) {
    // The longest known tag is "<color=#RRGGBBAA>"; looking no further keeps long texts linear.
    constexpr size_t longestTag = 17;
    // text[0] is '<', so end is at least 1 and end - 1 cannot wrap. For "<b>" end is 2, inner is
    // "b" and length is 3.
    const size_t end = text.substr(0, longestTag).find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1, end - 1);
    const size_t length = end + 1;
    if (inner == "b") {
        return Tag{TagKind::OpenBold, length, {}};
    }
    if (inner == "/b") {
        return Tag{TagKind::CloseBold, length, {}};
    }
    if (inner == "i") {
        return Tag{TagKind::OpenItalic, length, {}};
    }
    if (inner == "/i") {
        return Tag{TagKind::CloseItalic, length, {}};
    }
    if (inner == "/color") {
        return Tag{TagKind::CloseColour, length, {}};
    }
    constexpr std::string_view colourKey = "color=";
    if (inner.starts_with(colourKey)) {
        if (const std::optional<Rgb> colour = ParseHexColour(inner.substr(colourKey.size()))) {
            return Tag{TagKind::OpenColour, length, *colour};
        }
    }
    return std::nullopt;
}

// Bold and italic need only a depth, while colours need a stack so that a closing tag brings back
// the outer one. The kinds are independent: after "<b><i></b>" italic is still on.
class StyleStack {
public:
    // Applies the tag; false when it is a closing tag with nothing open of its kind.
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::OpenBold:
                ++_bold;
                return true;
            case TagKind::OpenItalic:
                ++_italic;
                return true;
            case TagKind::OpenColour:
                _colours.push_back(tag.colour);
                return true;
            case TagKind::CloseBold:
                return Close(_bold);
            case TagKind::CloseItalic:
                return Close(_italic);
            case TagKind::CloseColour:
                if (_colours.empty()) {
                    return false;
                }
                _colours.pop_back();
                return true;
        }
        return false;
    }

    Style Current() const {
        Style style;
        style.bold = _bold > 0;
        style.italic = _italic > 0;
        if (!_colours.empty()) {
            style.colour = _colours.back();
        }
        return style;
    }

private:
    static bool Close(int& depth) {
        if (depth == 0) {
            return false;
        }
        --depth;
        return true;
    }

    int _bold = 0;
    int _italic = 0;
    std::vector<Rgb> _colours;
};

// Calls onText(piece, style) for every stretch of visible text, in order.
template <typename OnText>
void Parse(std::string_view text, OnText&& onText) {
    StyleStack styles;
    size_t pieceStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::optional<Tag> tag = ParseTag(text.substr(i));
        // Taken before Apply changes the stack, because the piece ending here was written under
        // the old style.
        const Style before = styles.Current();
        if (!tag || !styles.Apply(*tag)) {
            // Steps over the '<' alone, so a real tag right behind it, as in "<<b>", is still
            // found.
            ++i;
            continue;
        }
        if (i > pieceStart) {
            onText(text.substr(pieceStart, i - pieceStart), before);
        }
        i += tag->length;
        pieceStart = i;
    }
    if (pieceStart < text.size()) {
        onText(text.substr(pieceStart), styles.Current());
    }
}

// The style must not be plain: codes would be empty and pop_back undefined. Bold red gives
// "1;38;2;255;0;0;", whose last semicolon is then dropped.
void AppendEscape(std::string& out, const Style& style) {
    std::string codes;
    if (style.bold) {
        codes += "1;";
    }
    if (style.italic) {
        codes += "3;";
    }
    if (style.colour) {
        codes += "38;2;" + std::to_string(style.colour->r) + ";" + std::to_string(style.colour->g) + ";" +
                 std::to_string(style.colour->b) + ";";
    }
    codes.pop_back();
    out += "\x1b[" + codes + "m";
}

}  // namespace

// Neighbouring runs of equal style are not merged: "a<b></b>b" gives two plain runs.
std::vector<RichTextRun> RichText::Runs(std::string_view text) {
    std::vector<RichTextRun> runs;
    Parse(text, [&runs](std::string_view piece, const Style& style) {
        RichTextRun run;
        run.text = piece;
        run.bold = style.bold;
        run.italic = style.italic;
        if (style.colour) {
            run.hasColor = true;
            run.color = {style.colour->r / 255.0f, style.colour->g / 255.0f, style.colour->b / 255.0f,
                         style.colour->a / 255.0f};
        }
        runs.push_back(run);
    });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Parse(text, [&out](std::string_view piece, const Style&) { out += piece; });
    return out;
}

std::string RichText::ToAnsi(std::string_view text) {
    constexpr std::string_view reset = "\x1b[0m";
    const Style plain;
    Style shown;
    std::string out;
    out.reserve(text.size() + 16);
    Parse(text, [&](std::string_view piece, const Style& style) {
        // Pieces in the style already shown need no escape. On a change the old style is reset and
        // the new one written whole, so leaving italic inside bold emits a reset and then bold.
        if (style != shown) {
            if (shown != plain) {
                out += reset;
            }
            if (style != plain) {
                AppendEscape(out, style);
            }
            shown = style;
        }
        out += piece;
    });
    // A tag left open would otherwise style whatever the terminal prints next.
    if (shown != plain) {
        out += reset;
    }
    return out;
}

}  // namespace engine
