#pragma once

// How the computer teams choose their rookies: the fixed turn order, each team's need (its weakest
// rated ability) and the ranking of the rookie class on one ability. Pure functions of the league
// and the rookie class; none changes any state.

#include <string>

#include "data/team_data_lines.h"
#include "game/game.h"

// The turn 1..12 at which a team acts in every pass of the draft, and its inverse; 0 outside 1..12.
int DraftTurnOfTeam(int team);
int TeamOfDraftTurn(int turn);

// A rated ability a team may need, of a kind of player, by the record column that holds it.
struct Ability {
    PlayerKind kind = PlayerKind::Fielder;
    int column = 0;  // 0: none

    bool operator==(const Ability&) const = default;
};
consteval Ability AbilityOf(std::string FielderRecord::*field) {
    return {PlayerKind::Fielder, RecordColumnOf(field)};
}
consteval Ability AbilityOf(std::string PitcherRecord::*field) {
    return {PlayerKind::Pitcher, RecordColumnOf(field)};
}

// The need at place n of the team's ranking of the fielder abilities (arm, run, eye, skill,
// power), the pitcher abilities (sharpness to technique) or all ten, highest team total first; on
// equal totals the ability listed earlier ranks higher. With n equal to the set's size this is
// the team's weakest ability. None for an n outside the set.
Ability WeakestFielderItem(const Game& game, int team, int n);
Ability WeakestPitcherItem(const Game& game, int team, int n);
Ability WeakestItem(const Game& game, int team, int n);

// The rookie at place n when the class of the ability's kind is ranked on it, best letter first,
// lower index first on equal letters. Whether a rookie is already taken does not matter. Nobody
// for an n outside 1..12.
PlayerRef RankedRookie(const Game& game, Ability ability, int n);

enum class DraftPass { Nomination, Substitute };

// The rookie a computer team names at its turn, or nobody when no rookie of the wanted kind is
// still free.
PlayerRef ChooseComputerRookie(const Game& game, int team, int round, DraftPass pass);
