#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// Decimal numbers in and out, the same on every platform and in every locale: the shortest text
// that reads back to the same value, and a parser that takes the whole text or nothing.
// (The browser toolchain's library has no floating-point std::to_chars or std::from_chars.)
std::string ShortestText(float value);
std::string ShortestText(double value);
// False unless all of `text` is one number (no spaces, no trailing characters, no hex).
bool ParseNumber(std::string_view text, float& out);
bool ParseNumber(std::string_view text, double& out);

// The forms built on printf and strtod that the browser uses, here so the desktop can check them
// against the standard library's.
std::string PortableShortestText(float value);
std::string PortableShortestText(double value);
bool PortableParseNumber(std::string_view text, float& out);
bool PortableParseNumber(std::string_view text, double& out);

}  // namespace engine::platform
