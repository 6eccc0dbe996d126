#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The rich-text tags log lines and UI texts carry: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>,
// <b>, </b>, <i>, </i>. Anything else that looks like a tag, and a closing tag with nothing open to
// close, is plain text. Tags left open run to the end of the text.
// A stretch of visible text in one style; `text` points into the parsed string.
struct RichTextRun {
    std::string_view text;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
};

class RichText {
public:
    // The visible text as runs of one style each, in order; alpha of a colour tag is kept.
    static std::vector<RichTextRun> Runs(std::string_view text);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // The text with its tags turned into 24-bit ANSI terminal escapes; closing a tag restores the
    // style around it. Alpha is dropped, terminals cannot blend.
    static std::string ToAnsi(std::string_view text);
};

}  // namespace engine
