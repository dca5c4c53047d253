// Reading, checking and writing the team data text, and the pitching-staff order before saving.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/sjis.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "data/text_utils.h"
#include "file_text.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;

// Lines of one team block as LeagueText writes it.
constexpr int kBlockLines = 42;

// A scratch folder with helpers for the files of one test.
class TempDir {
  public:
    // Binary mode keeps the bytes as given, so "\r\n" is not turned into "\r\r\n" on Windows. The
    // unnamed stream closes at the end of its statement, so the file is complete before its path
    // is returned. A folder named in `name` must exist already, as "taken" does before
    // "taken/keep.txt" is written.
    std::string File(const std::string& name, const std::string& bytes) const {
        const std::string file = (scratch_ / name).string();
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    fs::path Path(const std::string& name) const { return scratch_ / name; }
    const fs::path& path() const { return scratch_.path(); }

  private:
    ScratchFolder scratch_;
};

// The read error the loader reports for a file's bytes (1, 2 or 3), or 0 when it is accepted.
int ReadErrorOf(std::string_view bytes) {
    // The error number tells the two stages apart. 3 means that the first header line names no
    // known layout, and nothing is read. 1 or 2 is the layout the header promised but the league
    // read from the bytes did not pass as. A layout-2 header over a team without its symbol gives
    // 2.
    const int layout = HeaderLayout(FirstHeaderLineOfBytes(bytes));
    if (layout == 0) {
        return 3;
    }
    League league;
    ReadTeamDataBytes(league, bytes, layout);
    return CheckTeamData(league) == layout ? 0 : layout;
}

// Nothing is checked here: the league comes back as far as it was read, so a test can also look at
// the contents of a file that ReadErrorOf would refuse. It starts from an empty league, so what
// the bytes do not supply stays at its default.
League Read(std::string_view bytes, int layout) {
    League league;
    ReadTeamDataBytes(league, bytes, layout);
    return league;
}

// Edits of a file text, made on its decoded form.
std::string Replaced(const std::string& bytes, const std::string& from, const std::string& to,
                     int occurrence = 1) {
    // Searching the decoded text keeps a match from starting at the second byte of a two-byte
    // character, which in Shift-JIS can equal an ASCII letter or sign.
    std::string text = DecodeShiftJis(bytes);
    std::size_t at = std::string::npos;
    for (int n = 0; n < occurrence; ++n) {
        // The first search starts at 0, each later one a byte after the last match, so occurrence
        // 2 finds the second match and leaves the first alone. A missing `from` fails the test but
        // lets it run on with the bytes unchanged; without that failure, a case meant to be
        // malformed would be tested as a good file.
        at = text.find(from, at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << from;
            return bytes;
        }
    }
    text.replace(at, from.size(), to);
    return EncodeShiftJis(text);
}

std::string ReplacedAll(const std::string& bytes, const std::string& from, const std::string& to) {
    std::string text = DecodeShiftJis(bytes);
    // The search goes on after the inserted text, so a replacement that holds `from` itself is not
    // replaced again. Unlike Replaced, finding nothing is no failure here.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return EncodeShiftJis(text);
}

// The text of the first `count` team blocks.
std::string FirstBlocks(const std::string& bytes, int count) {
    const std::string separator = EncodeShiftJis(std::string(kSeparatorLine));
    std::size_t at = 0;
    // Each block starts with the one separator it has, so the cut belongs at separator number
    // count + 1. For a count of 11 the loop runs for n = 0 to 11 and stops at the twelfth
    // separator, the start of block 12. With fewer separators `at` ends as npos and substr returns
    // the whole text.
    for (int n = 0; n <= count && at != std::string::npos; ++n) {
        at = bytes.find(separator, n == 0 ? 0 : at + 1);
    }
    return bytes.substr(0, at);
}

// The text without its line number n (from 1).
std::string WithoutLine(const std::string& bytes, int n) {
    std::size_t start = 0;
    // Each step moves `start` past one "\r\n", so after n - 1 steps it is at the first byte of
    // line n. Line n must exist and have its line end, since the results of the searches are used
    // unchecked.
    for (int line = 1; line < n; ++line) {
        start = bytes.find("\r\n", start) + 2;
    }
    return bytes.substr(0, start) + bytes.substr(bytes.find("\r\n", start) + 2);
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

// ---- reading ----

TEST(TeamDataReader, ReadsBothLayoutsExactly) {
    for (const int layout : {1, 2}) {
        const League league = MakeLeague(layout);
        const std::string bytes = LeagueText(league, layout);
        EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(bytes)), layout);
        // Comparing whole leagues shows a value that landed in a neighbouring column, which
        // CheckTeamData alone could let pass where both columns take the same kind of value.
        const League read = Read(bytes, layout);
        EXPECT_EQ(read, league) << "layout " << layout;
        EXPECT_EQ(CheckTeamData(read), layout);
        EXPECT_TRUE(ListCheckFailures(read, layout).empty());
    }
}

// The reader compares lines in Shift-JIS, which is comparing their text only because no
// character of the fixed lines can be written in a second form.
TEST(TeamDataReader, FixedLinesHaveOneByteForm) {
    const std::string fixed[] = {
        std::string(kSeparatorLine),         std::string(kLayout1TeamComment),
        std::string(kStadiumComment),        std::string(kLayout2TeamComment),
        std::string(kUniformComment),        std::string(kManagerComment),
        std::string(kLayout1FielderComment), std::string(kLayout2FielderComment),
        std::string(kLayout1PitcherComment), std::string(kLayout2PitcherComment),
    };
    // Codes below 0x100 are tried as one byte, the others as a high and a low byte. Code page 932
    // does have characters with several codes: 0x81CA, 0xEEF9 and 0xFA54 all stand for the same
    // sign. If such a character stood in a fixed line, a file using its other code would show the
    // same text and yet not match by bytes.
    for (int code = 0x20; code <= 0xFFFF; ++code) {
        const std::string bytes = code < 0x100 ? std::string(1, static_cast<char>(code))
                                               : std::string{static_cast<char>(code >> 8),
                                                             static_cast<char>(code & 0xFF)};
        const std::string text = DecodeShiftJis(bytes);
        for (const std::string& line : fixed) {
            // A code decoded to an empty string would be found in any line and then fail the
            // comparison, so this also requires that the decoder drops no byte.
            if (line.find(text) != std::string::npos) {
                EXPECT_EQ(EncodeShiftJis(text), bytes) << text << " in " << line;
            }
        }
    }
}

// LinesOf takes the "\r\n" off and each line gets the single character instead. The result is
// compared with the reading of the "\r\n" text, so the kind of line end must not change a single
// field.
TEST(TeamDataReader, AcceptsLfAndCrLineEnds) {
    const std::string crlf = LeagueText(MakeLeague(1), 1);
    for (const std::string end : {"\n", "\r"}) {
        std::string other;
        for (const std::string& line : LinesOf(crlf)) {
            other += line + end;
        }
        EXPECT_EQ(Read(other, 1), Read(crlf, 1));
    }
}

TEST(TeamDataReader, ReadsFromFilesAndRejectsWhatIsNoTeamFile) {
    TempDir dir;
    const std::string good = dir.File("good.txt", LeagueText(MakeLeague(2), 2));
    EXPECT_EQ(HeaderLayout(FirstHeaderLine(good)), 2);
    League league;
    ReadTeamData(league, good, 2);
    EXPECT_EQ(CheckTeamData(league), 2);

    // The file starts with a complete, valid league and is filled with blanks to one byte over the
    // limit, so its size is the only reason to refuse it.
    std::string huge = LeagueText(MakeLeague(1), 1);
    huge.resize(kMaxFileBytes + 1, ' ');
    const std::string hugeFile = dir.File("huge.txt", huge);
    for (const std::string& file : {(dir.path() / "missing.txt").string(), dir.path().string(),
                                    std::string("/dev/zero"), hugeFile}) {
        EXPECT_EQ(FirstHeaderLine(file), "") << file;
        // A refused file must leave the league as it was handed in, here at its defaults.
        // /dev/zero never ends, so a reader that went on to the end of the file would not return.
        League untouched;
        ReadTeamData(untouched, file, 1);
        EXPECT_EQ(untouched, League()) << file;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing.txt"));  // reading never creates the file
}

// Reading a file whole tells a file without a byte from one that could not be read or is too
// large, so that the player is told which.
TEST(TeamDataReader, ReadingAWholeFileSaysWhatItFound) {
    TempDir dir;
    std::string huge(kMaxFileBytes + 1, ' ');
    const struct {
        std::string file;
        WholeFile::Status status;
        std::string bytes;
    } cases[] = {
        {dir.File("good.txt", "; line\r\n"), WholeFile::Status::Read, "; line\r\n"},
        {dir.File("empty.txt", ""), WholeFile::Status::Empty, ""},
        {(dir.path() / "missing.txt").string(), WholeFile::Status::Unreadable, ""},
        {dir.path().string(), WholeFile::Status::Unreadable, ""},
        {"/dev/zero", WholeFile::Status::Unreadable, ""},
        {dir.File("huge.txt", huge), WholeFile::Status::TooLarge, ""},
    };
    // The bytes are compared for the failures too: a file one byte over the limit gives no part of
    // its contents. An endless device is expected as Unreadable and not as TooLarge, although it
    // could supply more bytes than the limit.
    for (const auto& c : cases) {
        const WholeFile read = ReadWholeFile(c.file);
        EXPECT_EQ(read.status, c.status) << c.file;
        EXPECT_EQ(read.bytes, c.bytes) << c.file;
    }
}

TEST(TeamDataReader, FirstHeaderLookSearchesFiveHundredLines) {
    const std::string league = LeagueText(MakeLeague(1), 1);
    const auto withJunk = [&](int lines) {
        std::string bytes;
        for (int n = 0; n < lines; ++n) {
            bytes += "junk\r\n";
        }
        return bytes + league;
    };
    EXPECT_EQ(FirstHeaderLineOfBytes(withJunk(499)), kLayout1TeamComment);  // separator on 500
    EXPECT_EQ(FirstHeaderLineOfBytes(withJunk(500)), "");
    // The separator is compared trimmed, the header line after it is returned as it is.
    const std::string padded =
        Replaced(league, std::string(kLayout1TeamComment), std::string(kLayout1TeamComment) + " ");
    EXPECT_EQ(FirstHeaderLineOfBytes("  " + padded), std::string(kLayout1TeamComment) + " ");
}

TEST(TeamDataReader, LaterCommentsMayCarryBlanks) {
    const std::string bytes = LeagueText(MakeLeague(1), 1);
    // The team comment is padded at its second occurrence, in team 2's block, because the first
    // one decides the layout and has to match exactly. The blanks tried are a tab, a full-width
    // space and plain spaces, before and after the text.
    const std::string padded = Replaced(
        Replaced(bytes, std::string(kManagerComment), "\t" + std::string(kManagerComment)),
        std::string(kLayout1TeamComment), "　" + std::string(kLayout1TeamComment) + "  ", 2);
    EXPECT_EQ(ReadErrorOf(padded), 0);
    EXPECT_EQ(Read(padded, 1), MakeLeague(1));
}

TEST(TeamDataReader, SectionsInAnyOrder) {
    const League league = MakeLeague(2);
    std::string text = DecodeShiftJis(LeagueText(league, 2));
    // Move team 1's manager section to the end of its block.
    const std::size_t manager = text.find(kManagerComment);
    // The section runs from its own comment up to the fielder comment, so the manager's comment
    // and data line move together; the reader knows the data by the comment above it.
    const std::size_t fielders = text.find(kLayout2FielderComment);
    const std::string section = text.substr(manager, fielders - manager);
    text.erase(manager, section.size());
    // The search starts at 1 because the separator of team 1 is at 0; the next one found opens
    // team 2's block. It is made after the erase, since the erase moves everything behind it
    // forward.
    text.insert(text.find(kSeparatorLine, 1), section);
    EXPECT_EQ(Read(EncodeShiftJis(text), 2), league);
}

TEST(TeamDataReader, StoresPaddedTwoByteValuesRoundedIndexesAndPitcherIndex200) {
    League league = MakeLeague(1);
    // The two-byte width is counted in Shift-JIS: "-" and the half-width "ｱ" are one byte there
    // and get a blank, while "信" already fills both bytes. In UTF-8, "ｱ" is three bytes, so a
    // length taken from the decoded string would give no blank.
    league[1].fielders[1].trust = "-";
    league[1].fielders[1].vsLeft = "ｱ";
    league[1].fielders[2].trust = "信";
    league[1].fielders[1].index = "238";
    league[1].fielders[2].index = "254";
    league[1].fielders[3].index = "255";
    // A pitcher's index is not kept: whatever the file says, the record holds 200. Fielder indexes
    // are kept, rounded to tens.
    league[1].pitchers[1].index = "999";
    const League read = Read(LeagueText(league, 1), 1);
    EXPECT_EQ(read[1].fielders[1].trust, "- ");
    EXPECT_EQ(read[1].fielders[1].vsLeft, "ｱ ");
    EXPECT_EQ(read[1].fielders[2].trust, "信");
    EXPECT_EQ(read[1].fielders[1].index, "240");
    EXPECT_EQ(read[1].fielders[2].index, "250");
    EXPECT_EQ(read[1].fielders[3].index, "260");
    EXPECT_EQ(read[1].pitchers[1].index, "200");
}

TEST(TeamDataReader, RoundFielderIndex) {
    // The last digit decides: up to 4 rounds down and from 5 up, so 254 gives 250 and 245 gives
    // 250. Rounding up may add a digit, as 999 to 1000 does. Text that is no number, zero, a
    // negative number and the five-digit 99999 all give 240.
    const struct {
        std::string text, rounded;
    } cases[] = {
        {"238", "240"},  {"240", "240"},   {"241", "240"},  {"245", "250"}, {"254", "250"},
        {"255", "260"},  {"999", "1000"},  {"0", "240"},    {"", "240"},    {"abc", "240"},
        {"-300", "240"}, {"99999", "240"}, {"0255", "255"},  // the last digit is not found
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundFielderIndex(c.text), c.rounded) << c.text;
    }
}

TEST(TeamDataReader, IgnoresThirteenthBlockAndKeepsEarlierTeamsOfShortFiles) {
    const League league = MakeLeague(1);
    const std::string bytes = LeagueText(league, 1);
    League extra = MakeLeague(1);
    extra[1].name = "余分なチーム";
    // The thirteenth block carries another name for a first team. If the reader started again at
    // team 1 or wrote past team 12, the league would differ from the one of the twelve blocks.
    const std::string thirteen = bytes + LeagueText(extra, 1).substr(0, 2000);
    EXPECT_EQ(Read(thirteen, 1), league);

    // Eleven blocks: the 12th team keeps what it had.
    const std::string eleven = FirstBlocks(bytes, 11);
    EXPECT_EQ(ReadErrorOf(eleven), 1);
    // The same eleven blocks that are refused when read into an empty league pass here, because
    // team 12 is still there from before. CheckTeamData judges the league and not the file, so a
    // caller that wants to judge the file has to read into an empty league, as ReadErrorOf does.
    League loaded = league;
    ReadTeamDataBytes(loaded, eleven, 1);
    EXPECT_EQ(CheckTeamData(loaded), 1);
}

TEST(TeamDataReader, SectionDataWithinOneHundredLines) {
    const std::string bytes = LeagueText(MakeLeague(1), 1);
    // Each line holds one blank, so the reader must pass over it as empty, yet it still counts
    // towards the lines a section may take.
    const auto blanks = [](int n) {
        std::string lines;
        for (int i = 0; i < n; ++i) {
            lines += " \r\n";
        }
        return lines;
    };
    const std::string managerComment = EncodeShiftJis(std::string(kManagerComment)) + "\r\n";
    const auto managerAfter = [&](int n) {
        std::string edited = bytes;
        edited.insert(edited.find(managerComment) + managerComment.size(), blanks(n));
        return Read(edited, 1)[1].manager.name;
    };
    EXPECT_EQ(managerAfter(99), MakeLeague(1)[1].manager.name);
    EXPECT_EQ(managerAfter(100), "");

    // The fielder section looks at 101 lines for its 16 fielders.
    const std::string fielderComment = EncodeShiftJis(std::string(kLayout1FielderComment)) + "\r\n";
    const auto lastFielderAfter = [&](int n) {
        std::string edited = bytes;
        edited.insert(edited.find(fielderComment) + fielderComment.size(), blanks(n));
        return Read(edited, 1)[1].fielders[16].name;
    };
    EXPECT_EQ(lastFielderAfter(85), MakeLeague(1)[1].fielders[16].name);
    EXPECT_EQ(lastFielderAfter(86), "");
}

// Each malformed file is refused with the read error the loader shows.
TEST(TeamDataReader, MalformedFilesAreRefused) {
    const std::string one = LeagueText(MakeLeague(1), 1);
    const std::string two = LeagueText(MakeLeague(2), 2);
    // The fixed seed gives the same 65536 bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(65536, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random());
    }
    const std::string separator(kSeparatorLine);
    // The last block's stadium comment moved to the end of the file, with no stadium line after it.
    const std::string stadiumComment = EncodeShiftJis(std::string(kStadiumComment) + "\r\n");
    std::string stadiumAtEnd = one;
    const auto commentAt = stadiumAtEnd.rfind(stadiumComment);
    // The search starts behind the comment's own line end, so it finds the end of the stadium line
    // below. Erasing up to there takes away both lines, and only the comment is added again at the
    // end.
    const auto afterStadium = stadiumAtEnd.find("\r\n", commentAt + stadiumComment.size()) + 2;
    stadiumAtEnd.erase(commentAt, afterStadium - commentAt);
    stadiumAtEnd += stadiumComment;
    // The expected number shows how far a file gets. A blank after the first team comment gives 3,
    // since that line has to match exactly. A blank after the first separator gives 1: the look
    // for the header trims separators and finds layout 1, and only the reading itself fails. The
    // layout-2 comment is put in at occurrence 4, so the header still says layout 1.
    const struct {
        const char* what;
        std::string bytes;
        int error;
    } cases[] = {
        {"empty file", "", 3},
        {"binary garbage", garbage, 3},
        {"no separator", ReplacedAll(one, separator, "; -"), 3},
        {"separator as the last line", separator + "\r\n", 3},
        {"unknown header", Replaced(one, std::string(kLayout1TeamComment), "; チーム"), 3},
        {"first team comment with trailing space",
         Replaced(one, std::string(kLayout1TeamComment), std::string(kLayout1TeamComment) + " "),
         3},
        {"first separator with trailing space", Replaced(one, separator, separator + " "), 1},
        {"lower-case rating", Replaced(one, " S ", " s "), 1},
        {"full-width rating", Replaced(two, " A ", " Ａ "), 2},
        {"manager rating missing", Replaced(one, "監督 1", "監督"), 1},
        {"team without symbol", Replaced(two, " SY5 ", " "), 2},
        {"layout-2 block in a layout-1 file",
         Replaced(one, std::string(kLayout1TeamComment), std::string(kLayout2TeamComment), 4), 1},
        {"a fielder line short", WithoutLine(one, 11 + kFielderCount), 1},
        {"last line without line end", one.substr(0, one.size() - 4), 1},
        {"NUL in place of a line", Replaced(two, "\r\n; 監督", std::string("\r\n\0\r\n; 監督", 10)),
         2},
        {"stadium section at the end of the file", stadiumAtEnd, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadErrorOf(c.bytes), c.error) << c.what;
    }
}

TEST(TeamDataReader, UndecodableBytesDoNotStopTheReading) {
    League league = MakeLeague(1);
    // A pair and a single byte that code page 932 does not define.
    league[2].fielders[3].name = DecodeShiftJis("\x8A\xBF\x85\x40\xFD");
    std::string bytes = LeagueText(league, 1);
    // A lead byte at the very end of team 4's team line.
    bytes = Replaced(bytes, "M4 U4H U4V 4", "M4 U4H U4V 4" + DecodeShiftJis("\x81"));
    const League read = Read(bytes, 1);
    EXPECT_EQ(CheckTeamData(read), 1);
    EXPECT_EQ(EncodeShiftJis(read[2].fielders[3].name), "\x8A\xBF\x85\x40\xFD");
    EXPECT_EQ(EncodeShiftJis(read[4].bgm), "4\x81");

    // The undefined bytes must also survive the way out: they are looked for in the written file
    // as raw bytes, not only compared after a second decoding, which could hide a change made the
    // same way twice.
    const std::string written = TeamDataText(read, 1);
    EXPECT_EQ(Read(written, 1), read);
    EXPECT_NE(written.find("\x8A\xBF\x85\x40\xFD"), std::string::npos);
    EXPECT_NE(written.find("4\x81\r\n"), std::string::npos);
}

// A lead byte before a blank or a line end stands alone, so the spaces the writer puts after it
// do not join it: the league reads back the same, and saves again to the same bytes.
TEST(TeamDataReader, ALoneLeadByteKeepsItsPlaceThroughSaving) {
    const std::string lone = DecodeShiftJis("\x81");
    League league = MakeLeague(1);
    league[6].fielders[2].name = "名前" + lone;
    // The blank belongs to the expected value: a one-byte trust is stored padded to two bytes, and
    // the lone byte counts as one.
    league[6].fielders[2].trust = lone + " ";
    league[5].pitchers[4].recovery = "3" + lone;
    // That pitcher line ends with its recovery: the 指数 column, which is not kept, is missing.
    const std::string bytes =
        Replaced(LeagueText(league, 1), "3" + lone + " 200\r\n", "3" + lone + "\r\n");
    const League read = Read(bytes, 1);
    ASSERT_EQ(CheckTeamData(read), 1);
    // The league matches although one pitcher line has no index, because the reader stores 200 for
    // pitchers in any case. The writer then puts the 200 back into that line.
    EXPECT_EQ(read, league);

    const std::string written = TeamDataText(read, 1);
    EXPECT_NE(written.find("\x96\xBC\x91\x4F\x81 "), std::string::npos);  // 名前 and the byte
    EXPECT_NE(written.find("3\x81  200\r\n"), std::string::npos);
    const League reread = Read(written, 1);
    EXPECT_EQ(reread, read);
    EXPECT_EQ(TeamDataText(reread, 1), written);
}

// ---- the failure list for refused files ----

TEST(TeamDataCheck, NamesTeamSectionSlotColumnLabelValueAndLine) {
    League league = MakeLeague(2);
    // Four faults in three teams, set in the order in which the list is expected to give them: by
    // team, and within team 3 the fielder before the pitcher. An emptied value leaves no column of
    // its own in the text, so the values behind it move up and the failure can be reported for
    // another column.
    league[3].fielders[5].run = "s";
    league[3].pitchers[2].quality = "";
    league[7].manager.ratings[8] = "";
    league[9].symbol = "";
    std::string bytes = LeagueText(league, 2);
    // The trace is filled by this reading and handed to ListCheckFailures, where the line numbers
    // are wanted. It is optional: the checks below that look at no line number leave it out.
    ReadTrace trace;
    League read;
    ReadTeamDataBytes(read, bytes, 2, &trace);
    ASSERT_EQ(CheckTeamData(read), 0);

    const auto failures = ListCheckFailures(read, 2, &trace);
    ASSERT_EQ(failures.size(), 4u);
    const int team3 = 2 * kBlockLines;
    EXPECT_EQ(failures[0].team, 3);
    EXPECT_EQ(failures[0].teamName, league[3].name);
    EXPECT_EQ(failures[0].section, CheckSection::Fielder);
    EXPECT_EQ(failures[0].slot, 5);
    EXPECT_EQ(failures[0].column, 12);
    EXPECT_EQ(failures[0].label, "走");
    EXPECT_EQ(failures[0].value, "s");
    EXPECT_EQ(failures[0].line, team3 + 11 + 5);

    // The missing quality letter shifts the line: the letters move up and the recovery value
    // lands in the stamina column.
    EXPECT_EQ(failures[1].section, CheckSection::Pitcher);
    EXPECT_EQ(failures[1].slot, 2);
    EXPECT_EQ(failures[1].column, 11);
    EXPECT_EQ(failures[1].label, "ス");
    EXPECT_EQ(failures[1].value, league[3].pitchers[2].recovery);
    EXPECT_EQ(failures[1].line, team3 + 29 + 2);

    EXPECT_EQ(failures[2].team, 7);
    EXPECT_EQ(failures[2].section, CheckSection::Manager);
    EXPECT_EQ(failures[2].column, 10);
    EXPECT_EQ(failures[2].label, "抑");
    EXPECT_EQ(failures[2].line, 6 * kBlockLines + 9);

    EXPECT_EQ(failures[3].team, 9);
    EXPECT_EQ(failures[3].section, CheckSection::UniformLine);
    EXPECT_EQ(failures[3].label, "BGM");  // the BGM moved into the symbol column
    EXPECT_EQ(failures[3].line, 8 * kBlockLines + 6);
}

TEST(TeamDataCheck, ReportsAMissingBlockOnceAndSymbolsAgainstTheLayout) {
    const std::string bytes = LeagueText(MakeLeague(1), 1);
    const std::string eleven = FirstBlocks(bytes, 11);
    ReadTrace trace;
    League read;
    ReadTeamDataBytes(read, eleven, 1, &trace);
    auto failures = ListCheckFailures(read, 1, &trace);
    ASSERT_FALSE(failures.empty());
    // Team 12 is reported as a missing block and not by its empty fields: the last failure of the
    // list is the block itself.
    EXPECT_EQ(failures.back().team, 12);
    EXPECT_EQ(failures.back().section, CheckSection::Block);

    League league = MakeLeague(1);
    // A team of layout 1 must have no symbol, so a single one is a failure even though the rest of
    // the league is fine.
    league[4].symbol = "X";
    failures = ListCheckFailures(league, 1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].team, 4);
    EXPECT_EQ(failures[0].section, CheckSection::Symbol);
    // The other way round, layout 2 wants a symbol for each team: a correct layout-1 league
    // checked against it gives one failure for each of the 12 teams.
    EXPECT_EQ(ListCheckFailures(MakeLeague(1), 2).size(), 12u);
}

// ---- writing ----

TEST(TeamDataWriter, RoundTripsBothLayoutsByteForByte) {
    for (const int layout : {1, 2}) {
        // The league is taken from a reading and not straight from MakeLeague, so its values
        // already have the form the reader stores, such as padded two-byte columns and rounded
        // indexes. What is compared byte for byte is the first writing with the second, not the
        // writing with LeagueText.
        const League league = Read(LeagueText(MakeLeague(layout), layout), layout);
        const std::string written = TeamDataText(league, layout);
        EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(written)), layout);
        const League reread = Read(written, layout);
        EXPECT_EQ(reread, league);
        EXPECT_EQ(CheckTeamData(reread), layout);
        EXPECT_EQ(TeamDataText(reread, layout), written);
    }
}

TEST(TeamDataWriter, WritesTheCommentsOfItsLayout) {
    for (const int layout : {1, 2}) {
        const std::string written = DecodeShiftJis(TeamDataText(MakeLeague(layout), layout));
        const auto fielder = layout == 1 ? kLayout1FielderComment : kLayout2FielderComment;
        const auto pitcher = layout == 1 ? kLayout1PitcherComment : kLayout2PitcherComment;
        EXPECT_NE(written.find(std::string(fielder) + "\r\n"), std::string::npos);
        EXPECT_NE(written.find(std::string(pitcher) + "\r\n"), std::string::npos);
        // The layouts share out their lines differently: layout 1 has the uniforms on the team
        // line and a section for the stadium, layout 2 the stadium on the team line and a section
        // for the uniforms. The comment of the other layout's section must therefore be missing.
        EXPECT_EQ(written.find(std::string(layout == 1 ? kUniformComment : kStadiumComment)),
                  std::string::npos);
    }
}

// Byte offsets of each column in a written line.
void ExpectColumnsAt(const std::string& line, const std::vector<std::pair<int, std::string>>& at) {
    // Offsets count Shift-JIS bytes from 0, so a full-width character takes two. Only the start of
    // each value is compared; the blank required before it shows that the value to its left has
    // not run into it. An offset must therefore be at least 1, and the mark at the start of a
    // player's line is checked on its own.
    for (const auto& [offset, value] : at) {
        const std::string bytes = EncodeShiftJis(value);
        EXPECT_EQ(line.substr(static_cast<std::size_t>(offset), bytes.size()), bytes)
            << "at " << offset << " in [" << DecodeShiftJis(line) << "]";
        EXPECT_EQ(line[static_cast<std::size_t>(offset) - 1], ' ') << "before " << offset;
    }
}

TEST(TeamDataWriter, KeepsTheColumnPositions) {
    League league = MakeLeague(1);
    FielderRecord& f = league[1].fielders[1];
    f.name = "十六バイトの名前";  // 16 bytes: one space to batSide at 19
    f.trust = "- ";
    PitcherRecord& p = league[1].pitchers[1];
    p.name = "投手";
    p.delivery = "右";
    p.pitchType = "本";
    p.recovery = "3";
    // The indexes below count from 0 within team 1's block: 2 is the team line, 5 the stadium, 8
    // the manager, 11 the first fielder and 29 the first pitcher, each one less than its line
    // number in the file.
    const auto lines = LinesOf(TeamDataText(league, 1));
    ASSERT_GT(lines.size(), 40u);
    ExpectColumnsAt(lines[2], {{2, league[1].name},
                               {28, league[1].abbreviation},
                               {41, league[1].mark},
                               {47, league[1].uniform[1]},
                               {51, league[1].uniform[2]},
                               {58, league[1].bgm}});
    ExpectColumnsAt(lines[5], {{2, league[1].stadium}});
    ExpectColumnsAt(lines[8], {{2, league[1].manager.name},
                               {19, league[1].manager.ratings[1]},
                               {40, league[1].manager.ratings[8]},
                               {43, league[1].manager.ratings[9]}});
    EXPECT_EQ(lines[11].substr(0, 2), f.slotMark + " ");
    ExpectColumnsAt(lines[11], {{2, f.name},
                                {19, f.batSide},
                                {22, f.batType},
                                {25, f.posC},
                                {27, f.pos1B},
                                {35, f.posOF},
                                {38, f.arm},
                                {56, f.power},
                                {58, f.trust},
                                {61, f.vsLeft},
                                {65, f.index}});
    EXPECT_EQ(lines[29].substr(0, 2), "P ");
    ExpectColumnsAt(lines[29], {{2, p.name},
                                {19, p.delivery},
                                {22, p.pitchType},
                                {26, p.speed},
                                {31, p.sharpness},
                                {46, p.stamina},
                                {49, p.recovery},
                                {52, p.index}});

    league = MakeLeague(2);
    const auto lines2 = LinesOf(TeamDataText(league, 2));
    ExpectColumnsAt(lines2[2], {{2, league[1].name}, {47, league[1].stadium}});
    ExpectColumnsAt(lines2[5], {{2, league[1].uniform[1]},
                                {15, league[1].uniform[2]},
                                {28, league[1].symbol},
                                {41, league[1].bgm}});
}

TEST(TeamDataWriter, OverlongValuesStayApart) {
    League league = MakeLeague(1);
    league[1].fielders[1].name = "とても長い名前の選手です";  // 24 bytes, width 17
    league[1].name = "あいうえおかきくけこさしすせそ";        // 30 bytes, width 26
    league[1].manager.ratings[1] = "ABC";                     // fills width 3
    league[1].pitchers[1].name = "田中 太郎";                 // a blank would split the column
    const std::string written = TeamDataText(league, 1);
    const auto lines = LinesOf(written);
    // An overlong value is written whole with one blank after it, so the columns behind it move
    // right instead of joining it. The expected position 2 is where a name starts, behind the
    // one-byte mark and its blank.
    EXPECT_EQ(
        DecodeShiftJis(lines[11]).find("とても長い名前の選手です " + league[1].fielders[1].batSide),
        0u + 2);
    EXPECT_EQ(
        DecodeShiftJis(lines[2]).find("あいうえおかきくけこさしすせそ " + league[1].abbreviation),
        0u + 2);
    // Columns are split at blanks and not at fixed offsets, so the moved values are read back
    // correctly. This is also why the blank inside the pitcher's name has to go: left in, "太郎"
    // would be read as his delivery.
    const League read = Read(written, 1);
    EXPECT_EQ(read[1].fielders[1], league[1].fielders[1]);
    EXPECT_EQ(read[1].manager, league[1].manager);
    EXPECT_EQ(read[1].pitchers[1].name, "田中太郎");
    EXPECT_EQ(read[1].pitchers[1].delivery, league[1].pitchers[1].delivery);
}

// The start of a written file, spelled out here rather than taken from the writer.
std::string FirstTwoLines(const std::string& bytes) {
    const std::size_t second = bytes.find("\r\n") + 2;
    return DecodeShiftJis(bytes.substr(0, bytes.find("\r\n", second)));
}

TEST(TeamDataWriter, WritesTheLayoutOfTheUsersTeamToAFile) {
    const std::string separator(
        ";--------------------------------------------------------------------");
    TempDir dir;
    const std::string target = dir.Path("league.txt").string();
    // Team 1 alone has no symbol: the user's team 5 has one, so the file is of layout 2.
    League two = MakeLeague(2);
    // Clearing team 1's symbol tells a writer that goes by the user's team from one that goes by
    // the first team, which would write layout 1 here.
    two[1].symbol = "";
    const WriteResult result = WriteTeamData(two, 5, target);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(FirstTwoLines(ReadBytes(target)),
              separator + "\r\n; チーム名                  略称         記    球場");
    EXPECT_EQ(ReadBytes(target), TeamDataText(two, 2));

    // Team 1 alone has a symbol: the user's team 6 has none, so the file is of layout 1.
    League one = MakeLeague(1);
    one[1].symbol = "S1";
    ASSERT_TRUE(WriteTeamData(one, 6, target).ok);  // replaces the file, keeping the old one
    EXPECT_EQ(FirstTwoLines(ReadBytes(target)),
              separator + "\r\n; チーム名                  略称         記    UNIFORM    BGM");
    EXPECT_EQ(ReadBytes(target), TeamDataText(one, 1));
    EXPECT_EQ(ReadBytes(target + ".bak"), TeamDataText(two, 2));
    // The folder holds the file and its ".bak" and nothing else, so neither save left a temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(TeamDataWriter, ASaveOverAFileKeepsItsPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows file has no permissions of its own but read-only, which is refused";
#endif
    TempDir dir;
    const std::string target = dir.File("league.txt", "the season before");
    // This is mode 0640. A file newly created under the common umask 022 would get 0644, so the
    // check would notice a save that put a new file in place without carrying the permissions
    // over.
    const fs::perms ownerWritesGroupReads =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, ownerWritesGroupReads);
    ASSERT_TRUE(WriteTeamData(MakeLeague(1), 1, target).ok);
    EXPECT_EQ(fs::status(target).permissions(), ownerWritesGroupReads);
    EXPECT_EQ(ReadBytes(target), TeamDataText(MakeLeague(1), 1));
}

TEST(TeamDataWriter, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    const League league = MakeLeague(1);
    const WriteResult noFolder = WriteTeamData(league, 1, dir.Path("none/league.txt").string());
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.reason.empty());

    // A target that cannot be replaced: a folder with a file in it.
    fs::create_directory(dir.Path("taken"));
    dir.File("taken/keep.txt", "keep");
    const WriteResult taken = WriteTeamData(league, 1, dir.Path("taken").string());
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(taken.reason, "同じ名前のフォルダーがあります。");
    EXPECT_EQ(ReadBytes(dir.Path("taken/keep.txt")), "keep");
    // Only the folder "taken" is left at the top level. The count covers both failed writes:
    // neither a temporary file nor the missing folder "none" was created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // Teams are numbered from 1, so 0 names no team whose symbol could choose the layout, and the
    // write is refused.
    EXPECT_FALSE(WriteTeamData(league, 0, dir.Path("x.txt").string()).ok);
}

// ---- the pitching staff before saving ----

// A staff with the given staminas and relief values (strength + speed points, speed 130 = 1).
void SetStaff(TeamRecord& team, const std::string& staminas) {
    // Slots count from 1 and the characters of `staminas` from 0, so the string needs one letter
    // for each slot. Each record is reset first, which also clears the rookie and traded flags;
    // with equal speeds and letters, only what a test changes afterwards sets the pitchers apart.
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        PitcherRecord& p = team.pitchers[slot];
        p = PitcherRecord();
        p.name = "投手" + std::to_string(slot);
        p.speed = "130";
        for (int column = 5; column <= 9; ++column) {
            PitcherColumn(p, column).assign(1, 'E');
        }
        p.stamina = std::string(1, staminas[static_cast<std::size_t>(slot) - 1]);
    }
}

// SetStaff names each pitcher after his slot, so with "投手" cut off the list shows the former slot
// numbers in their new order.
std::vector<std::string> StaffNames(const TeamRecord& team) {
    std::vector<std::string> names;
    for (const PitcherRecord& p : team.pitchers) {
        names.push_back(p.name.substr(std::string("投手").size()));
    }
    return names;
}

TEST(ArrangePitchingStaff, StartersByStaminaAcesLastRestInStaminaOrder) {
    League league = MakeLeague(1);
    // Slots 7 to 12 have the six best staminas and become the starters in 1 to 6. Of the rest, 3
    // has the highest relief value and takes slot 12, 5 comes next and takes 11, and 1, 2, 4 and 6
    // fill 7 to 10 in their old order.
    SetStaff(league[1], "EEEEEESSAABB");  // best stamina in slots 7..12
    league[1].pitchers[3].speed = "150";  // relief value 5 + 7 + 7
    league[1].pitchers[5].sharpness = "S";
    league[1].pitchers[5].isTraded = true;
    league[1].pitchers[3].isRookie = true;
    ArrangePitchingStaff(league);
    EXPECT_EQ(StaffNames(league[1]), (std::vector<std::string>{"7", "8", "9", "10", "11", "12", "1",
                                                               "2", "4", "6", "5", "3"}));
    // The flags must move with the pitcher: the rookie 3 is now in slot 12, the traded 5 in slot
    // 11, and slot 1 holds the former 7, who has neither.
    EXPECT_TRUE(league[1].pitchers[12].isRookie);
    EXPECT_TRUE(league[1].pitchers[11].isTraded);
    EXPECT_FALSE(league[1].pitchers[1].isRookie || league[1].pitchers[1].isTraded);
}

TEST(ArrangePitchingStaff, Ties) {
    League league = MakeLeague(1);
    // Equal stamina: the lower slot first. Equal relief value: the higher slot takes 12.
    SetStaff(league[2], "CCCCCCCCCCCC");
    league[2].pitchers[8].speed = "150";
    league[2].pitchers[9].speed = "150";
    ArrangePitchingStaff(league);
    EXPECT_EQ(StaffNames(league[2]), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7",
                                                               "10", "11", "12", "8", "9"}));
    // Each team is arranged on its own; arranging twice changes nothing.
    const League once = league;
    // The tie rule is what makes a second arranging harmless: 9, now in slot 12, wins the tie
    // again. If the lower slot took 12, the two would change places with each save.
    ArrangePitchingStaff(league);
    EXPECT_EQ(league, once);
}

}  // namespace
