#include "game/roster_views.h"

#include "table/list_columns.h"

void ShowFielderRoster(Game& game, int team) {
    TableView& view = game.fielderRosterViews[team];
    // Column c shows record column c + 1: the slot mark is not shown.
    LayOutList(view, TableKind::FielderRoster, team, game.teams[team].name + "の野手一覧",
               kFielderCount, FielderRecordColumns(150));
    for (int row = 1; row <= kFielderCount; ++row) {
        for (int column = 2; column <= kFielderColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column - 1);
            cell.Text = FielderColumn(game.teams[team].fielders[row], column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}

void ShowPitcherRoster(Game& game, int team) {
    TableView& view = game.pitcherRosterViews[team];
    LayOutList(view, TableKind::PitcherRoster, team, game.teams[team].name + "の投手一覧",
               kPitcherCount, PitcherRecordColumns(150));
    for (int row = 1; row <= kPitcherCount; ++row) {
        for (int column = 1; column <= kPitcherColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column);
            cell.Text = PitcherColumn(game.teams[team].pitchers[row], column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}
