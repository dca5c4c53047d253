#include "trade/trade.h"

namespace {

bool Untradeable(bool isRookie, bool isTraded) {
    return isRookie || isTraded;
}

}  // namespace

void MarkUntradeableFielders(Game& game, int team) {
    TableView& view = game.fielderRosterViews[team];
    for (int row = 1; row <= view.RowCount; ++row) {
        const FielderRecord& fielder = game.teams[team].fielders[row];
        if (Untradeable(fielder.isRookie, fielder.isTraded)) {
            LockRow(view, row);
        }
    }
    game.screen.RefreshTable(view);
}

void MarkUntradeablePitchers(Game& game, int team) {
    TableView& view = game.pitcherRosterViews[team];
    for (int row = 1; row <= view.RowCount; ++row) {
        const PitcherRecord& pitcher = game.teams[team].pitchers[row];
        if (Untradeable(pitcher.isRookie, pitcher.isTraded)) {
            LockRow(view, row);
        }
    }
    game.screen.RefreshTable(view);
}
