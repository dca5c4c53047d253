#pragma once

// A small deterministic league for the phase tests.

#include <string>

#include "data/team_data.h"

// Team t is "Team t" with mark "Mt"; fielder s of team t is "Ft-s" in a slot marked "ms", an
// outfielder rated "C" throughout; pitcher s is "Pt-s", 140 km/h, rated "C" throughout.
inline League SmallLeague() {
    League teams;
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = teams[t];
        const std::string number = std::to_string(t);
        team.name = std::string("Team ").append(number);
        team.mark = std::string("M").append(number);
        for (int s = 1; s <= kFielderCount; ++s) {
            const std::string slot = std::to_string(s);
            team.fielders[s] =
                FielderRecord{std::string("m").append(slot),
                              std::string("F").append(number).append("-").append(slot),
                              "右",
                              "1",
                              "-",
                              "-",
                              "-",
                              "-",
                              "-",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "3 ",
                              "3 ",
                              "250",
                              false,
                              false};
        }
        for (int s = 1; s <= kPitcherCount; ++s) {
            team.pitchers[s] =
                PitcherRecord{std::string("P").append(number).append("-").append(std::to_string(s)),
                              "上手",
                              "本格",
                              "140",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "C",
                              "3",
                              "200",
                              false,
                              false};
        }
    }
    return teams;
}
