/*
 * Decides which phase, if any, takes a click on a list cell, and finds the first cell where a
 * click would be taken. Both answers come from RouteOfClick, which only reads the game, so a cell
 * reported as awaited is one that TableClick would hand on in the same state. TableClick itself
 * only calls the handler of the chosen branch.
 */
#include "flow/table_click.h"

#include "camp/camp.h"
#include "draft/draft.h"
#include "game/list_views.h"
#include "trade/trade.h"

ClickBranch RouteOfClick(const Game& game, int row, int column, TableKind kind, int index) {
    const TableView* view = ViewOfList(game, kind, index);
    // A window only reports its own cells; anything else is no click on this view.
    if (view == nullptr || row < 1 || row > view->rowCount || column < 1 ||
        column > view->columnCount) {
        return ClickBranch::None;
    }
    // Row and column must have passed the bounds test by here, because both lookups index the view
    // with them.
    const bool locked = view->Cell(row, column).locked;
    const ColumnRole role = view->role[column];
    const GamePhase phase = game.gamePhase;
    switch (kind) {
        case TableKind::FielderRoster:
        case TableKind::PitcherRoster:
            if (phase == GamePhase::TradeOffer && role == ColumnRole::Name && !locked) {
                return ClickBranch::OfferPlayer;
            }
            if (phase == GamePhase::Camp && role == ColumnRole::CampRating && !locked) {
                return ClickBranch::CampCell;
            }
            return ClickBranch::None;
        case TableKind::RookieFielderList:
        case TableKind::RookiePitcherList:
            // Only the two phases that wait for the user pass; during DraftRunning or
            // SubstituteRunning a click on an unlocked name still gives None.
            if ((phase == GamePhase::DraftNomination || phase == GamePhase::DraftSubstitute) &&
                role == ColumnRole::Name && !locked) {
                return ClickBranch::Draft;
            }
            return ClickBranch::None;
        case TableKind::TradeableFielderList:
        case TableKind::TradeablePitcherList:
            // These lists lock nothing.
            return phase == GamePhase::TradePartner && role == ColumnRole::Name
                       ? ClickBranch::TradePartner
                       : ClickBranch::None;
        case TableKind::InfoList:
            return ClickBranch::None;
    }
    return ClickBranch::None;
}

void TableClick(Game& game, int row, int column, TableKind kind, int index) {
    switch (RouteOfClick(game, row, column, kind, index)) {
        case ClickBranch::OfferPlayer:
            OfferPlayerClick(game, row, kind);
            return;
        case ClickBranch::CampCell:
            CampCellClick(game, row, column, kind, index);
            return;
        case ClickBranch::Draft:
            DraftTableClick(game, row, column, kind);
            return;
        case ClickBranch::TradePartner:
            TradePartnerClick(game, row, kind);
            return;
        case ClickBranch::None:
            return;
    }
}

AwaitedCell FirstAwaitedCell(const Game& game, const TableView& list) {
    for (int row = 1; row <= list.rowCount; ++row) {
        for (int column = 1; column <= list.columnCount; ++column) {
            // RouteOfClick looks the view up again by kind and index, so list has to be the view
            // ViewOfList returns for them.
            if (RouteOfClick(game, row, column, list.kind, list.index) != ClickBranch::None) {
                return {&list, row, column};
            }
        }
    }
    return {};
}

AwaitedCell FirstAwaitedCell(const Game& game) {
    if (game.userTeam < 1 || game.userTeam > kTeamCount) {
        return {};
    }
    // In round 2 a first pick who is a fielder puts the pitcher list first; in round 1, or after a
    // pitcher, the fielder list leads. The range check on userTeam must come before this, since it
    // indexes teams.
    const bool pitchersFirst =
        game.draft.round == 2 && !game.teams[game.userTeam].draftPick[1].IsPitcher();
    const TableKind rookies[] = {
        pitchersFirst ? TableKind::RookiePitcherList : TableKind::RookieFielderList,
        pitchersFirst ? TableKind::RookieFielderList : TableKind::RookiePitcherList};
    for (const TableKind kind :
         {TableKind::FielderRoster, TableKind::PitcherRoster, rookies[0], rookies[1],
          TableKind::TradeableFielderList, TableKind::TradeablePitcherList}) {
        const TableView* list = ViewOfList(game, kind, game.userTeam);
        // RouteOfClick does not look at the window, so without the test for 0 a closed list whose
        // view still holds cells could be reported.
        if (list != nullptr && list->window != 0) {
            if (const AwaitedCell cell = FirstAwaitedCell(game, *list); cell.list != nullptr) {
                return cell;
            }
        }
    }
    return {};
}
