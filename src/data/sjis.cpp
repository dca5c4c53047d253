#include "data/sjis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "data/utf8.h"

namespace {

#include "data/sjis_table.inc"

// Characters for bytes that code page 932 does not define: plane 15, private use.
constexpr char32_t kStrayBase = 0xF0000;

// Lead bytes 0x80..0x9F and 0xE0..0xFC numbered 0..60, as the rows of kPairChars.
constexpr std::size_t LeadIndex(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x80u : lead - 0xE0u + 0x20u;
}

// Code page 932 by character, U+0000..U+FFFF: the code (a byte below 0x100, else lead * 256 +
// trail), 0 where there is none. Inverted from the decoding table when compiling.
constexpr std::array<std::uint16_t, 0x10000> EncodingTable() {
    std::array<std::uint16_t, 0x10000> codes{};
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        if (const std::uint16_t c = kSingleByteChars[byte - 0x80]; c != 0) {
            codes[c] = static_cast<std::uint16_t>(byte);
        }
    }
    std::size_t decodeOnly = 0;
    for (unsigned lead = 0x80; lead <= 0xFC; ++lead) {
        if (!IsShiftJisLeadByte(static_cast<unsigned char>(lead))) {
            continue;
        }
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::uint16_t c =
                kPairChars[LeadIndex(static_cast<unsigned char>(lead))][trail - 0x40];
            const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
            if (decodeOnly < std::size(kDecodeOnlyCodes) && kDecodeOnlyCodes[decodeOnly] == code) {
                ++decodeOnly;
            } else if (c != 0) {
                codes[c] = code;
            }
        }
    }
    for (const auto& [c, code] : kEncodeOnlyChars) {
        codes[c] = code;
    }
    return codes;
}

constexpr std::array<std::uint16_t, 0x10000> kCodeOfChar = EncodingTable();

// Calls put(c) for each character of the bytes.
template <typename Put>
void ForEachChar(std::string_view bytes, Put put) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            put(byte);
            ++i;
        } else if (ShiftJisCharLength(bytes, i) == 2) {
            const auto trail = static_cast<unsigned char>(bytes[i + 1]);
            const char32_t c = kPairChars[LeadIndex(byte)][trail - 0x40];
            put(c != 0 ? c : kStrayBase + (static_cast<char32_t>(byte) << 8 | trail));
            i += 2;
        } else {
            const char32_t c = IsShiftJisLeadByte(byte) ? 0 : kSingleByteChars[byte - 0x80];
            put(c != 0 ? c : kStrayBase + byte);
            ++i;
        }
    }
}

// The code page 932 code of a character: a byte below 0x100, else lead * 256 + trail; the code
// of "?" for a character that has none.
unsigned CodeOf(char32_t c) {
    if (c < kCodeOfChar.size()) {
        const unsigned code = kCodeOfChar[c];
        return code != 0 ? code : '?';
    }
    const char32_t stray = c - kStrayBase;
    if (c >= kStrayBase && ((stray >= 0x80 && stray <= 0xFF) ||
                            (stray >= 0x8000 && stray <= 0xFFFF &&
                             IsShiftJisLeadByte(static_cast<unsigned char>(stray >> 8)) &&
                             IsShiftJisTrailByte(static_cast<unsigned char>(stray & 0xFF))))) {
        return static_cast<unsigned>(stray);
    }
    return '?';
}

// Calls code(c) with the code of each character of the text (ASCII its own).
template <typename Code>
void ForEachCode(std::string_view utf8, Code code) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            code(byte);
            ++i;
            continue;
        }
        const Utf8Char c = ReadUtf8(utf8, i);
        code(c.valid ? CodeOf(c.value) : '?');
        i += c.length;
    }
}

// How many bytes the text starts with that are ASCII, which both encodings write alike (no pair
// starts below 0x80, so none of them is a trail byte). Most values of a league are all ASCII.
std::size_t AsciiPrefixLength(std::string_view text) {
    std::size_t length = 0;
    for (; length + 8 <= text.size(); length += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + length, sizeof word);
        if ((word & 0x8080808080808080) != 0) {
            break;
        }
    }
    while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) {
        ++length;
    }
    return length;
}

// Writes the UTF-8 of the bytes from `out` on; no byte gives more than four bytes of it.
char* PutDecoded(char* out, std::string_view bytes) {
    const std::size_t ascii = AsciiPrefixLength(bytes);
    out = std::copy_n(bytes.data(), ascii, out);
    ForEachChar(bytes.substr(ascii), [&out](char32_t c) { out = PutUtf8(out, c); });
    return out;
}

}  // namespace

void DecodeShiftJisInto(std::string& out, std::string_view bytes) {
    // A value of a line goes through a buffer on the stack; a long text is measured first, so
    // that it takes no more room than its UTF-8.
    constexpr std::size_t kShort = 64;
    if (AsciiPrefixLength(bytes) == bytes.size()) {
        out.assign(bytes);
        return;
    }
    if (bytes.size() <= kShort) {
        std::array<char, 4 * kShort> text;
        out.assign(text.data(), PutDecoded(text.data(), bytes));
        return;
    }
    std::size_t length = 0;
    ForEachChar(bytes, [&length](char32_t c) { length += Utf8Length(c); });
    out.resize(length);
    PutDecoded(out.data(), bytes);
}

std::string DecodeShiftJis(std::string_view bytes) {
    std::string text;
    DecodeShiftJisInto(text, bytes);
    return text;
}

char* PutShiftJis(char* out, std::string_view utf8) {
    const std::size_t ascii = AsciiPrefixLength(utf8);
    out = std::copy_n(utf8.data(), ascii, out);
    ForEachCode(utf8.substr(ascii), [&out](unsigned code) {
        if (code > 0xFF) {
            *out++ = static_cast<char>(code >> 8);
        }
        *out++ = static_cast<char>(code & 0xFF);
    });
    return out;
}

std::string EncodeShiftJis(std::string_view utf8) {
    std::string bytes(utf8.size(), '\0');
    bytes.resize(static_cast<std::size_t>(PutShiftJis(bytes.data(), utf8) - bytes.data()));
    return bytes;
}

int ShiftJisByteCount(std::string_view utf8) {
    std::size_t count = AsciiPrefixLength(utf8);
    ForEachCode(utf8.substr(count), [&count](unsigned code) { count += code > 0xFF ? 2 : 1; });
    return static_cast<int>(count);
}

std::string_view TrimShiftJisBlanks(std::string_view bytes) {
    const std::size_t start = SkipShiftJisBlanks(bytes, 0);
    // A space or a tab can come off the end byte by byte, since no pair ends in one.
    std::size_t end = bytes.size();
    while (end > start && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t')) {
        --end;
    }
    // Whether 0x81 0x40 at the end is a full-width space, or the 0x81 ends a pair, only a walk
    // from the front can tell.
    if (end - start >= 2 && bytes[end - 2] == '\x81' && bytes[end - 1] == '\x40') {
        end = start;
        for (std::size_t at = start; at < bytes.size(); at = SkipShiftJisBlanks(bytes, at)) {
            at += ShiftJisCharLength(bytes, at);
            end = at;
        }
    }
    return bytes.substr(start, end - start);
}
