#include "data/text_utils.h"
#include "table/list_columns.h"
#include "trade/trade.h"

namespace {

// The team mark cell of a row: the mark as the list shows it, the team's name on pointing at it.
void SetTeamMark(Game& game, TableView& view, int row, int team) {
    TableCell& cell = view.Cell(row, ColumnOf(view, ColumnRole::TeamMark));
    cell.text = NarrowFullWidthAscii(game.teams[team].mark);
    cell.tip = game.teams[team].name;
}

// Lays out the list for the current candidates in columns led by the team mark: each row shows
// the mark of the candidate's team and his record. Beside it the offered player's own line, in the
// same columns, which no click reaches, so that the player compares before he chooses.
template <typename RecordOf>
void ShowCandidateList(Game& game, TableView& view, TableKind kind, const std::string& caption,
                       const std::vector<ListColumn>& columns, RecordOf recordOf) {
    LayOutList(view, kind, 2, caption, static_cast<int>(game.trade.candidatePlayer.size()), columns,
               kNameColumnWidth);
    const auto candidate = [&game](int row) {
        const auto entry = static_cast<std::size_t>(row) - 1;
        return std::pair{game.trade.candidateTeam[entry], game.trade.candidatePlayer[entry]};
    };
    FillPlayerRows(
        view, [&](int row) -> const auto& {
            const auto [team, player] = candidate(row);
            return recordOf(game.teams[team], player.slot);
        });
    for (int row = 1; row <= view.rowCount; ++row) {
        SetTeamMark(game, view, row, candidate(row).first);
    }
    game.screen.ShowTable(view);

    TableView& offered = game.trade.offeredView;
    LayOutList(offered, TableKind::InfoList, 0, "トレードに出す選手", 1, columns, kNameColumnWidth);
    FillPlayerRows(
        offered, [&](int) -> const auto& {
            return recordOf(game.teams[game.userTeam], game.trade.offered.slot);
        });
    SetTeamMark(game, offered, 1, game.userTeam);
    game.screen.ShowTable(offered);
    game.screen.FocusTable(view);  // the candidates are what the player acts on
}

}  // namespace

void ShowTradeableFielders(Game& game) {
    static const std::vector<ListColumn> columns = WithTeamMark(FielderColumns());
    ShowCandidateList(game, game.trade.fielderView, TableKind::TradeableFielderList,
                      "トレード可能な野手一覧", columns,
                      [](const TeamRecord& team, int slot) -> const FielderRecord& {
                          return team.fielders[slot];
                      });
}

void ShowTradeablePitchers(Game& game) {
    static const std::vector<ListColumn> columns = WithTeamMark(PitcherColumns());
    ShowCandidateList(game, game.trade.pitcherView, TableKind::TradeablePitcherList,
                      "トレード可能な投手一覧", columns,
                      [](const TeamRecord& team, int slot) -> const PitcherRecord& {
                          return team.pitchers[slot];
                      });
}
