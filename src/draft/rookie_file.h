#pragma once

// The rookie data file Data/Rookie.dat beside the program: 380 names, 100 fielder rating lines and
// 150 pitcher rating lines (Shift-JIS, one entry a line, in that order). Each draft opening draws
// this year's class of 12 fielders and 12 pitchers from it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/team_data_reader.h"
#include "game/game.h"

inline constexpr int kRookieNameLines = 380;
inline constexpr int kRookieFielderLines = 100;
inline constexpr int kRookiePitcherLines = 150;
inline constexpr int kRookieFileLines =
    kRookieNameLines + kRookieFielderLines + kRookiePitcherLines;

// Where the first kRookieFileLines lines of the bytes lie (or all of them, when there are fewer).
RookieFile SplitRookieFile(std::string bytes);

// Why the file has too few lines for the draft: 629行しかありません（630行が必要です）; "" when
// it has them all.
std::string MissingRookieLines(const RookieFile& file);

// The file's first kRookieFileLines lines, trimmed, and why the draft cannot use it: too few lines
// (MissingRookieLines) or the first place of them it cannot use (ListRookieFaults). Nothing when
// the file or its folder is missing or it cannot be read whole. It is read as the team data text
// is, so a folder, a pipe or an oversized file is not read, without waiting.
std::optional<RookieFile> LoadRookieFile(const std::string& path);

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

// Every place of the file that the draft cannot use, in file order: any of its lines may be
// drawn. Empty for a file that any class drawn from it saves as the game accepts it.
std::vector<RookieFault> ListRookieFaults(const RookieFile& file);

// One place, for the player: 382行目 野手 20バイト目(肩): "X"
std::string DescribeRookieFault(const RookieFault& fault);

// Refills both rookie pools with a fresh class, nobody's yet: every name line and every rating
// line serves at most once. The class comes from game.rookieFile when there is one, else from
// Data/Rookie.dat read anew. When the file is missing, or has a place the draft cannot use, the
// program ends through BadGameFileExit (naming that place) and the result is false.
bool ReadRookieFile(Game& game);

// The rating fields of one trimmed rating line (Shift-JIS), cut at their byte columns. A column
// past the end of a short line gives what is there.
FielderRecord RookieFielderFromLine(std::string_view line);
PitcherRecord RookiePitcherFromLine(std::string_view line);
