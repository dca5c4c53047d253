#pragma once

#include "game/game.h"

// Hands a click on cell (row, column) of a table window of the given kind and index to the phase
// that waits for it, or drops it.
void TableClick(Game& game, int row, int column, TableKind kind, int index);

// Which branch a click goes to, by the list's kind, gamePhase, the role of the clicked column
// and the cell's lock.
enum class ClickBranch { None, OfferPlayer, CampCell, Draft, TradePartner };
ClickBranch RouteOfClick(const Game& game, int row, int column, TableKind kind, int index);
