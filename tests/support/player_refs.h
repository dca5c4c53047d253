#pragma once

// How a failed comparison of the tests shows a player: "fielder 3", "pitcher 11", "nobody".

#include <ostream>

#include "data/team_data.h"

inline void PrintTo(const PlayerRef& player, std::ostream* out) {
    if (player.IsNobody()) {
        *out << "nobody";
    } else {
        *out << (player.IsPitcher() ? "pitcher " : "fielder ") << player.slot;
    }
}
