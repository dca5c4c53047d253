#pragma once

#include "flow/game.h"

void StartCamp(Game& game);
// The user clicked a rating cell of an own roster in camp (gamePhase 9, kind 1 or 2).
void CampCellClick(Game& game, int row, int column, TableKind kind, int index);
// The team-status window's cmdExecution.
void CampExecutionClick(Game& game);
