/*
 * Builds opening colour tags and puts them around text. Float channels go through ToByte and
 * AppendHexByte to become six hex digits, while a hex string is copied into the tag unchanged. The
 * named colours are function-local statics, and operator% joins prefix, text and the common suffix
 * into a new string.
 */
#include "util/CustomDebugColorize.h"

#include <cmath>

namespace {

int ToByte(float channel) {
    // NaN reads as 0 rather than reaching the integer conversion.
    if (!(channel > 0.0f)) {
        // Negative channels end here too, which keeps the later digit lookup in range.
        return 0;
    }
    // Halves round away from zero: 0.5 gives 127.5, then 128, written as "80".
    const float scaled = std::round(channel * 255.0f);
    // The limit is tested while the value is still a float, because converting one too large for
    // int is undefined behaviour.
    return scaled >= 255.0f ? 255 : static_cast<int>(scaled);
}

// Expects 0..255, as ToByte guarantees; anything else would index outside the digits. 235 splits
// into 14 and 11 and appends "EB".
void AppendHexByte(std::string& out, int value) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += digits[value / 16];
    out += digits[value % 16];
}

}  // namespace

CustomDebugColorize::CustomDebugColorize(float r, float g, float b, float /*a*/) {
    _prefix = "<color=#";
    AppendHexByte(_prefix, ToByte(r));
    AppendHexByte(_prefix, ToByte(g));
    AppendHexByte(_prefix, ToByte(b));
    _prefix += ">";
}

// The string is not checked, so whatever it holds lands in the tag; "#FFA500" gives
// "<color=#FFA500>".
CustomDebugColorize::CustomDebugColorize(std::string_view hexColor)
    : _prefix("<color=" + std::string(hexColor) + ">") {}

const CustomDebugColorize& CustomDebugColorize::Red() {
    static const CustomDebugColorize instance(1.0f, 0.0f, 0.0f, 1.0f);
    return instance;
}

const CustomDebugColorize& CustomDebugColorize::Yellow() {
    // Scales to 255, 235 and 4, so the tag reads <color=#FFEB04>.
    static const CustomDebugColorize instance(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    return instance;
}

const CustomDebugColorize& CustomDebugColorize::Green() {
    static const CustomDebugColorize instance(0.0f, 1.0f, 0.0f, 1.0f);
    return instance;
}

// Returned without const, unlike the three above: assigning to the result changes the colour for
// every later caller.
CustomDebugColorize& CustomDebugColorize::Blue() {
    static CustomDebugColorize instance(0.0f, 0.0f, 1.0f, 1.0f);
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Cyan() {
    static CustomDebugColorize instance(0.0f, 1.0f, 1.0f, 1.0f);
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Magenta() {
    static CustomDebugColorize instance(1.0f, 0.0f, 1.0f, 1.0f);
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Orange() {
    static CustomDebugColorize instance("#FFA500");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Olive() {
    static CustomDebugColorize instance("#808000");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Purple() {
    static CustomDebugColorize instance("#800080");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::DarkRed() {
    static CustomDebugColorize instance("#8B0000");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::DarkGreen() {
    static CustomDebugColorize instance("#006400");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::DarkOrange() {
    static CustomDebugColorize instance("#FF8C00");
    return instance;
}

CustomDebugColorize& CustomDebugColorize::Gold() {
    static CustomDebugColorize instance("#FFD700");
    return instance;
}

std::string operator%(std::string_view text, const CustomDebugColorize& colour) {
    std::string out;
    // Reserving the exact final length lets the three appends run without growing the string
    // again.
    out.reserve(colour.Prefix().size() + text.size() + CustomDebugColorize::Suffix.size());
    out += colour.Prefix();
    out += text;
    out += CustomDebugColorize::Suffix;
    return out;
}
