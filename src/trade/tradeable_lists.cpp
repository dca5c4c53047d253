#include "table/list_columns.h"
#include "trade/trade.h"

namespace {

// Lays out the list for the current candidates: each row shows the mark of the candidate's team
// and his record.
template <typename RecordOf>
void ShowCandidateList(Game& game, TableView& view, TableKind kind, const std::string& caption,
                       const std::vector<ListColumn>& recordColumns, RecordOf recordOf) {
    LayOutList(view, kind, 2, caption, static_cast<int>(game.tradeCandidateSlot.size()),
               WithTeamMark(recordColumns));
    const auto candidate = [&game](int row) {
        const auto entry = static_cast<std::size_t>(row) - 1;
        return std::pair{game.tradeCandidateTeam[entry], game.tradeCandidateSlot[entry]};
    };
    FillPlayerRows(
        view, [&](int row) -> const auto& {
            const auto [team, slot] = candidate(row);
            return recordOf(game.teams[team], slot);
        });
    const int markColumn = ColumnOf(view, ColumnRole::TeamMark);
    for (int row = 1; row <= view.RowCount; ++row) {
        view.Cell(row, markColumn).Text =
            NarrowFullWidthAscii(game.teams[candidate(row).first].mark);
    }
    game.screen.ShowTable(view);
}

}  // namespace

void ShowTradeableFielders(Game& game) {
    ShowCandidateList(game, game.tradeableFielderView, TableKind::TradeableFielderList,
                      "トレード可能な野手一覧", FielderColumns(150),
                      [](const TeamRecord& team, int slot) -> const FielderRecord& {
                          return team.fielders[slot];
                      });
}

void ShowTradeablePitchers(Game& game) {
    ShowCandidateList(game, game.tradeablePitcherView, TableKind::TradeablePitcherList,
                      "トレード可能な投手一覧", PitcherColumns(150),
                      [](const TeamRecord& team, int slot) -> const PitcherRecord& {
                          return team.pitchers[slot - kPitcherCodeBase];
                      });
}
