// The committed code page 932 table against glibc's iconv, from which it was made: every byte,
// every pair and every character convert as iconv converts them.

#include <gtest/gtest.h>

#include <string>

#include "data/sjis.h"
#include "iconv_converter.h"

namespace {

// Encodes one code point as one to four UTF-8 bytes, the length chosen by the size of c: U+3042
// gives E3 81 82. Surrogates are not rejected here, so a caller has to leave them out.
std::string Utf8(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

TEST(ShiftJis, DecodesEveryByteAndPairAsIconv) {
    IconvConverter toUtf8("UTF-8", "CP932");
    for (int first = 0; first < 256; ++first) {
        const auto lead = static_cast<unsigned char>(first);
        const std::string single(1, static_cast<char>(first));
        if (!IsShiftJisLeadByte(lead)) {
            const std::string expected = toUtf8(single);
            // An empty result from iconv marks an undefined byte, which must decode to plane 15 at
            // 0xF0000 plus the byte, as 0xFD would to U+F00FD.
            ASSERT_EQ(DecodeShiftJis(single), expected.empty() ? Utf8(0xF0000 + lead) : expected)
                << first;
            continue;
        }
        // A lead byte with nothing after it is no whole character, so the expected value is
        // computed and not asked of iconv.
        ASSERT_EQ(DecodeShiftJis(single), Utf8(0xF0000 + lead)) << first;
        for (int second = 0x40; second <= 0xFC; ++second) {
            if (second == 0x7F) {
                continue;
            }
            const std::string pair = {static_cast<char>(first), static_cast<char>(second)};
            const std::string expected = toUtf8(pair);
            // An undefined pair keeps both its bytes in one character: 85 40 would give U+F8540.
            ASSERT_EQ(DecodeShiftJis(pair),
                      expected.empty() ? Utf8(0xF0000 + (first << 8 | second)) : expected)
                << first << ' ' << second;
        }
    }
}

// Up to the private-use plane 15, where the characters of undefined bytes live.
TEST(ShiftJis, EncodesEveryCharacterAsIconv) {
    IconvConverter toCp932("CP932", "UTF-8");
    for (char32_t c = 0; c < 0xF0000; ++c) {
        // Surrogates are no characters and have no valid UTF-8 form to hand to iconv.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const std::string text = Utf8(c);
        std::string expected = toCp932(text);
        if (expected.empty()) {
            expected = "?";
        }
        ASSERT_EQ(EncodeShiftJis(text), expected) << std::hex << static_cast<unsigned>(c);
        // The count must equal the length of the encoded bytes, including the one byte of a "?"
        // replacement.
        ASSERT_EQ(ShiftJisByteCount(text), static_cast<int>(expected.size()))
            << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
