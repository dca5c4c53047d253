#pragma once

#include "flow/game.h"

// The user's choice of camp points: rating cells of the own roster windows, at most three for
// the whole team, confirmed with the execute button.

inline constexpr int kCampPointLimit = 3;

// Fielder view columns 4..16 show posC .. power; pitcher view columns 5..10 sharpness .. stamina.
inline constexpr int kCampFirstFielderColumn = 4;
inline constexpr int kCampLastFielderColumn = 16;
inline constexpr int kCampFirstPitcherColumn = 5;
inline constexpr int kCampLastPitcherColumn = 10;

// "S", "A" and "-" never rise in the camp; every other rating text can.
bool TakesNoPoint(const std::string& rating);

// Three or more "S"/"A" ratings (fielder columns 5..19, pitcher columns 5..10): the player is
// strong enough already and takes no camp point.
bool IsStrongFielder(const League& teams, int team, int slot);
bool IsStrongPitcher(const League& teams, int team, int slot);

void StartCamp(Game& game);
// Locks and colours blue the cells of the team's roster view that cannot take a point.
void MarkCampLockedFielders(Game& game, int team);
void MarkCampLockedPitchers(Game& game, int team);
// The user clicked a rating cell of an own roster in camp (gamePhase 9, kind 1 or 2).
void CampCellClick(Game& game, int row, int column, TableKind kind, int index);
// The team-status window's cmdExecution.
void CampExecutionClick(Game& game);
