// Writes src/data/sjis_table.inc, the code page 932 table behind the program's Shift-JIS
// conversion, from glibc's iconv. The program itself never calls iconv, so every build, on every
// platform, converts with this one table and writes the same bytes:
//
//     cmake --build build --target gen_sjis_table
//     build/tools/gen_sjis_table/gen_sjis_table src/data/sjis_table.inc
//
// tests/data/sjis_iconv_test.cpp checks the committed table against iconv.

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "iconv_converter.h"

namespace {

// Probes both directions of the conversion exhaustively and prints the results as C++ arrays.
// Decode and Encode turn one code or character into a number through an IconvConverter; main first
// decodes each single byte and pair and notes in codesOf which codes give each character. It then
// encodes characters back and compares, which yields the two lists of exceptions to a one-to-one
// mapping. Any result the table format cannot hold goes to Fail, and the output file is opened
// only after the last such check.
constexpr std::size_t kTrailCount = 0xFC - 0x40 + 1;

// 0x80 counts as a lead byte here. The two ranges hold 32 and 29 values, so the pair table has 61
// rows; bytes 0xA0 to 0xDF and 0xFD to 0xFF are decoded alone.
bool IsLeadByte(int byte) {
    return (byte >= 0x80 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The one character the bytes decode to, or 0.
std::uint32_t Decode(IconvConverter& toUtf32, const std::string& bytes) {
    const std::string out = toUtf32(bytes);
    // One UTF-32 character is four bytes. A refused conversion gives an empty string and two
    // characters give eight bytes, so both end as 0.
    if (out.size() != 4) {
        return 0;
    }
    std::uint32_t c = 0;
    // The bytes are little-endian, so the loop starts at the highest: 42 30 00 00 becomes 0x3042.
    for (int i = 3; i >= 0; --i) {
        c = c << 8 | static_cast<unsigned char>(out[static_cast<std::size_t>(i)]);
    }
    return c;
}

// The code (one byte, or lead * 256 + trail) the character encodes to, or -1.
int Encode(IconvConverter& toCp932, std::uint32_t c) {
    std::string utf32(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        utf32[i] = static_cast<char>(c >> (8 * i) & 0xFF);
    }
    const std::string out = toCp932(utf32);
    if (out.size() == 1) {
        return static_cast<unsigned char>(out[0]);
    }
    if (out.size() == 2) {
        return static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]);
    }
    // A refusal arrives as an empty string. Codes are never negative, so callers can test for >=
    // 0.
    return -1;
}

// Four digits are a minimum width: 0x41 prints as 0x0041, and a larger value is not cut.
std::string Hex(unsigned value) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << value;
    return text.str();
}

// The values, twelve to a line, each line indented by `indent` spaces.
void WriteValues(std::ostream& out, const std::vector<unsigned>& values, int indent) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % 12 == 0 ? std::string(static_cast<std::size_t>(indent), ' ') : " ")
            << Hex(values[i]) << ',';
        // The last value also ends its line, so a row of 189 values takes fifteen full lines and
        // one of nine. An empty list writes nothing.
        if (i % 12 == 11 || i + 1 == values.size()) {
            out << '\n';
        }
    }
}

// A table of rows of `width` values, each row in braces.
void WriteRows(std::ostream& out, const std::vector<unsigned>& values, std::size_t width) {
    for (std::size_t row = 0; row < values.size(); row += width) {
        // The size of values must be a multiple of width, or the last row would read past the end.
        // Narrow rows stay on one line.
        if (width <= 2) {
            out << "    {" << Hex(values[row]) << ", " << Hex(values[row + 1]) << "},\n";
            continue;
        }
        out << "    {\n";
        WriteValues(
            out,
            std::vector<unsigned>(values.begin() + static_cast<std::ptrdiff_t>(row),
                                  values.begin() + static_cast<std::ptrdiff_t>(row + width)),
            8);
        out << "    },\n";
    }
}

void Fail(const std::string& what) {
    throw std::runtime_error("glibc's code page 932 is not as expected: " + what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_sjis_table OUT\n";
        return 2;
    }
    try {
        // Naming the byte order keeps a byte order mark out of the output and fixes the layout
        // that Decode and Encode rely on.
        IconvConverter toUtf32("UTF-32LE", "CP932");
        IconvConverter toCp932("CP932", "UTF-32LE");

        // The conversion copies ASCII through and relies on it.
        for (int byte = 1; byte < 0x80; ++byte) {
            const auto c = static_cast<std::uint32_t>(byte);
            if (Decode(toUtf32, std::string(1, static_cast<char>(byte))) != c ||
                Encode(toCp932, c) != byte) {
                Fail("ASCII " + Hex(c));
            }
        }

        std::map<std::uint32_t, std::vector<int>> codesOf;  // every code a character decodes from
        std::vector<unsigned> singles;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::uint32_t c =
                IsLeadByte(byte) ? 0 : Decode(toUtf32, std::string(1, static_cast<char>(byte)));
            // Lead bytes and undefined bytes are stored as 0 too, so a byte's index stays byte -
            // 0x80.
            singles.push_back(c);
            if (c != 0) {
                codesOf[c].push_back(byte);
            }
        }
        std::vector<unsigned> pairs;
        for (int lead = 0x80; lead <= 0xFC; ++lead) {
            if (!IsLeadByte(lead)) {
                continue;
            }
            // Trail bytes outside the table's range are tried as well, to prove that none of them
            // forms a character the table would lose.
            for (int trail = 0; trail <= 0xFF; ++trail) {
                const std::uint32_t c =
                    Decode(toUtf32, {static_cast<char>(lead), static_cast<char>(trail)});
                const bool trailByte = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
                // Table entries are 16 bits wide, so a character above 0xFFFF cannot be stored.
                if (c != 0 && (!trailByte || c > 0xFFFF)) {
                    Fail("pair " + Hex(static_cast<unsigned>(lead << 8 | trail)));
                }
                // Trail 0x7F keeps its column, always 0, so that each lead adds exactly
                // kTrailCount values and the column is simply trail - 0x40.
                if (trail >= 0x40 && trail <= 0xFC) {
                    pairs.push_back(c);
                }
                if (c != 0) {
                    codesOf[c].push_back(lead << 8 | trail);
                }
            }
        }

        // Where a character has several codes, encoding chooses one; the others only decode.
        std::vector<unsigned> decodeOnly;
        for (const auto& [c, codes] : codesOf) {
            // If a character decodes from 0x81E0 and 0x8790 and encodes to 0x81E0, only 0x8790
            // joins decodeOnly. A refused encoding gives -1, which matches no code and so ends in
            // Fail.
            const int chosen = Encode(toCp932, c);
            bool found = false;
            for (const int code : codes) {
                found = found || code == chosen;
                if (code != chosen) {
                    decodeOnly.push_back(static_cast<unsigned>(code));
                }
            }
            if (!found) {
                Fail("the code of " + Hex(c) + " decodes to another character");
            }
        }
        // The codes were gathered in character order, so they need sorting to be in code order.
        std::sort(decodeOnly.begin(), decodeOnly.end());
        // Characters that no code decodes to but that encode all the same.
        std::vector<unsigned> encodeOnly;
        // Going upward leaves encodeOnly sorted by character without a sort. ASCII was already
        // checked above.
        for (std::uint32_t c = 0x80; c <= 0xFFFF; ++c) {
            const int code = Encode(toCp932, c);
            if (code >= 0 && !codesOf.contains(c)) {
                encodeOnly.push_back(c);
                encodeOnly.push_back(static_cast<unsigned>(code));
            }
        }
        for (std::uint32_t c = 0x10000; c <= 0x10FFFF; ++c) {
            if (Encode(toCp932, c) >= 0) {
                Fail("a character beyond U+FFFF encodes");
            }
        }

        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << "// Code page 932 as glibc's iconv converts it. Written by tools/gen_sjis_table; do "
               "not edit.\n"
               "// clang-format off\n\n"
               "// The character of each byte 0x80..0xFF that stands alone; 0 where there is "
               "none.\n"
               "constexpr std::uint16_t kSingleByteChars[0x80] = {\n";
        WriteValues(out, singles, 4);
        out << "};\n\n"
               "// The character of each pair, by lead byte (0x80..0x9F, then 0xE0..0xFC) and "
               "trail\n"
               "// byte (0x40..0xFC); 0 where there is none.\n"
               "constexpr std::uint16_t kPairChars["
            << pairs.size() / kTrailCount << "][" << kTrailCount << "] = {\n";
        WriteRows(out, pairs, kTrailCount);
        out << "};\n\n"
               "// Codes of characters that another code stands for when encoding, in order.\n"
               "constexpr std::uint16_t kDecodeOnlyCodes["
            << decodeOnly.size() << "] = {\n";
        WriteValues(out, decodeOnly, 4);
        out << "};\n\n"
               "// Characters that encode to a code which decodes to another one: character, "
               "code.\n"
               "constexpr std::uint16_t kEncodeOnlyChars["
            << encodeOnly.size() / 2 << "][2] = {\n";
        WriteRows(out, encodeOnly, 2);
        out << "};\n\n// clang-format on\n";
        if (!out) {
            std::cerr << argv[1] << ": cannot write\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
