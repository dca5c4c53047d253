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
        team.name = "Team " + number;
        team.mark = "M" + number;
        for (int s = 1; s <= kFielderCount; ++s) {
            FielderRecord& f = team.fielders[s];
            f.slotMark = "m" + std::to_string(s);
            f.name = "F" + number + "-" + std::to_string(s);
            f.batSide = "右";
            f.batType = "1";
            f.posC = f.pos1B = f.pos2B = f.pos3B = f.posSS = "-";
            f.posOF = "C";
            f.arm = f.run = f.eye = f.jitsu = f.su = f.skill = f.power = "C";
            f.trust = "3 ";
            f.vsLeft = "3 ";
            f.index = "250";
        }
        for (int s = 1; s <= kPitcherCount; ++s) {
            PitcherRecord& p = team.pitchers[s];
            p.name = "P" + number + "-" + std::to_string(s);
            p.delivery = "上手";
            p.pitchType = "本格";
            p.speed = "140";
            p.sharpness = p.control = p.stability = p.quality = p.technique = p.stamina = "C";
            p.recovery = "3";
            p.index = "200";
        }
    }
    return teams;
}
