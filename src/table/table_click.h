#pragma once

#include "flow/game.h"

// Hands a click on cell (row, column) of a table window of the given kind and index to the phase
// that waits for it, or drops it.
void TableClick(Game& game, int row, int column, TableKind kind, int index);
