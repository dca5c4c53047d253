#include "draft/draft_lists.h"

#include <array>

#include "draft/draft_choice.h"

namespace {

struct Column {
    const char* title;
    int width;
};

// Column c shows fielder record column c + 1 (a rookie has no slot mark).
constexpr std::array<Column, 19> kRookieFielderColumns = {{
    {"名前", 100}, {"席", 22}, {"タ", 22},   {"捕", 22},   {"一", 22},   {"二", 22}, {"三", 22},
    {"遊", 22},    {"外", 22}, {"肩", 22},   {"走", 22},   {"眼", 22},   {"実", 22}, {"ス", 22},
    {"巧", 22},    {"長", 22}, {"信頼", 45}, {"対左", 45}, {"指数", 45},
}};

// Column c shows pitcher record column c.
constexpr std::array<Column, 12> kRookiePitcherColumns = {{
    {"名前", 100},
    {"投法", 45},
    {"タイプ", 55},
    {"球速", 45},
    {"切", 22},
    {"制", 22},
    {"安", 22},
    {"質", 22},
    {"術", 22},
    {"ス", 22},
    {"回復", 45},
    {"指数", 45},
}};

constexpr std::array<Column, 2> kDraftInfoColumns = {{{"チーム", 250}, {"指名選手", 150}}};
constexpr std::array<Column, 3> kDraftResultColumns = {
    {{"チーム", 250}, {"1位", 150}, {"2位", 150}}};

template <std::size_t N>
void Layout(TableView& view, TableKind kind, const std::array<Column, N>& columns,
            const std::string& caption) {
    view.Kind = kind;
    view.Index = 0;
    view.Caption = caption;
    view.Redimension(kRookieClassSize, static_cast<int>(N));
    view.RowTitleWidth = 0;
    for (int row = 1; row <= view.RowCount; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    for (int c = 1; c <= static_cast<int>(N); ++c) {
        view.ColumnTitle[c] = columns[static_cast<std::size_t>(c) - 1].title;
        view.ColumnWidth[c] = columns[static_cast<std::size_t>(c) - 1].width;
        view.ColumnTitleFontSize[c] = 15;
    }
}

}  // namespace

void ShowRookieFielderList(Game& game) {
    TableView& view = game.rookieFielderView;
    Layout(view, TableKind::RookieFielderList, kRookieFielderColumns, "新人野手一覧");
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
    Layout(view, TableKind::RookiePitcherList, kRookiePitcherColumns, "新人投手一覧");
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
    Layout(view, TableKind::InfoList, kDraftInfoColumns, "ドラフト情報");
    for (int team = 1; team <= kTeamCount; ++team) {
        view.Cell(DraftTurnOfTeam(team), 1).Text = game.teams[team].name;
    }
    game.screen.ShowTable(view);
}

void ShowDraftResults(Game& game) {
    TableView& view = game.draftInfoView;
    Layout(view, TableKind::InfoList, kDraftResultColumns, "ドラフト会議の結果");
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
