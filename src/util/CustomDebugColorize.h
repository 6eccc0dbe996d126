#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

// A colour marker for debug lines: wraps a text in a rich-text colour tag.
class CustomDebugColorize {
public:
    static constexpr std::string_view Suffix = "</color>";

    // Channels in 0..1, each scaled to 0..255, rounded and clamped; alpha is not written to the tag.
    CustomDebugColorize(float r, float g, float b, float a);
    explicit CustomDebugColorize(const engine::Color& colour)
        : CustomDebugColorize(colour.r, colour.g, colour.b, colour.a) {}
    // hexColor carries its own leading "#", e.g. "#FFA500".
    explicit CustomDebugColorize(std::string_view hexColor);

    const std::string& Prefix() const { return _prefix; }

    // Made on first use, so other statics may use them while being initialised. Red, Yellow and Green
    // are fixed; the others may be replaced by callers with markers of their own.
    static const CustomDebugColorize& Red();
    static const CustomDebugColorize& Yellow();
    static const CustomDebugColorize& Green();
    static CustomDebugColorize& Blue();
    static CustomDebugColorize& Cyan();
    static CustomDebugColorize& Magenta();
    static CustomDebugColorize& Orange();
    static CustomDebugColorize& Olive();
    static CustomDebugColorize& Purple();
    static CustomDebugColorize& DarkRed();
    static CustomDebugColorize& DarkGreen();
    static CustomDebugColorize& DarkOrange();
    static CustomDebugColorize& Gold();

private:
    std::string _prefix;
};

// text % colour: the colour's prefix, the text, then "</color>". Markup in text is kept as it is.
std::string operator%(std::string_view text, const CustomDebugColorize& colour);
