#pragma once

// The rookie data file Data/Rookie.dat beside the program: 380 names, 100 fielder rating lines and
// 150 pitcher rating lines (Shift-JIS, one entry a line, in that order). Each draft opening draws
// this year's class of 12 fielders and 12 pitchers from it.

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"

inline constexpr int kRookieNameLines = 380;
inline constexpr int kRookieFielderLines = 100;
inline constexpr int kRookiePitcherLines = 150;
inline constexpr int kRookieFileLines =
    kRookieNameLines + kRookieFielderLines + kRookiePitcherLines;

// The file's first kRookieFileLines lines, trimmed; nothing when the file or its folder is
// missing, it cannot be read whole or it has fewer lines. It is read as the team data text is,
// so a folder, a pipe or an oversized file reads as having no lines, without waiting.
std::optional<RookieFile> LoadRookieFile(const std::string& path);

// Refills both rookie pools with a fresh class, nobody's yet: every name line and every rating
// line serves at most once. The class comes from game.rookieFile when there is one, else from
// Data/Rookie.dat read anew; when that file is unusable the program ends through
// BadGameFileExit and the result is false.
bool ReadRookieFile(Game& game);

// The rating fields of one trimmed rating line (Shift-JIS), cut at their byte columns. A column
// past the end of a short line gives what is there.
FielderRecord RookieFielderFromLine(std::string_view line);
PitcherRecord RookiePitcherFromLine(std::string_view line);
