#pragma once

#include "game/game.h"

// Hands a click on cell (row, column) of a table window of the given kind and index to the phase
// that waits for it, or drops it.
void TableClick(Game& game, int row, int column, TableKind kind, int index);

// Which branch a click goes to, by the list's kind, gamePhase, the role of the clicked column
// and the cell's lock.
enum class ClickBranch { None, OfferPlayer, CampCell, Draft, TradePartner };
ClickBranch RouteOfClick(const Game& game, int row, int column, TableKind kind, int index);

// A cell the game waits for a click on: one that a click hands to a phase's branch.
struct AwaitedCell {
    const TableView* list = nullptr;  // none: the game waits for no click
    int row = 0;
    int column = 0;
};
// The first such cell of the list, row by row.
AwaitedCell FirstAwaitedCell(const Game& game, const TableView& list);
// The first of the open lists, in the order the player is led to them: the fielders before the
// pitchers, except in the draft's second round when the user's team holds a fielder already.
AwaitedCell FirstAwaitedCell(const Game& game);
