#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 well-formedness as Unicode defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view text);

    // Bytes of the well-formed sequence that starts at text[pos], or 0 when it is ill-formed; then
    // `badLength` is the length of the ill-formed part to replace with one U+FFFD (at least 1).
    static size_t SequenceLength(std::string_view text, size_t pos, size_t& badLength);

    // Bytes of the first `characters` characters (code points) of `text`; an ill-formed part counts
    // as the one character that replaces it, so a cut never splits a well-formed sequence.
    static size_t PrefixLength(std::string_view text, size_t characters);
};
