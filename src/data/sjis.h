#pragma once

// Shift-JIS (code page 932) to UTF-8 and back.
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
// 932 holds twice (the NEC and IBM extension rows) is written in the one form iconv chooses, the
// same one Windows chooses.

#include <string>
#include <string_view>

constexpr bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool IsShiftJisTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

std::string DecodeShiftJis(std::string_view bytes);
std::string EncodeShiftJis(std::string_view utf8);
// The byte count of EncodeShiftJis(utf8), without building it for ASCII text.
int ShiftJisByteCount(std::string_view utf8);
