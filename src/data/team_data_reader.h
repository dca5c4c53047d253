#pragma once

// Reads the team data text into the league and checks that every team is complete.
//
// The file is read whole and split into lines (CR LF, LF or CR); text after the last line end is
// not read. Data lines are split into blank-separated columns, so only the order of the columns
// matters. A missing, unreadable or oversized file reads as a file without lines. The text stays
// in Shift-JIS while it is cut into lines and columns; only the values kept are decoded.

#include <string>
#include <string_view>
#include <vector>

#include "data/team_data.h"
#include "data/team_data_format.h"

// What ReadNextLine returns at the end of the text, and again on every later call: the single
// byte 0, the character U+0000 once decoded. It is not blank, so a section still collecting lines
// takes it as data.
inline constexpr std::string_view kEndMarker("\0", 1);
// Larger files are treated as having no lines; a real league is a few dozen kilobytes.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// A file read whole: what was found, and its bytes, which are empty unless it was read.
struct WholeFile {
    enum class Status {
        Read,        // the bytes are the file's
        Empty,       // a regular file without a byte
        Unreadable,  // missing, no regular file, or it cannot be opened
        TooLarge,    // larger than kMaxFileBytes
    };
    Status status = Status::Unreadable;
    std::string bytes;
};
WholeFile ReadWholeFile(const std::string& fileName);

// A text being taken line by line: the position of the next line, and lineNumber counting the
// lines taken (the end marker counts as the line after the last one).
struct TextBuffer {
    std::string_view bytes;
    std::size_t next = 0;
    int lineNumber = 0;
};

// The next line without its line end, still in Shift-JIS; kEndMarker past the last line end.
std::string_view ReadNextLine(TextBuffer& buffer);
// The position of the first CR or LF at or after `at`, else the end of the bytes.
std::size_t FindLineEnd(std::string_view bytes, std::size_t at);

// The line after the first separator (compared after TrimBlanks) within the first 500 lines,
// unchanged and decoded; "" when there is none.
std::string FirstHeaderLine(const std::string& fileName);
std::string FirstHeaderLineOfBytes(std::string_view bytes);
// The layout a first header line announces, compared exactly: 1, 2, or 0 for neither.
int HeaderLayout(const std::string& firstHeaderLine);

// Where each record of a team was read: 1-based file line numbers, 0 when the file did not
// provide it. blockLine is the separator that opened the team's block.
struct TeamReadTrace {
    int blockLine = 0;
    int teamLine = 0;
    int secondLine = 0;  // the stadium line (layout 1) or the uniform line (layout 2)
    int managerLine = 0;
    OneBased<int, kFielderCount> fielderLines;
    OneBased<int, kPitcherCount> pitcherLines;
};
using ReadTrace = OneBased<TeamReadTrace, kTeamCount>;

// Fills the league from a file of layout 1 or 2, overwriting only what the file provides. When a
// trace is given, it records the line of every record read (and is cleared first).
void ReadTeamData(League& teams, const std::string& fileName, int layout,
                  ReadTrace* trace = nullptr);
void ReadTeamDataBytes(League& teams, std::string_view bytes, int layout,
                       ReadTrace* trace = nullptr);

// 1 or 2 when every team is complete and all have (2) or none has (1) a symbol; 0 otherwise.
int CheckTeamData(const League& teams);

// A team data text taken as the game's loader takes it: the first header line gives the layout
// (without one: read error 3, and the league is left as it was); the league is cleared, since the
// reader overwrites only what the file holds, then read in that layout, and it must pass the check
// for it (else read error 1 or 2, the layout).
struct LoadResult {
    int layout = 0;     // 1 or 2; 0 when the file announces neither
    int readError = 0;  // 0 when the league is accepted
};
LoadResult LoadLeague(League& teams, std::string_view bytes, ReadTrace* trace = nullptr);

// The fielder index rounded half up to a multiple of ten, at least "240".
std::string RoundFielderIndex(const std::string& text);

// One failed check, for players whose file is refused: which team, which line of its block,
// which slot and column, and the value found there.
enum class CheckSection {
    Block,        // the team's block is missing from the file (needs a trace)
    TeamLine,     // チーム名 ... line
    StadiumLine,  // layout 1 球場 line
    UniformLine,  // layout 2 UNIFORM line
    Manager,
    Fielder,
    Pitcher,
    Symbol,  // a symbol where the layout has none, or none where it needs one
};

struct CheckFailure {
    int team = 0;  // 1..12
    std::string teamName;
    CheckSection section = CheckSection::Block;
    int slot = 0;       // fielder 1..16 or pitcher 1..12; 0 for the other sections
    int column = 0;     // column of the file line, from 1 (a pitcher line's "P" is column 1)
    std::string label;  // the comment line's label of that column; "" for the slot mark
    std::string value;  // the value as read
    int line = 0;       // file line of the record, 0 when unknown
};

// Every check of CheckTeamData that fails for a league meant to be of the given layout, in team
// and file order. Empty exactly when CheckTeamData(teams) == layout.
std::vector<CheckFailure> ListCheckFailures(const League& teams, int layout,
                                            const ReadTrace* trace = nullptr);

// Why a value of a player's line could not be saved with the player in a team: the check above
// refuses it, or the written line has no room for it, so that the columns after it would move.
struct ValueFault {
    enum Kind { None, Refused, TooLong } kind = None;
    int room = 0;  // for tooLong: the most bytes the line has room for

    explicit operator bool() const { return kind != None; }
};
// Column n (from 1) of the record, numbered as FielderColumn and PitcherColumn number it.
ValueFault SavedValueFault(const FielderRecord& fielder, int column);
ValueFault SavedValueFault(const PitcherRecord& pitcher, int column);
