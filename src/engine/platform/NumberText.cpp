#include "engine/platform/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine::platform {

namespace {

#if defined(__cpp_lib_to_chars) || !defined(__EMSCRIPTEN__)
constexpr bool kFloatingCharconv = true;
#else
constexpr bool kFloatingCharconv = false;
#endif

// The fewest significant digits that read back exactly, in the style of std::to_chars: plain
// notation when it is no longer than scientific.
template <class Number>
std::string ShortestByPrintf(Number value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    char buffer[64];
    for (int digits = 1; digits <= std::numeric_limits<Number>::max_digits10; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (static_cast<Number>(std::strtod(buffer, nullptr)) == value) {
            break;
        }
    }
    // Scientific with the fewest digits that read back, like "1.5e+20"; plain notation is made
    // from it and taken when it is no longer, as std::to_chars does.
    const std::string text(buffer);
    const size_t exponent = text.find('e');
    const int power = std::atoi(text.c_str() + exponent + 1);
    std::string mantissa = text.substr(0, exponent);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    std::string digits;
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    std::string plain;
    const int pointAt = power + 1;  // digits before the decimal point
    if (pointAt <= 0) {
        plain = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (static_cast<size_t>(pointAt) >= digits.size()) {
        // A whole number written plain comes out with all its digits, as std::to_chars writes it
        // (the closest text of that length, not the shortest digits padded with zeros).
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        plain = whole;
    } else {
        plain = digits.substr(0, static_cast<size_t>(pointAt)) + "." +
                digits.substr(static_cast<size_t>(pointAt));
    }
    if (negative) {
        plain.insert(plain.begin(), '-');
    }
    return plain.size() <= text.size() ? plain : text;
}

template <class Number>
std::string Shortest(Number value) {
    if constexpr (kFloatingCharconv) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else {
        return ShortestByPrintf(value);
    }
}

template <class Number>
bool ParseByStrtod(std::string_view text, Number& out) {
    // strtod also takes leading spaces, a '+', "inf" spelled out and hexadecimal, which
    // std::from_chars refuses.
    if (text.empty() || text.size() > 400 || text[0] == '+' ||
        text.find_first_of("xX \t\n\r\f\v") != std::string_view::npos) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        return false;
    }
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<Number>::max())) {
        return false;
    }
    out = static_cast<Number>(value);
    return true;
}

template <class Number>
bool Parse(std::string_view text, Number& out) {
    if constexpr (kFloatingCharconv) {
        const char* end = text.data() + text.size();
        const auto [stop, failure] = std::from_chars(text.data(), end, out);
        return failure == std::errc() && stop == end;
    } else {
        return ParseByStrtod(text, out);
    }
}

}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

bool ParseNumber(std::string_view text, float& out) {
    return Parse(text, out);
}

bool ParseNumber(std::string_view text, double& out) {
    return Parse(text, out);
}

std::string PortableShortestText(float value) {
    return ShortestByPrintf(value);
}

std::string PortableShortestText(double value) {
    return ShortestByPrintf(value);
}

bool PortableParseNumber(std::string_view text, float& out) {
    return ParseByStrtod(text, out);
}

bool PortableParseNumber(std::string_view text, double& out) {
    return ParseByStrtod(text, out);
}

}  // namespace engine::platform
