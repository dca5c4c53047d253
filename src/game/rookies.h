#pragma once

#include <cstddef>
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

// The rookie data file Data/Rookie.dat as read: its bytes and where its first lines lie in them,
// line ends left out. The draft trims, decodes and cuts only the lines it draws.
struct RookieFile {
    struct Line {
        std::size_t start;
        std::size_t length;
    };
    std::string bytes;
    std::vector<Line> lines;
    // Why the draft cannot use the file, as the player is told of it: too few lines, or the first
    // place it cannot use; "" when it can use every line. Found once as the file is read, however
    // many drafts draw from it.
    std::string unusablePlace;
};
