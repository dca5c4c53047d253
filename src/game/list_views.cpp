/*
 * Maps a list window to the view stored in the game, so callers get a pointer into the game's own
 * state, not a copy.
 */
#include "game/list_views.h"

TableView* ViewOfList(Game& game, TableKind kind, int index) {
    // Tested before the roster arrays are indexed: 0 or 13 yields nullptr for a roster, but does
    // not matter to the other kinds.
    const bool rosterTeam = index >= 1 && index <= kTeamCount;
    switch (kind) {
        case TableKind::FielderRoster:
            return rosterTeam ? &game.fielderRosterViews[index] : nullptr;
        case TableKind::PitcherRoster:
            return rosterTeam ? &game.pitcherRosterViews[index] : nullptr;
        case TableKind::RookieFielderList:
            return &game.draft.rookieFielderView;
        case TableKind::RookiePitcherList:
            return &game.draft.rookiePitcherView;
        case TableKind::TradeableFielderList:
            return &game.trade.fielderView;
        case TableKind::TradeablePitcherList:
            return &game.trade.pitcherView;
        case TableKind::InfoList:
            return nullptr;
    }
    return nullptr;
}

const TableView* ViewOfList(const Game& game, TableKind kind, int index) {
    // The cast is harmless because the other overload only takes addresses, and the result is
    // const again.
    return ViewOfList(const_cast<Game&>(game), kind, index);
}
