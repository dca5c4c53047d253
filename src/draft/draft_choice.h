#pragma once

// How the computer teams choose their rookies: the fixed turn order, each team's need (its weakest
// rated ability) and the ranking of the rookie class on one ability. Pure functions of the league
// and the rookie class; none changes any state.

#include "game/game.h"

// The turn 1..12 at which a team acts in every pass of the draft, and its inverse; 0 outside 1..12.
int DraftTurnOfTeam(int team);
int TeamOfDraftTurn(int turn);

// The need item at place n of the team's ranking of the fielder items (arm, run, eye, skill,
// power), the pitcher items (sharpness to technique) or all ten, highest team total first; on
// equal totals the item listed earlier ranks higher. With n equal to the set's size this is the
// team's weakest item. 0 for an n outside the set.
int WeakestFielderItem(const Game& game, int team, int n);
int WeakestPitcherItem(const Game& game, int team, int n);
int WeakestItem(const Game& game, int team, int n);

// The rookie at place n when the class is ranked on one item, best letter first, lower index first
// on equal letters: a fielder code 1..12 (item 11..17) or a pitcher code 101..112 (item 105..110).
// Whether a rookie is already taken does not matter. 0 for an n outside 1..12.
int RankedRookieFielder(const Game& game, int itemCode, int n);
int RankedRookiePitcher(const Game& game, int itemCode, int n);

enum class DraftPass { Nomination, Substitute };

// The rookie code a computer team names at its turn, or 0 when no rookie of the wanted kind is
// still free.
int ChooseComputerRookie(const Game& game, int team, int round, DraftPass pass);
