#include <array>

#include "trade/trade.h"

namespace {

struct Column {
    const char* title;
    int width;
};

// Column 1 is the team mark; from column 2 on, column c shows fielder record column c.
constexpr std::array<Column, 20> kFielderColumns = {{
    {"チーム", 70}, {"名前", 150}, {"席", 22}, {"タ", 22},   {"捕", 22},   {"一", 22},   {"二", 22},
    {"三", 22},     {"遊", 22},    {"外", 22}, {"肩", 22},   {"走", 22},   {"眼", 22},   {"実", 22},
    {"ス", 22},     {"巧", 22},    {"長", 22}, {"信頼", 45}, {"対左", 45}, {"指数", 45},
}};

// Column 1 is the team mark; from column 2 on, column c shows pitcher record column c - 1.
constexpr std::array<Column, 13> kPitcherColumns = {{
    {"チーム", 70},
    {"名前", 150},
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

// Lays out the list for the current candidates and fills each row with the mark of the
// candidate's team and the columns of his record.
template <std::size_t N, typename ColumnText>
void ShowCandidateList(Game& game, TableView& view, TableKind kind, const std::string& caption,
                       const std::array<Column, N>& columns, ColumnText columnText) {
    const int rows = static_cast<int>(game.tradeCandidateSlot.size());
    view.Kind = kind;
    view.Index = 2;
    view.Caption = caption;
    view.Redimension(rows, static_cast<int>(N));
    view.RowTitleWidth = 0;
    for (int row = 1; row <= rows; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    for (int c = 1; c <= static_cast<int>(N); ++c) {
        view.ColumnTitle[c] = columns[static_cast<std::size_t>(c) - 1].title;
        view.ColumnWidth[c] = columns[static_cast<std::size_t>(c) - 1].width;
        view.ColumnTitleFontSize[c] = 15;
    }
    for (int row = 1; row <= rows; ++row) {
        const auto entry = static_cast<std::size_t>(row) - 1;
        const TeamRecord& team = game.teams[game.tradeCandidateTeam[entry]];
        const int slot = game.tradeCandidateSlot[entry];
        for (int c = 1; c <= static_cast<int>(N); ++c) {
            TableCell& cell = view.Cell(row, c);
            cell.Text = c == 1 ? NarrowFullWidthAscii(team.mark) : columnText(team, slot, c);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}

}  // namespace

void ShowTradeableFielders(Game& game) {
    ShowCandidateList(game, game.tradeableFielderView, TableKind::TradeableFielderList,
                      "トレード可能な野手一覧", kFielderColumns,
                      [](const TeamRecord& team, int slot, int column) {
                          return FielderColumn(team.fielders[slot], column);
                      });
}

void ShowTradeablePitchers(Game& game) {
    ShowCandidateList(game, game.tradeablePitcherView, TableKind::TradeablePitcherList,
                      "トレード可能な投手一覧", kPitcherColumns,
                      [](const TeamRecord& team, int slot, int column) {
                          return PitcherColumn(team.pitchers[slot - kPitcherCodeBase], column - 1);
                      });
}
