#pragma once

#include "game/game.h"

// The two entries of a team's leavingSlot: unlike draftPick, which is indexed by round, it is
// indexed by the kind of player who leaves.
inline constexpr int kLeavingFielder = 1;
inline constexpr int kLeavingPitcher = 2;

// Chooses who leaves every team, announces it and moves the rookies in, all in one go.
void StartRetirement(Game& game);

// Fills every team's leavingSlot: (1) the fielder who makes room for its rookie fielder, (2) the
// pitcher who makes room for its rookie pitcher.
void ChooseRetiringPlayers(Game& game);
// Tells the user who leaves the own team, shows every team's leavers and moves the rookies in;
// the retirement is then over.
void AnnounceRetirements(Game& game);
// Opens the list of every team's two leaving players, row t = team t.
void ShowRetiredList(Game& game);
// Puts every team's two rookies into its two leaving slots; a fielder slot keeps its mark.
void JoinRookies(Game& game);
