#include "draft/draft_lists.h"

#include "draft/draft_choice.h"
#include "table/list_columns.h"

namespace {

const std::vector<ListColumn> kDraftInfoColumns = {{"チーム", 250}, {"指名選手", 150}};
const std::vector<ListColumn> kDraftResultColumns = {{"チーム", 250}, {"1位", 150}, {"2位", 150}};

}  // namespace

void ShowRookieFielderList(Game& game) {
    TableView& view = game.rookieFielderView;
    // Column c shows record column c + 1: a rookie has no slot mark.
    LayOutList(view, TableKind::RookieFielderList, 0, "新人野手一覧", kRookieClassSize,
               FielderRecordColumns(100));
    for (int row = 1; row <= kRookieClassSize; ++row) {
        for (int column = 2; column <= kFielderColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column - 1);
            cell.Text = FielderColumn(game.rookieFielders[row].player, column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}

void ShowRookiePitcherList(Game& game) {
    TableView& view = game.rookiePitcherView;
    LayOutList(view, TableKind::RookiePitcherList, 0, "新人投手一覧", kRookieClassSize,
               PitcherRecordColumns(100));
    for (int row = 1; row <= kRookieClassSize; ++row) {
        for (int column = 1; column <= kPitcherColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column);
            cell.Text = PitcherColumn(game.rookiePitchers[row].player, column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}

void ShowDraftInfo(Game& game) {
    TableView& view = game.draftInfoView;
    LayOutList(view, TableKind::InfoList, 0, "ドラフト情報", kTeamCount, kDraftInfoColumns);
    for (int team = 1; team <= kTeamCount; ++team) {
        view.Cell(DraftTurnOfTeam(team), 1).Text = game.teams[team].name;
    }
    game.screen.ShowTable(view);
}

void ShowDraftResults(Game& game) {
    TableView& view = game.draftInfoView;
    LayOutList(view, TableKind::InfoList, 0, "ドラフト会議の結果", kTeamCount, kDraftResultColumns);
    for (int team = 1; team <= kTeamCount; ++team) {
        const int row = DraftTurnOfTeam(team);
        view.Cell(row, 1).Text = game.teams[team].name;
        view.Cell(row, 2).Text = RookieName(game, game.teams[team].draftPick[1]);
        view.Cell(row, 3).Text = RookieName(game, game.teams[team].draftPick[2]);
    }
    game.screen.ShowTable(view);
}

std::string RookieName(const Game& game, int rookieCode) {
    if (rookieCode == 0) {
        return "";
    }
    return IsPitcherCode(rookieCode)
               ? game.rookiePitchers[rookieCode - kPitcherCodeBase].player.name
               : game.rookieFielders[rookieCode].player.name;
}

TableView& RookieListOf(Game& game, int rookieCode) {
    return IsPitcherCode(rookieCode) ? game.rookiePitcherView : game.rookieFielderView;
}
