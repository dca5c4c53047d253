/*
 * Puts each team's two drafted rookies into the slots of its leaving fielder and pitcher, and logs
 * who left, who came and in which round. SeasonRecordOf later reads these log entries. The code
 * relies on a team's picks being one fielder and one pitcher, since two of a kind would share a
 * slot.
 */
#include <string>
#include <utility>
#include <vector>

#include "retirement/retirement.h"

void JoinRookies(Game& game) {
    std::vector<RosterChange>& changes = game.offSeasonLog.rosterChanges;
    changes.reserve(changes.size() + kTeamCount);
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = game.teams[t];
        FielderRecord& fielderSlot = team.fielders[team.leavingSlot[kLeavingFielder]];
        PitcherRecord& pitcherSlot = team.pitchers[team.leavingSlot[kLeavingPitcher]];
        // Filled in place: a change holds four whole records.
        RosterChange& change = changes.emplace_back();
        change.team = t;
        // The leaving players are copied before the loop overwrites their slots.
        change.leavingFielder = fielderSlot;
        change.leavingPitcher = pitcherSlot;
        for (int round = 1; round <= 2; ++round) {
            const PlayerRef rookie = team.draftPick[round];
            if (rookie.IsPitcher()) {
                pitcherSlot = game.draft.rookiePitchers[rookie.slot].player;
                pitcherSlot.isRookie = true;
                change.rookiePitcher = pitcherSlot;
                change.pitcherRound = round;
            } else {
                // The mark belongs to the slot and not to the player, so it is carried over to the
                // rookie.
                std::string slotMark = std::move(fielderSlot.slotMark);
                fielderSlot = game.draft.rookieFielders[rookie.slot].player;
                fielderSlot.slotMark = std::move(slotMark);
                fielderSlot.isRookie = true;
                // Logged after the mark and the rookie flag are set, so the log matches the
                // roster.
                change.rookieFielder = fielderSlot;
                change.fielderRound = round;
            }
        }
    }
}
