/*
 * Checks the portable number formatting and parsing against the standard forms the engine also
 * offers. Fixed edge values and then seeded random bit patterns go through both formatters, whose
 * texts must be equal, and the random texts are parsed back to the same bits. A table of good and
 * malformed texts then holds both parsers to the same answers.
 */
#include "engine/platform/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::platform::ParseNumber;
using engine::platform::PortableParseNumber;
using engine::platform::PortableShortestText;
using engine::platform::ShortestText;

// Copies the bits unchanged, so each 32-bit pattern gives its own float: 0x3F800000 becomes 1.0f,
// and NaNs, infinities and subnormals can come out too.
float FloatFromBits(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The browser's printf-built form must write what the standard library writes, or a save or a
// printed value would differ between the desktop and the page.
TEST(NumberText, PortableShortestTextMatchesTheStandardForm) {
    // Includes both zeros, the largest float, the smallest normal one and the smallest subnormal
    // (1e-45f).
    const float cases[] = {0.0f,          -0.0f,           1.0f,   0.1f,       0.8f,    0.7f,
                           100000.0f,     123000.0f,       1e-5f,  0.0001f,    1.5e20f, -2.25f,
                           3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777216.0f};
    for (const float value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PortableShortestText(value), ShortestText(value));
    }
    const double doubles[] = {0.1, 1e23, 5e-324, 123456789.125, -0.000123};
    for (const double value : doubles) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PortableShortestText(value), ShortestText(value));
    }
    EXPECT_EQ(PortableShortestText(std::numeric_limits<float>::infinity()),
              ShortestText(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(PortableShortestText(std::nanf("")), ShortestText(std::nanf("")));
}

TEST(NumberText, PortableFormsAgreeOnRandomFloatsAndReadBackBitForBit) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(99);
    for (int i = 0; i < 20000; ++i) {
        const float value = FloatFromBits(static_cast<uint32_t>(random()));
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = PortableShortestText(value);
        ASSERT_EQ(text, ShortestText(value));
        float back = 0.0f;
        ASSERT_TRUE(PortableParseNumber(text, back)) << text;
        // Compares bytes because == would accept 0.0f for -0.0f and miss a lost sign.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

// Both parsers take all of a number or nothing, as the command line and scripts expect.
TEST(NumberText, ParsersTakeTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5}, {"-2", true, -2.0}, {"1e3", true, 1000.0}, {"0", true, 0.0},
        {"", false, 0},     {" 1", false, 0},   {"1 ", false, 0},      {"+1", false, 0},
        {"0x10", false, 0}, {"1.5s", false, 0}, {"abc", false, 0},     {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects -7, so a parser that reports success without storing a result fails the
        // value checks below.
        double standard = -7.0;
        double portable = -7.0;
        EXPECT_EQ(ParseNumber(c.text, standard), c.ok);
        EXPECT_EQ(PortableParseNumber(c.text, portable), c.ok);
        if (c.ok) {
            EXPECT_EQ(standard, c.value);
            EXPECT_EQ(portable, c.value);
        }
    }
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range that counts is
    // that of the target type.
    float tooLarge = 0.0f;
    EXPECT_FALSE(PortableParseNumber("1e39", tooLarge));
    EXPECT_FALSE(ParseNumber("1e39", tooLarge));
}

}  // namespace
