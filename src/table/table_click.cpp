/*
 * Sorts a click by the kind of table and the phase of the game. The view is looked up and the cell
 * checked against its size first; then the branch for the kind decides whether the column counts
 * in the current phase and, if so, calls the handler of the trade, the draft or the camp. A click
 * that fits no phase, or hits a locked cell where locks are looked at, has no effect.
 */
#include "table/table_click.h"

#include "camp/camp.h"
#include "draft/draft.h"
#include "trade/trade.h"

namespace {

// The view behind a window of the given kind: the roster of team `index` for the two roster
// kinds, the one program-wide view for the other lists; nullptr where no branch listens.
const TableView* ViewOf(const Game& game, TableKind kind, int index) {
    // Checked before the roster arrays are indexed; the other kinds do not use the index.
    const bool rosterTeam = index >= 1 && index <= kTeamCount;
    switch (kind) {
        case TableKind::FielderRoster:
            return rosterTeam ? &game.fielderRosterViews[index] : nullptr;
        case TableKind::PitcherRoster:
            return rosterTeam ? &game.pitcherRosterViews[index] : nullptr;
        case TableKind::RookieFielderList:
            return &game.rookieFielderView;
        case TableKind::RookiePitcherList:
            return &game.rookiePitcherView;
        case TableKind::TradeableFielderList:
            return &game.tradeableFielderView;
        case TableKind::TradeablePitcherList:
            return &game.tradeablePitcherView;
        case TableKind::InfoList:
            return nullptr;
    }
    return nullptr;
}

bool IsLocked(const TableView& view, int row, int column) {
    return view.Cell(row, column).Locked;
}

}  // namespace

void TableClick(Game& game, int row, int column, TableKind kind, int index) {
    const TableView* view = ViewOf(game, kind, index);
    // A window only reports its own cells; anything else is no click of this view.
    if (view == nullptr || row < 1 || row > view->RowCount || column < 1 ||
        column > view->ColumnCount) {
        // Leaving here also keeps IsLocked from asking Cell for a cell beyond the view, which
        // would throw.
        return;
    }
    const int phase = game.gamePhase;
    switch (kind) {
        case TableKind::FielderRoster:
            if (phase == kPhaseTradeOffer) {
                if (column == 1 && !IsLocked(*view, row, column)) {
                    OfferPlayerClick(game, row, kind);
                }
            } else if (phase == kPhaseCamp) {
                // 4 to 16 are the six positions and the seven rated abilities; name, batting side
                // and type come before them, trust and the last two columns after.
                if (column >= 4 && column <= 16 && !IsLocked(*view, row, column)) {
                    CampCellClick(game, row, column, kind, index);
                }
            }
            return;
        case TableKind::PitcherRoster:
            if (phase == kPhaseTradeOffer) {
                if (column == 1 && !IsLocked(*view, row, column)) {
                    OfferPlayerClick(game, row, kind);
                }
            } else if (phase == kPhaseCamp) {
                // 5 to 10 are the six rated abilities; speed in 4 and recovery in 11 are left out.
                if (column >= 5 && column <= 10 && !IsLocked(*view, row, column)) {
                    CampCellClick(game, row, column, kind, index);
                }
            }
            return;
        case TableKind::RookieFielderList:
        case TableKind::RookiePitcherList:
            if ((phase == kPhaseDraftNomination || phase == kPhaseDraftSubstitute) && column == 1 &&
                !IsLocked(*view, row, column)) {
                DraftTableClick(game, row, column, kind);
            }
            return;
        case TableKind::TradeableFielderList:
        case TableKind::TradeablePitcherList:
            // In a list led by the team mark the name stands in column 2, not 1.
            if (phase == kPhaseTradePartner && column == 2) {
                TradePartnerClick(game, row, kind);
            }
            return;
        case TableKind::InfoList:
            return;
    }
}
