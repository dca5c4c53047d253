#pragma once

#include "game/game.h"

// The user's choice of camp points: rating cells of the own roster windows, at most three for
// the whole team, confirmed with the execute button.

inline constexpr int kCampPointLimit = 3;

// "S", "A" and "-" never rise in the camp; every other rating text can.
bool TakesNoPoint(const std::string& rating);

// Three or more "S"/"A" among the rated columns (fielder columns 5..19, posC .. vsLeft; pitcher
// columns 5..10, sharpness .. stamina): the player is strong enough already and takes no point.
bool IsStrongPlayer(const FielderRecord& fielder);
bool IsStrongPlayer(const PitcherRecord& pitcher);

void StartCamp(Game& game);
// Locks and colours blue the cells of the team's roster view that cannot take a point.
void MarkCampLockedFielders(Game& game, int team);
void MarkCampLockedPitchers(Game& game, int team);
// The user clicked a rating cell of an own roster (GamePhase::Camp, a FielderRoster or a
// PitcherRoster).
void CampCellClick(Game& game, int row, int column, TableKind kind, int index);
// The team-status window's 実行.
void CampExecutionClick(Game& game);
