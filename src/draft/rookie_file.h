#pragma once

// The rookie data file Data/Rookie.dat beside the program: 380 names, 100 fielder rating lines and
// 150 pitcher rating lines (Shift-JIS, one entry a line, in that order). Each draft opening draws
// this year's class of 12 fielders and 12 pitchers from it. The player's own class,
// Data/RookieClass.dat, has the same layout with 24 names (the 12 fielders' then the 12
// pitchers'), 12 fielder lines and 12 pitcher lines: name i goes with fielder line i, name 12 + i
// with pitcher line i.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/team_data_reader.h"
#include "game/game.h"

// How many lines each section of a rookie file has, in file order: names, fielder rating lines,
// pitcher rating lines. Lines after them are not read.
struct RookieFileShape {
    int names;
    int fielders;
    int pitchers;

    constexpr int Lines() const { return names + fielders + pitchers; }
    bool operator==(const RookieFileShape&) const = default;
};
inline constexpr RookieFileShape kRookieFileShape = {380, 100, 150};
inline constexpr RookieFileShape kRookieClassShape = {2 * kRookieClassSize, kRookieClassSize,
                                                      kRookieClassSize};

inline constexpr int kRookieNameLines = kRookieFileShape.names;
inline constexpr int kRookieFielderLines = kRookieFileShape.fielders;
inline constexpr int kRookiePitcherLines = kRookieFileShape.pitchers;
inline constexpr int kRookieFileLines = kRookieFileShape.Lines();

// Where the files lie in the program folder.
inline constexpr char kRookieFilePath[] = "Data/Rookie.dat";
inline constexpr char kRookieClassPath[] = "Data/RookieClass.dat";

// Where the first shape.Lines() lines of the bytes lie (or all of them, when there are fewer). A
// line ends at CR LF, LF or CR; the last one needs none.
RookieFile SplitRookieFile(std::string bytes, RookieFileShape shape = kRookieFileShape);

// A file of these lines (Shift-JIS, without line ends), as an editor or an import makes it.
RookieFile RookieFileOfLines(const std::vector<std::string>& lines);

// The bytes the draft reads the file's lines from: each line as it stands, ended by CR LF, as
// Data/Rookie.dat ships. A file read from such bytes is written back byte for byte.
std::string RookieFileBytes(const RookieFile& file);

// Line n (from 1) of the file as it stands (Shift-JIS, untrimmed).
std::string_view RookieFileLine(const RookieFile& file, int n);

// "30行しかありません(48行が必要です)" when the file has fewer lines than the shape; else "".
std::string MissingLinesFault(const RookieFile& file, RookieFileShape shape = kRookieFileShape);

// The file's first shape.Lines() lines and the first place of them that the draft cannot use
// (ListRookieFaults); nothing when the file or its folder is missing, it cannot be read whole or
// it has fewer lines. It is read as the team data text is, so a folder, a pipe or an oversized
// file reads as having no lines, without waiting.
std::optional<RookieFile> LoadRookieFile(const std::string& path,
                                         RookieFileShape shape = kRookieFileShape);

// A place of the rookie file that the draft cannot use: a value that the league's check would
// refuse once the rookie stands in a team, or one longer than the saved line has room for.
struct RookieFault {
    int line = 0;         // of the file, from 1
    std::string section;  // 名前, 野手 or 投手
    int start = 0;        // the field's first byte in the trimmed line; 0 for a name
    std::string heading;  // the field's title in the rookie lists
    std::string value;    // as the draft stores it
    ValueFault fault;
};

// Every place of the file's first shape.Lines() lines (it has them) that the draft cannot use, in
// file order: any of its lines may be drawn. Empty for a file that any class drawn from it saves
// as the game accepts it.
std::vector<RookieFault> ListRookieFaults(const RookieFile& file,
                                          RookieFileShape shape = kRookieFileShape);

// One place, for the player: 382行目 野手 20バイト目(肩): "X"
std::string DescribeRookieFault(const RookieFault& fault);
// Its value, for the player: "X", or "漢字漢字漢字漢字x" (16バイトまで)
std::string RookieFaultValue(const RookieFault& fault);

// Whether the program folder holds the player's own class (Data/RookieClass.dat), usable or not.
bool HasRookieClass(const std::string& programFolder);

// Refills both rookie pools with this year's class, nobody's yet. When the program folder holds
// the player's own class, the class is that one as it stands, and the team-status window says so;
// else it is drawn from the rookie file: every name line and every rating line serves at most
// once, and a name that a player of the league or a rookie drawn before holds only when no other
// is left. The rookie file is game.rookieFile when there is one (the program folder is then not
// looked at), else Data/Rookie.dat read anew. When the file to take is missing, or has a place the
// draft cannot use, the program ends through BadGameFileExit (naming the file and that place) and
// the result is false.
bool ReadRookieFile(Game& game);

// Where a field sits in a rating line: its 1-based start and its length in Shift-JIS bytes of the
// trimmed line, and the record column of the field it fills (PlayerColumn, TitleOfRecordColumn).
struct RookieColumn {
    int start;
    int count;
    int column;
    bool trimmed;  // false for trust and vsLeft, which keep their spaces
};
// The columns of each kind of rating line, in line order.
std::span<const RookieColumn> RookieColumnsOf(PlayerKind kind);

// The rating fields of one trimmed rating line (Shift-JIS), cut at their byte columns. A column
// past the end of a short line gives what is there.
FielderRecord RookieFielderFromLine(std::string_view line);
PitcherRecord RookiePitcherFromLine(std::string_view line);

// The rating line (Shift-JIS) of the record's rating fields: each at its column, blanks between,
// none at the end. It is cut back into the same fields when each fits its column (trust and
// vsLeft filling theirs) and the first is not blank; an editor checks that by cutting it.
std::string RookieFielderLine(const FielderRecord& fielder);
std::string RookiePitcherLine(const PitcherRecord& pitcher);
