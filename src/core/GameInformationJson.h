#pragma once

#include <string>
#include <string_view>

#include "core/GameInformation.h"

// The text form of the saved game: one JSON object, keys in field order, no white space.
//
// Floats are written as the shortest decimal that reads back to the same 32-bit value. JSON has no
// NaN or infinity, so NaN is written as 0 and an infinity as the largest finite float of its sign;
// -0 is written as 0.
//
// Reading accepts keys in any order, ignores unknown keys and leaves missing keys (or a missing
// nested object) at the new-record value. A key holding the wrong type, an integer outside 32 bits,
// a float outside the float range or a text that is not one JSON object is an error naming the key.
// Errors quote at most a short excerpt of what was found, however large it is.
class GameInformationJson {
public:
    // The record nests two levels deep; room is left for what a later build may add. Deeper text is
    // refused before it is parsed, so nothing built from it can exhaust the stack.
    static constexpr int kMaxNesting = 32;

    static std::string Write(const GameInformation& info);

    // On failure `out` is left as it was and `error` says why. Never throws.
    static bool Read(std::string_view text, GameInformation& out, std::string& error);
};
