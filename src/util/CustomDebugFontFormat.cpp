/*
 * Builds a matching pair of style tags from one tag name and puts them around text. Since
 * operator% returns a plain string, its result can be passed to a further marker, which then
 * encloses it.
 */
#include "util/CustomDebugFontFormat.h"

CustomDebugFontFormat::CustomDebugFontFormat(std::string_view format)
    : _prefix("<" + std::string(format) + ">"), _suffix("</" + std::string(format) + ">") {}

// Shared by all callers and const, so none can alter its tags.
const CustomDebugFontFormat& CustomDebugFontFormat::Bold() {
    static const CustomDebugFontFormat instance("b");
    return instance;
}

const CustomDebugFontFormat& CustomDebugFontFormat::Italic() {
    static const CustomDebugFontFormat instance("i");
    return instance;
}

std::string operator%(std::string_view text, const CustomDebugFontFormat& style) {
    std::string out;
    out.reserve(style.Prefix().size() + text.size() + style.Suffix().size());
    out += style.Prefix();
    out += text;
    out += style.Suffix();
    return out;
}
