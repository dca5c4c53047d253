#pragma once

#include <string>
#include <vector>

#include "data/team_data.h"

// A rookie candidate of this year's class and the team that has acquired him (0 = none yet).
struct RookieFielder {
    FielderRecord player;  // slotMark stays empty: the slot keeps its own mark
    int joiningTeam = 0;

    bool operator==(const RookieFielder&) const = default;
};

struct RookiePitcher {
    PitcherRecord player;
    int joiningTeam = 0;

    bool operator==(const RookiePitcher&) const = default;
};

inline constexpr int kRookieClassSize = 12;

// The rookie data file Data/Rookie.dat as read: its first lines, each without its leading and
// trailing blanks and still in Shift-JIS (the draft decodes and cuts only the lines it draws).
struct RookieFile {
    std::vector<std::string> lines;
};
