#include <array>

#include "retirement/retirement.h"

namespace {

struct Column {
    const char* title;
    int width;
};

constexpr std::array<Column, 3> kColumns = {{{"チーム", 250}, {"野手", 150}, {"投手", 150}}};

}  // namespace

void ShowRetiredList(Game& game) {
    TableView& view = game.retiredView;
    view.Kind = TableKind::InfoList;
    view.Index = 0;
    view.Caption = "退団選手一覧";
    view.Redimension(kTeamCount, static_cast<int>(kColumns.size()));
    view.RowTitleWidth = 0;
    for (int row = 1; row <= kTeamCount; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    for (int c = 1; c <= view.ColumnCount; ++c) {
        view.ColumnTitle[c] = kColumns[static_cast<std::size_t>(c) - 1].title;
        view.ColumnWidth[c] = kColumns[static_cast<std::size_t>(c) - 1].width;
        view.ColumnTitleFontSize[c] = 15;
    }
    // Built before the rookies move in, so the leaving players are still in their slots.
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        view.Cell(t, 1).Text = team.name;
        view.Cell(t, 2).Text = team.fielders[team.leavingSlot[1]].name;
        view.Cell(t, 3).Text = team.pitchers[team.leavingSlot[2]].name;
    }
    game.screen.ShowTable(view);
}
