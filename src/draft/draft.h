#pragma once

#include "flow/game.h"

// Opens the draft conference; the chain goes on to the retirement when it ends.
void StartDraft(Game& game);
// The draft branches of a table click on a rookie list (kind 3 or 4).
void DraftTableClick(Game& game, int row, int column, TableKind kind);
