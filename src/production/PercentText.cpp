#include "production/PercentText.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/NumberText.h"

namespace {

std::string FromTenths(long long tenths) {
    const long long size = std::llabs(tenths);
    return std::string(tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

}  // namespace

std::string PercentText(float value) {
    // Rounded as the number reads, not as its binary form: 0.35 shows as 0.4 though the float is a
    // hair below it. The shortest text is that reading; its digits are rounded as decimals, and no
    // locale decides the separator.
    const std::string text = engine::platform::ShortestText(value);
    if (!std::isfinite(value)) {
        return text + "%";
    }
    const size_t point = text.find('.');
    if (text.find_first_of("eEn") != std::string::npos || point == std::string::npos) {
        // Whole numbers, and the tiny or huge ones the shortest form writes with an exponent.
        return FromTenths(std::llround(static_cast<double>(value) * 10.0)) + "%";
    }
    const bool negative = text[0] == '-';
    const long long whole = std::llabs(std::atoll(text.substr(0, point).c_str()));
    const std::string decimals = text.substr(point + 1);
    long long tenths = whole * 10 + (decimals[0] - '0');
    if (decimals.size() > 1 && decimals[1] >= '5') {
        tenths += 1;  // half away from zero: the sign goes on after
    }
    return FromTenths(negative ? -tenths : tenths) + "%";
}
