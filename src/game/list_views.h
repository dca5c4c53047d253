#pragma once

#include "game/game.h"

// The view behind a list window of the given kind and index: the roster of team `index` for the
// two roster kinds, the one view of each other list whatever `index` says. nullptr for a roster
// index outside 1..12 and for the information lists, which several views share and no click
// reaches.
TableView* ViewOfList(Game& game, TableKind kind, int index);
const TableView* ViewOfList(const Game& game, TableKind kind, int index);
