/*
 * Validates and measures UTF-8 by stepping through it one sequence at a time. SequenceLength
 * judges a single sequence; IsValid stops at the first bad one, while PrefixLength steps over it.
 * Both loops check that pos is inside the text first, because SequenceLength reads text[pos]
 * unchecked.
 */
#include "core/Utf8.h"

bool Utf8::IsValid(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t badLength = 0;
        size_t length = SequenceLength(text, pos, badLength);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

size_t Utf8::SequenceLength(std::string_view text, size_t pos, size_t& badLength) {
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return 1;
    }
    size_t continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;   // overlong
        high = lead == 0xF4 ? 0x8F : 0xBF;  // above U+10FFFF
    } else {
        badLength = 1;
        return 0;
    }
    size_t length = 1;
    for (size_t i = 0; i < continuations; ++i) {
        // The text ends inside a sequence: a lone E2 82 at the end gives badLength 2, the bytes
        // accepted so far.
        if (pos + length >= text.size()) {
            badLength = length;
            return 0;
        }
        auto next = static_cast<unsigned char>(text[pos + length]);
        if (next < low || next > high) {
            badLength = length;
            return 0;
        }
        // The narrowed range holds for the second byte only. E0 80 80 already failed there, as
        // 0x80 is below 0xA0; later bytes may be anything from 80 to BF.
        low = 0x80;
        high = 0xBF;
        ++length;
    }
    return length;
}

size_t Utf8::PrefixLength(std::string_view text, size_t characters) {
    size_t pos = 0;
    for (size_t counted = 0; counted < characters && pos < text.size(); ++counted) {
        size_t badLength = 0;
        const size_t length = SequenceLength(text, pos, badLength);
        // badLength is at least 1 here, so the loop advances even on bad input.
        pos += length != 0 ? length : badLength;
    }
    return pos;
}
