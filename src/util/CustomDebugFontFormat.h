#pragma once

#include <string>
#include <string_view>

// A font-style marker for debug lines: wraps a text in a rich-text tag pair such as <b>...</b>.
class CustomDebugFontFormat {
public:
    // format is the tag name, e.g. "b" gives "<b>" and "</b>".
    explicit CustomDebugFontFormat(std::string_view format);

    const std::string& Prefix() const { return _prefix; }
    const std::string& Suffix() const { return _suffix; }

    // Made on first use, so other statics may use them while being initialised.
    static const CustomDebugFontFormat& Bold();
    static const CustomDebugFontFormat& Italic();

private:
    std::string _prefix;
    std::string _suffix;
};

// text % style: the style's prefix, the text, then its suffix.
std::string operator%(std::string_view text, const CustomDebugFontFormat& style);
