#pragma once

// Shift-JIS (code page 932) to UTF-8 and back, by one table that every build shares, so that
// every build writes the same bytes.
//
// Decoding pairs bytes by one rule, IsShiftJisLeadByte and IsShiftJisTrailByte below: a lead
// byte forms one character with the byte after it when that byte can be a trail byte of code
// page 932. Every other byte stands alone: ASCII, half-width katakana 0xA1..0xDF, and a lead byte
// followed by a byte that cannot trail it (space, tab, CR, LF, ';', '-', ...) or by nothing. A pair
// or single byte that code page 932 does not define becomes a private-use character of plane 15
// (U+F0000 + the byte or U+F0000 + lead * 256 + trail), which encoding turns back into the same
// bytes. So a file with stray bytes is never refused for them and is written back byte for byte;
// a lone lead byte, which the writer follows with a space or a line end, reads back alone.
//
// Encoding writes "?" for a character that code page 932 cannot hold. A character that code page
// 932 holds twice (the NEC and IBM extension rows) is always written in the same one of its forms.
//
// Since no byte below 0x40 trails a lead byte, the undecoded text can be cut at line ends,
// blanks, ';' and '-' byte by byte; the helpers at the end work on such bytes.

#include <cstddef>
#include <string>
#include <string_view>

constexpr bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

std::string DecodeShiftJis(std::string_view bytes);
// The same into `out`, replacing its contents and reusing its storage.
void DecodeShiftJisInto(std::string& out, std::string_view bytes);
std::string EncodeShiftJis(std::string_view utf8);
// Writes EncodeShiftJis(utf8) from `out` on and returns its end. Encoding never makes a text
// longer, so utf8.size() bytes of room are enough.
char* PutShiftJis(char* out, std::string_view utf8);
// The byte count of EncodeShiftJis(utf8), without building it.
int ShiftJisByteCount(std::string_view utf8);

// The length, 1 or 2, of the character that starts at bytes[at] (at < bytes.size()).
inline std::size_t ShiftJisCharLength(std::string_view bytes, std::size_t at) {
    return IsShiftJisLeadByte(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size() &&
                   IsShiftJisTrailByte(static_cast<unsigned char>(bytes[at + 1]))
               ? 2
               : 1;
}
// The length of the blank at bytes[at], a character boundary: 1 for a space or a tab, 2 for the
// full-width space 0x81 0x40, 0 for anything else.
inline std::size_t ShiftJisBlankLength(std::string_view bytes, std::size_t at) {
    const char byte = bytes[at];
    if (byte == ' ' || byte == '\t') {
        return 1;
    }
    return byte == '\x81' && at + 1 < bytes.size() && bytes[at + 1] == '\x40' ? 2 : 0;
}
// The first position at or after `at` (a character boundary) that is not a blank.
inline std::size_t SkipShiftJisBlanks(std::string_view bytes, std::size_t at) {
    while (at < bytes.size()) {
        const std::size_t blank = ShiftJisBlankLength(bytes, at);
        if (blank == 0) {
            break;
        }
        at += blank;
    }
    return at;
}
// The bytes without leading and trailing blanks.
std::string_view TrimShiftJisBlanks(std::string_view bytes);
