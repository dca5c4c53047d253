#include "retirement/retirement.h"

void JoinRookies(Game& game) {
    for (TeamRecord& team : game.teams) {
        for (int round = 1; round <= 2; ++round) {
            const int code = team.draftPick[round];
            if (IsPitcherCode(code)) {
                PitcherRecord& slot = team.pitchers[team.leavingSlot[kLeavingPitcher]];
                slot = game.rookiePitchers[code - kPitcherCodeBase].player;
                slot.isRookie = true;
            } else {
                FielderRecord& slot = team.fielders[team.leavingSlot[kLeavingFielder]];
                const std::string slotMark = slot.slotMark;
                slot = game.rookieFielders[code].player;
                slot.slotMark = slotMark;
                slot.isRookie = true;
            }
        }
    }
}
