#include "retirement/retirement.h"

void JoinRookies(Game& game) {
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = game.teams[t];
        FielderRecord& fielderSlot = team.fielders[team.leavingSlot[kLeavingFielder]];
        PitcherRecord& pitcherSlot = team.pitchers[team.leavingSlot[kLeavingPitcher]];
        RosterChange change;
        change.team = t;
        change.leavingFielder = fielderSlot;
        change.leavingPitcher = pitcherSlot;
        for (int round = 1; round <= 2; ++round) {
            const int code = team.draftPick[round];
            if (IsPitcherCode(code)) {
                pitcherSlot = game.rookiePitchers[code - kPitcherCodeBase].player;
                pitcherSlot.isRookie = true;
                change.rookiePitcher = pitcherSlot;
                change.pitcherRound = round;
            } else {
                const std::string slotMark = fielderSlot.slotMark;
                fielderSlot = game.rookieFielders[code].player;
                fielderSlot.slotMark = slotMark;
                fielderSlot.isRookie = true;
                change.rookieFielder = fielderSlot;
                change.fielderRound = round;
            }
        }
        game.offSeasonLog.rosterChanges.push_back(change);
    }
}
