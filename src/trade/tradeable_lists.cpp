#include "table/list_columns.h"
#include "trade/trade.h"

namespace {

// Column 1 is the mark of the candidate's team; the record's columns follow from the name on.
std::vector<ListColumn> CandidateColumns(std::vector<ListColumn> recordColumns) {
    recordColumns.insert(recordColumns.begin(), {"チーム", 70});
    return recordColumns;
}

// Lays out the list for the current candidates and fills each row with the mark of the
// candidate's team and the columns of his record.
template <typename ColumnText>
void ShowCandidateList(Game& game, TableView& view, TableKind kind, const std::string& caption,
                       const std::vector<ListColumn>& columns, ColumnText columnText) {
    const int rows = static_cast<int>(game.tradeCandidateSlot.size());
    LayOutList(view, kind, 2, caption, rows, columns);
    for (int row = 1; row <= rows; ++row) {
        const auto entry = static_cast<std::size_t>(row) - 1;
        const TeamRecord& team = game.teams[game.tradeCandidateTeam[entry]];
        const int slot = game.tradeCandidateSlot[entry];
        for (int c = 1; c <= view.ColumnCount; ++c) {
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
                      "トレード可能な野手一覧", CandidateColumns(FielderRecordColumns(150)),
                      [](const TeamRecord& team, int slot, int column) {
                          return FielderColumn(team.fielders[slot], column);
                      });
}

void ShowTradeablePitchers(Game& game) {
    ShowCandidateList(game, game.tradeablePitcherView, TableKind::TradeablePitcherList,
                      "トレード可能な投手一覧", CandidateColumns(PitcherRecordColumns(150)),
                      [](const TeamRecord& team, int slot, int column) {
                          return PitcherColumn(team.pitchers[slot - kPitcherCodeBase], column - 1);
                      });
}
