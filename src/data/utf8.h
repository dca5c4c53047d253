#pragma once

// UTF-8, the form of every text in memory: the one reading of its characters, so that every
// helper agrees on where a character ends, however malformed the text.

#include <cstddef>
#include <string_view>

// The byte count of the character in UTF-8.
constexpr std::size_t Utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The byte count a character's first byte announces; 1 for a byte that starts none.
constexpr std::size_t Utf8LengthOfLead(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Writes the character from `out` on and returns the end.
inline char* PutUtf8(char* out, char32_t c) {
    const auto put = [&out](char32_t value) { *out++ = static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return out;
}

// The character starting at text[at] (at < text.size()) and its length in bytes. A malformed
// sequence, or one that is no character (overlong, a surrogate, beyond U+10FFFF), is one invalid
// character of the length its first byte announces, or of one byte when that byte cannot start a
// character (a stray continuation byte) or its continuation bytes are missing.
struct Utf8Char {
    char32_t value;
    std::size_t length;
    bool valid;
};

inline Utf8Char ReadUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    const std::size_t length = Utf8LengthOfLead(lead);
    if (length == 1 || at + length > text.size()) {
        return {0, 1, false};
    }
    char32_t value = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 1, false};
        }
        value = value << 6 | (next & 0x3F);
    }
    const bool valid = Utf8Length(value) == length && value <= 0x10FFFF &&
                       (value < 0xD800 || value > 0xDFFF) && lead < 0xF8;
    return {value, length, valid};
}
