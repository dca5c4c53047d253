#pragma once

// The rookie data file Data/Rookie.dat beside the program: 380 names, 100 fielder rating lines and
// 150 pitcher rating lines (Shift-JIS, one entry a line, in that order). Each draft opening draws
// this year's class of 12 fielders and 12 pitchers from it.

#include <string>

#include "game/game.h"

inline constexpr int kRookieNameLines = 380;
inline constexpr int kRookieFielderLines = 100;
inline constexpr int kRookiePitcherLines = 150;
inline constexpr int kRookieFileLines =
    kRookieNameLines + kRookieFielderLines + kRookiePitcherLines;

// Refills both rookie pools with a fresh class, nobody's yet: every name line and every rating
// line serves at most once. When the file or its folder is missing or has fewer lines than it
// needs, the program ends through BadGameFileExit and the result is false.
bool ReadRookieFile(Game& game);

// The rating fields of one trimmed rating line, cut at their Shift-JIS byte columns. A column
// past the end of a short line gives what is there.
FielderRecord RookieFielderFromLine(const std::string& line);
PitcherRecord RookiePitcherFromLine(const std::string& line);
