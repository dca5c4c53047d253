#include "retirement/retirement.h"

void ShowRetiredList(Game& game) {
    TableView& view = game.retiredView;
    view.Kind = TableKind::InfoList;
    view.Index = 0;
    view.Caption = "退団選手一覧";
    view.Redimension(kTeamCount, 3);
    view.RowTitleWidth = 0;
    for (int row = 1; row <= kTeamCount; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    const char* titles[] = {"チーム", "野手", "投手"};
    const int widths[] = {250, 150, 150};
    for (int column = 1; column <= 3; ++column) {
        view.ColumnTitle[column] = titles[column - 1];
        view.ColumnWidth[column] = widths[column - 1];
        view.ColumnTitleFontSize[column] = 15;
    }
    // Built before the rookies move in, so the leaving players' names are still in their slots.
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        view.Cell(t, 1).Text = team.name;
        view.Cell(t, 2).Text = team.fielders[team.leavingSlot[1]].name;
        view.Cell(t, 3).Text = team.pitchers[team.leavingSlot[2]].name;
    }
    game.screen.ShowTable(view);
}
