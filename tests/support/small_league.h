#pragma once

// A small deterministic league for the phase tests.

#include <string>

#include "data/team_data.h"
#include "uniform_league.h"

// Team t is "Team t" with mark "Mt"; fielder s of team t is "Ft-s" in a slot marked "ms", an
// outfielder rated "C" throughout; pitcher s is "Pt-s", 140 km/h, rated "C" throughout.
inline League SmallLeague() {
    League teams = UniformLeague("C", "C");
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = teams[t];
        const std::string number = std::to_string(t);
        team.name = "Team " + number;
        team.mark = "M" + number;
        for (int s = 1; s <= kFielderCount; ++s) {
            FielderRecord& fielder = team.fielders[s];
            fielder.slotMark = "m" + std::to_string(s);
            fielder.name = "F" + number + "-" + std::to_string(s);
            fielder.batType = "1";
            for (int column = 5; column <= 9; ++column) {  // posC .. posSS
                FielderColumn(fielder, column) = "-";
            }
            fielder.trust = "3 ";
            fielder.vsLeft = "3 ";
            fielder.index = "250";
        }
        for (int s = 1; s <= kPitcherCount; ++s) {
            PitcherRecord& pitcher = team.pitchers[s];
            pitcher.name = "P" + number + "-" + std::to_string(s);
            pitcher.delivery = "上手";
            pitcher.pitchType = "本格";
            pitcher.recovery = "3";
        }
    }
    return teams;
}
