// Shift-JIS conversion, the text helpers and the rating scales.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/ratings.h"
#include "data/sha256.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/text_utils.h"
#include "data/utf8.h"

namespace {

TEST(ShiftJis, DecodesAsciiKatakanaAndKanji) {
    EXPECT_EQ(DecodeShiftJis("A\xB1\x8A\xBF\x8E\x9A\x81\x40"), "Aｱ漢字　");
    EXPECT_EQ(EncodeShiftJis("Aｱ漢字　"), "A\xB1\x8A\xBF\x8E\x9A\x81\x40");
    std::string longBytes, longText;
    for (int n = 0; n < 3000; ++n) {
        longBytes += "\x8A\xBF";
        longText += "漢";
    }
    EXPECT_EQ(DecodeShiftJis(longBytes), longText);
    EXPECT_EQ(EncodeShiftJis(longText), longBytes);
}

// The NEC and IBM rows that plain Shift-JIS lacks.
TEST(ShiftJis, ExtensionRowsRoundTrip) {
    const std::string bytes = "\x87\x40\x87\x54\x87\x8A\xFB\xFC\xFA\x40";
    EXPECT_EQ(DecodeShiftJis(bytes), "①Ⅰ㈱髙ⅰ");
    EXPECT_EQ(EncodeShiftJis(DecodeShiftJis(bytes)), bytes);
}

// A character held twice is written in one form; reading that form gives the same text.
TEST(ShiftJis, DuplicateCharactersSettleOnOneForm) {
    const std::string necSelected = "\xED\x40";  // 纊 in the NEC-selected IBM row
    const std::string text = DecodeShiftJis(necSelected);
    EXPECT_EQ(text, "纊");
    EXPECT_EQ(DecodeShiftJis(EncodeShiftJis(text)), text);
}

// Bytes that do not decode must neither stop the reading nor change on the way back.
TEST(ShiftJis, UndecodableBytesSurviveRoundTrip) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"pair with an undefined trail", std::string("A\x81\x20Z")},
        {"0x80 lead", std::string("\x80\x40")},
        {"undefined single bytes", std::string("\xA0\xFD\xFE\xFF")},
        {"lone lead byte at the end", std::string("AB\x81")},
        {"lead with a NUL trail", std::string("\x82\x00X", 3)},
        {"NUL alone", std::string("\x00", 1)},
    };
    for (const auto& c : cases) {
        const std::string text = DecodeShiftJis(c.bytes);
        EXPECT_EQ(EncodeShiftJis(text), c.bytes) << c.what;
        EXPECT_EQ(ByteLength(text), static_cast<int>(c.bytes.size())) << c.what;
    }
}

// Whatever a byte or pair decodes to, writing it and reading it again gives the same text, and
// its ByteLength is its length in the file.
TEST(ShiftJis, EveryCodeReadsBackAsTheSameText) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
            const std::string text = DecodeShiftJis(bytes);
            ASSERT_EQ(DecodeShiftJis(EncodeShiftJis(text)), text) << first << ' ' << second;
            ASSERT_EQ(ByteLength(text), 2) << first << ' ' << second;
        }
    }
}

// Every lead byte with every byte after it: a pair exactly when the second byte can trail it
// (0x40..0x7E, 0x80..0xFC); otherwise both bytes stand alone and are written back as they were.
TEST(ShiftJis, ALeadBytePairsOnlyWithATrailByte) {
    const auto characters = [](const std::string& utf8) {
        return std::count_if(utf8.begin(), utf8.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (int lead = 0x80; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0) {
            continue;
        }
        for (int next = 0; next < 256; ++next) {
            const std::string bytes = {static_cast<char>(lead), static_cast<char>(next)};
            const std::string text = DecodeShiftJis(bytes);
            const bool trails = (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC);
            ASSERT_EQ(characters(text), trails ? 1 : 2) << lead << " " << next;
            if (!trails) {
                ASSERT_EQ(EncodeShiftJis(text), bytes) << lead << " " << next;
            }
        }
    }
    EXPECT_EQ(SplitColumns(DecodeShiftJis("\x81 X")).size(), 2u);
    EXPECT_EQ(DecodeShiftJis("\x81\x40"), "　");
}

// Trimming the undecoded bytes gives the bytes of the trimmed text: a full-width space is a blank
// only where a character starts.
TEST(ShiftJis, TrimsBlanksOfTheBytes) {
    const struct {
        std::string bytes, trimmed;
    } cases[] = {
        {"\x81\x40 A\tB\x81\x40\t ", "A\tB"},
        {"\x8A\x81\x40", "\x8A\x81\x40"},  // 梶@: the 0x81 ends the pair
        {"\x8A\x81\x40\x81\x40", "\x8A\x81\x40"},
        {"A\x81\x81\x40", "A\x81\x81\x40"},  // a pair 0x81 0x81, then @
        {" \x81\x40\t", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimShiftJisBlanks(c.bytes), c.trimmed) << c.bytes;
        EXPECT_EQ(DecodeShiftJis(c.trimmed), TrimBlanks(DecodeShiftJis(c.bytes))) << c.bytes;
    }
}

TEST(ShiftJis, UnencodableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(EncodeShiftJis("a\xC3\xA9z"), "a?z");                   // é
    EXPECT_EQ(EncodeShiftJis("\xE2\x82\xAC\xF0\x9F\x98\x80"), "??");  // € and an emoji
    EXPECT_EQ(EncodeShiftJis("\xFF\xC3"), "??");                      // not UTF-8 at all
    EXPECT_EQ(ByteLength("\xF0\x9F\x98\x80"), 1);
}

TEST(TextUtils, Trim) {
    const struct {
        std::string text, both, left, right;
    } cases[] = {
        {"　 abc\t　", "abc", "abc\t　", "　 abc"},
        {"", "", "", ""},
        {"　　　", "", "", ""},
        {"a b", "a b", "a b", "a b"},
        {"\r\nx\n", "\r\nx\n", "\r\nx\n", "\r\nx\n"},  // line ends are not blanks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.both) << c.text;
        EXPECT_EQ(TrimLeftBlanks(c.text), c.left) << c.text;
        EXPECT_EQ(TrimRightBlanks(c.text), c.right) << c.text;
    }
}

TEST(TextUtils, GetColumn) {
    const struct {
        std::string line;
        int n;
        std::string column;
    } cases[] = {
        {"  P 名前  R", 1, "P"}, {"  P 名前  R", 2, "名前"},
        {"  P 名前  R", 3, "R"}, {"  P 名前  R", 4, ""},
        {"  P 名前  R", 0, ""},  {"  P 名前  R", -1, ""},
        {"a\tb", 2, "b"},        {"a　b", 2, "b"},
        {"a \t　 b", 2, "b"},    {"abc", 1, "abc"},
        {"abc", 2, ""},          {"", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetColumn(c.line, c.n), c.column) << c.line << " #" << c.n;
        const auto columns = SplitColumns(c.line);
        if (c.n >= 1) {
            EXPECT_EQ(c.n <= static_cast<int>(columns.size()) ? columns[c.n - 1] : "", c.column);
        }
    }
}

TEST(TextUtils, ByteLength) {
    EXPECT_EQ(ByteLength("漢字"), 4);
    EXPECT_EQ(ByteLength("-"), 1);
    EXPECT_EQ(ByteLength(""), 0);
    EXPECT_EQ(ByteLength("ｱ"), 1);
    EXPECT_EQ(ByteLength("①A"), 3);
}

TEST(TextUtils, HexValue) {
    const struct {
        std::string digits;
        double value;
    } cases[] = {
        {"8140", -32448}, {"41", 65},       {"ff", 255},      {"FFFF", -1},
        {"7FFF", 32767},  {"10000", 65536}, {"", 0},          {"zz", 0},
        {"1g2", 1},       {"FFFFFFFF", -1}, {"123456789", 0},  // too long for a number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexValue(c.digits), c.value) << c.digits;
    }
}

TEST(TextUtils, MakePathFile) {
    EXPECT_EQ(MakePathFile("/opt/kelvoro", "Data/Rookie.dat"), "/opt/kelvoro/Data/Rookie.dat");
    EXPECT_EQ(MakePathFile("/opt/kelvoro/", "Data/Rookie.dat"), "/opt/kelvoro/Data/Rookie.dat");
    EXPECT_EQ(MakePathFile("/", "Bgm/a.mid"), "/Bgm/a.mid");
    EXPECT_EQ(MakePathFile("C:\\", "Bgm/a.mid"), "C:\\Bgm/a.mid");
    EXPECT_EQ(MakePathFile("", "Help/x"), "Help/x");
}

TEST(NarrowFullWidthAsciiTest, OnlyFullWidthAsciiFormsBecomeAscii) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ｇ", "G"},
        {"Ｔ１２", "T12"},
        {"ｂ！～", "b!~"},                 // U+FF42, the first and the last form
        {"巨Ｇ", "巨G"},                   // other characters stay
        {"ｱ", "ｱ"},                        // half-width katakana U+FF71 is not an ASCII form
        {"｟", "｟"},                      // U+FF5F, just past the range
        {"\xEF\xBC\x80", "\xEF\xBC\x80"},  // U+FF00, just before it
        {"　", "　"},                      // the ideographic space is kept
        {"M\xEF\xBC", "M\xEF\xBC"},        // a cut sequence is copied as it is
        {"\x80Ｇ", "\x80G"},               // so is a stray continuation byte
        {"", ""},
    };
    for (const auto& [wide, narrow] : cases) {
        EXPECT_EQ(NarrowFullWidthAscii(wide), narrow) << wide;
    }
}

// Every helper reads UTF-8 alike: where a character ends, however malformed the text.
TEST(Utf8, ReadsOneCharacterAtATime) {
    const struct {
        const char* text;
        char32_t value;
        std::size_t length;
        bool valid;
    } cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'\u00E9', 2, true},
        {"\xEF\xBC\xA7", U'\uFF27', 3, true},
        {"\xF3\xB0\x80\x80", U'\U000F0000', 4, true},
        {"\x80\xC3\xA9", 0, 1, false},  // a stray continuation byte stands alone
        {"\xEF\xBC", 0, 1, false},      // cut short
        {"\xE3"
         "A\x80",
         0, 1, false},                      // a continuation byte missing
        {"\xC0\x80", 0, 2, false},          // overlong
        {"\xED\xA0\x80", 0, 3, false},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 4, false},  // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        const Utf8Char read = ReadUtf8(c.text, 0);
        EXPECT_EQ(read.length, c.length) << c.text;
        EXPECT_EQ(read.valid, c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(read.value, c.value) << c.text;
        }
    }
}

// A field's record column is found in its line's description, wherever the row stands.
TEST(RecordColumns, AreTheColumnsOfTheirFields) {
    FielderRecord fielder;
    PitcherRecord pitcher;
    EXPECT_EQ(&FielderColumn(fielder, RecordColumnOf(&FielderRecord::slotMark)), &fielder.slotMark);
    EXPECT_EQ(&FielderColumn(fielder, RecordColumnOf(&FielderRecord::arm)), &fielder.arm);
    EXPECT_EQ(&FielderColumn(fielder, RecordColumnOf(&FielderRecord::index)), &fielder.index);
    EXPECT_EQ(&PitcherColumn(pitcher, RecordColumnOf(&PitcherRecord::name)), &pitcher.name);
    EXPECT_EQ(&PitcherColumn(pitcher, RecordColumnOf(&PitcherRecord::stamina)), &pitcher.stamina);
    EXPECT_EQ(RecordColumnOf(&FielderRecord::index), kFielderColumnCount);
    EXPECT_EQ(RecordColumnOf(&PitcherRecord::index), kPitcherColumnCount);
}

TEST(Ratings, LettersAndValues) {
    const struct {
        std::string text;
        int value;
        bool letter;
    } cases[] = {
        {"S", 6, true},   {"A", 5, true}, {"B", 4, true},   {"C", 3, true},   {"D", 2, true},
        {"E", 1, true},   {"-", 0, true}, {"s", 0, false},  {"Ｓ", 0, false}, {"S ", 0, false},
        {" A", 0, false}, {"", 0, false}, {"SS", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RatingValue(c.text), c.value) << c.text;
        EXPECT_EQ(IsRatingLetter(c.text), c.letter) << c.text;
    }
    for (int value = 0; value <= 6; ++value) {
        EXPECT_EQ(RatingValue(RatingLetter(value)), value);
    }
    EXPECT_EQ(RatingLetter(7), "");
    EXPECT_EQ(RatingLetter(-1), "");
}

TEST(Ratings, SpeedPoints) {
    const struct {
        std::string speed;
        int points;
    } cases[] = {
        {" 145 ", 5}, {"137", 1}, {"138", 2}, {"139", 2},   {"140", 3}, {"143", 4},
        {"146", 6},   {"147", 6}, {"148", 7}, {"160", 7},   {"0", 1},   {"-150", 1},
        {"abc", 1},   {"", 1},    {"14x", 1}, {"99999", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeedPoints(c.speed), c.points) << '"' << c.speed << '"';
    }
}

FielderRecord FielderWith(const std::string& letter) {
    FielderRecord fielder;
    for (int column = 5; column <= 17; ++column) {
        FielderColumn(fielder, column) = letter;
    }
    fielder.trust = "- ";
    fielder.vsLeft = "12";
    return fielder;
}

PitcherRecord PitcherWith(const std::string& letter, const std::string& speed) {
    PitcherRecord pitcher;
    for (int column = 5; column <= 10; ++column) {
        PitcherColumn(pitcher, column) = letter;
    }
    pitcher.speed = speed;
    return pitcher;
}

TEST(Ratings, Strengths) {
    EXPECT_EQ(FielderStrength(FielderWith("S")), 42);
    EXPECT_EQ(FielderStrength(FielderWith("-")), 0);
    EXPECT_EQ(PitcherStrength(PitcherWith("S", "150")), 43);
    EXPECT_EQ(PitcherStrength(PitcherWith("-", "130")), 1);
}

TEST(Ratings, TeamTotalsAndCounts) {
    League league;
    for (int slot = 1; slot <= kFielderCount; ++slot) {
        league[3].fielders[slot] = FielderWith(slot <= 4 ? "S" : "C");
    }
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        league[3].pitchers[slot] = PitcherWith(slot == 1 ? "A" : "E", "140");
    }
    league[3].fielders[2].arm = "B";
    EXPECT_EQ(TeamFielderTotal(league, 3, RecordColumnOf(&FielderRecord::arm)), 3 * 6 + 4 + 12 * 3);
    EXPECT_EQ(TeamFielderTotal(league, 3, RecordColumnOf(&FielderRecord::power)), 4 * 6 + 12 * 3);
    EXPECT_EQ(TeamFielderTotal(league, 3, 10), 0);
    EXPECT_EQ(TeamFielderTotal(league, 3, 18), 0);
    EXPECT_EQ(TeamPitcherTotal(league, 3, RecordColumnOf(&PitcherRecord::stamina)), 5 + 11);
    EXPECT_EQ(TeamPitcherTotal(league, 3, 104), 0);
    EXPECT_EQ(TeamPitcherTotal(league, 3, 111), 0);

    EXPECT_EQ(CountFielderRatings(league, 3, 2, 6), 12);  // 13 letters, one of them "B"
    EXPECT_EQ(CountFielderRatings(league, 3, 2, 4), 1);
    EXPECT_EQ(CountFielderRatings(league, 3, 2, 0), 2);  // trust and vsLeft are no letters
    EXPECT_EQ(CountPitcherRatings(league, 3, 1, 5), 6);
    EXPECT_EQ(CountPitcherRatings(league, 3, 2, 5), 0);
}

// The FIPS 180-4 examples, and lengths around the end of a block where the padding of the last
// block spills into another.
TEST(Sha256, GivesTheStandardsHashes) {
    const struct {
        std::string bytes;
        const char* hash;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopq"
         "rlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(Sha256Hex(example.bytes), example.hash) << example.bytes.size() << " bytes";
        EXPECT_EQ(Sha256HexPortable(example.bytes), example.hash) << example.bytes.size();
    }
    const std::pair<int, const char*> counting[] = {
        {55, "463eb28e72f82e0a96c0a4cc53690c571281131f672aa229e0d45ae59b598b59"},
        {56, "da2ae4d6b36748f2a318f23e7ab1dfdf45acdc9d049bd80e59de82a60895f562"},
        {63, "29af2686fd53374a36b0846694cc342177e428d1647515f078784d69cdb9e488"},
        {64, "fdeab9acf3710362bd2658cdc9a29e8f9c757fcf9811603a8c447cd1d9151108"},
        {65, "4bfd2c8b6f1eec7a2afeb48b934ee4b2694182027e6d0fc075074f2fabb31781"},
        {119, "da18797ed7c3a777f0847f429724a2d8cd5138e6ed2895c3fa1a6d39d18f7ec6"},
        {120, "f52b23db1fbb6ded89ef42a23ce0c8922c45f25c50b568a93bf1c075420bbb7c"},
    };
    for (const auto& [length, hash] : counting) {
        std::string bytes;
        for (int i = 0; i < length; ++i) {
            bytes += static_cast<char>(i);
        }
        EXPECT_EQ(Sha256Hex(bytes), hash) << length << " bytes 0, 1, 2 ...";
        EXPECT_EQ(Sha256HexPortable(bytes), hash) << length << " bytes 0, 1, 2 ...";
    }
}

}  // namespace
