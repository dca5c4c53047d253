/*
 * Fills and opens one team's roster window through a template shared by fielders and pitchers,
 * each caller supplying view, columns and players.
 */
#include "game/roster_views.h"

#include "table/list_columns.h"

namespace {

// Row r shows slot r of the team, exactly as the record holds it.
template <typename Players>
void ShowRoster(Game& game, TableView& view, TableKind kind, int team, const char* suffix,
                const std::vector<ListColumn>& columns, const Players& players) {
    LayOutList(view, kind, team, game.teams[team].name + suffix, Players::size(), columns,
               kNameColumnWidth);
    // The explicit reference return avoids copying each record, which a plain deduced return would
    // do.
    FillPlayerRows(
        view, [&players](int row) -> const auto& { return players[row]; });
    // Comes after the filling, and sets the view's window id.
    game.screen.ShowTable(view);
}

}  // namespace

void ShowFielderRoster(Game& game, int team) {
    ShowRoster(game, game.fielderRosterViews[team], TableKind::FielderRoster, team, "の野手一覧",
               FielderColumns(), game.teams[team].fielders);
}

void ShowPitcherRoster(Game& game, int team) {
    ShowRoster(game, game.pitcherRosterViews[team], TableKind::PitcherRoster, team, "の投手一覧",
               PitcherColumns(), game.teams[team].pitchers);
}
