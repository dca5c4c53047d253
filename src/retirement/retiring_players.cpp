#include <array>
#include <vector>

#include "data/ratings.h"
#include "retirement/retirement.h"

namespace {

constexpr std::array kPositionFields = {&FielderRecord::posC,  &FielderRecord::pos1B,
                                        &FielderRecord::pos2B, &FielderRecord::pos3B,
                                        &FielderRecord::posSS, &FielderRecord::posOF};

bool SharesPosition(const FielderRecord& rookie, const FielderRecord& fielder) {
    for (const auto position : kPositionFields) {
        if (rookie.*position != "-" && fielder.*position != "-") {
            return true;
        }
    }
    return false;
}

// The team's fielder slots that can play a position of the rookie; all sixteen when none can, so
// that a rookie with no shared position still makes room for himself.
std::vector<int> FielderCandidates(const TeamRecord& team, const FielderRecord& rookie) {
    std::vector<int> slots;
    slots.reserve(kFielderCount);
    for (int slot = 1; slot <= kFielderCount; ++slot) {
        if (SharesPosition(rookie, team.fielders[slot])) {
            slots.push_back(slot);
        }
    }
    if (slots.empty()) {
        for (int slot = 1; slot <= kFielderCount; ++slot) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// The weakest (or strongest) of the slots; scanning in slot order, an equal strength replaces the
// one found so far, so ties go to the higher slot.
template <typename StrengthOf>
int ExtremeSlot(const std::vector<int>& slots, StrengthOf strengthOf, bool strongest) {
    int best = 0;
    int bestStrength = 0;
    for (int slot : slots) {
        const int strength = strengthOf(slot);
        if (best == 0 || (strongest ? strength >= bestStrength : strength <= bestStrength)) {
            best = slot;
            bestStrength = strength;
        }
    }
    return best;
}

// The leaver goes as the weakest in 80 of 100 draws.
bool DrawsWeakest(const Game& game) {
    return DrawFrom(game.random, 100) <= 80;
}

int LeavingFielder(const Game& game, const TeamRecord& team, const FielderRecord& rookie) {
    const auto strengthOf = [&team](int slot) { return FielderStrength(team.fielders[slot]); };
    const bool strongest = !DrawsWeakest(game);
    return ExtremeSlot(FielderCandidates(team, rookie), strengthOf, strongest);
}

// Weakest 80 %, strongest 10 %, strongest of the other eleven 10 %.
// The strengths are reckoned once: up to three scans compare them.
int LeavingPitcher(const Game& game, const TeamRecord& team) {
    std::array<int, kPitcherCount + 1> strengths{};
    std::vector<int> slots;
    slots.reserve(kPitcherCount);
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        strengths[static_cast<std::size_t>(slot)] = PitcherStrength(team.pitchers[slot]);
        slots.push_back(slot);
    }
    const auto strengthOf = [&strengths](int slot) {
        return strengths[static_cast<std::size_t>(slot)];
    };
    if (DrawsWeakest(game)) {
        return ExtremeSlot(slots, strengthOf, false);
    }
    const int strongest = ExtremeSlot(slots, strengthOf, true);
    if (DrawFrom(game.random, 100) <= 50) {
        return strongest;
    }
    std::erase(slots, strongest);
    return ExtremeSlot(slots, strengthOf, true);
}

}  // namespace

void ChooseRetiringPlayers(Game& game) {
    for (const RookieFielder& rookie : game.draft.rookieFielders) {
        TeamRecord& team = game.teams[rookie.joiningTeam];
        team.leavingSlot[kLeavingFielder] = LeavingFielder(game, team, rookie.player);
    }
    for (const RookiePitcher& rookie : game.draft.rookiePitchers) {
        TeamRecord& team = game.teams[rookie.joiningTeam];
        team.leavingSlot[kLeavingPitcher] = LeavingPitcher(game, team);
    }
}
