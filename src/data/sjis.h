#pragma once

// Shift-JIS (code page 932) to UTF-8 and back.
//
// Decoding follows the lead-byte rule of the team data text: a byte 0x80..0x9F or 0xE0..0xFC
// leads a pair with the byte after it, every other byte stands alone (ASCII, or half-width
// katakana 0xA1..0xDF). A pair or single byte that code page 932 does not define, and a lead byte
// with nothing after it, become a private-use character of plane 15 (U+F0000 + the byte or
// U+F0000 + lead * 256 + trail), which encoding turns back into the same bytes. So a file with
// stray bytes is never refused for them and is written back byte for byte.
//
// Encoding writes "?" for a character that code page 932 cannot hold. A character that code page
// 932 holds twice (the NEC and IBM extension rows) is written in the one form iconv chooses, the
// same one Windows chooses.

#include <string>
#include <string_view>

std::string DecodeShiftJis(std::string_view bytes);
std::string EncodeShiftJis(std::string_view utf8);
// The byte count of EncodeShiftJis(utf8), without building it for ASCII text.
int ShiftJisByteCount(std::string_view utf8);
