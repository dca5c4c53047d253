#include "retirement/retirement.h"
#include "table/list_columns.h"

void ShowRetiredList(Game& game) {
    TableView& view = game.retiredView;
    LayOutList(view, TableKind::InfoList, 0, "退団選手一覧", kTeamCount,
               {{"チーム", 250}, {"野手", 150}, {"投手", 150}});
    // Built before the rookies move in, so the leaving players are still in their slots.
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        view.Cell(t, 1).Text = team.name;
        view.Cell(t, 2).Text = team.fielders[team.leavingSlot[1]].name;
        view.Cell(t, 3).Text = team.pitchers[team.leavingSlot[2]].name;
    }
    game.screen.ShowTable(view);
}
