#include "trade/trade.h"

namespace {

// Rookies and players already traded cannot be offered: their rows turn blue and locked.
template <typename Players>
void MarkUntradeable(Game& game, TableView& view, const Players& players) {
    for (int row = 1; row <= view.rowCount; ++row) {
        if (players[row].isRookie || players[row].isTraded) {
            LockRow(view, row);
        }
    }
    game.screen.RefreshTable(view);
}

}  // namespace

void MarkUntradeableFielders(Game& game, int team) {
    MarkUntradeable(game, game.fielderRosterViews[team], game.teams[team].fielders);
}

void MarkUntradeablePitchers(Game& game, int team) {
    MarkUntradeable(game, game.pitcherRosterViews[team], game.teams[team].pitchers);
}
