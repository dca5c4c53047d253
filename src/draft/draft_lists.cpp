/*
 * Turns the draft's state into four table windows. A view is laid out first, then filled and
 * handed to the screen. The rookie lists share one template and keep separate views, while the
 * information and result tables use the same view, so building the results replaces the
 * information. Team tables take their order from DraftTurnOfTeam: team 12 has turn 1 (25 - 24) and
 * team 6 turn 2 (14 - 12).
 */
#include "draft/draft_lists.h"

#include "draft/draft_choice.h"
#include "table/list_columns.h"

namespace {

template <typename Rookies>
void ShowRookieList(Game& game, TableView& view, TableKind kind, const std::string& caption,
                    const std::vector<ListColumn>& columns, const Rookies& rookies) {
    LayOutList(view, kind, 0, caption, kRookieClassSize, columns, kNameColumnWidth);
    // The row number serves directly as the rookie's index in the pool. The explicit reference
    // return type hands over the stored player instead of a copy.
    FillPlayerRows(
        view, [&rookies](int row) -> const auto& { return rookies[row].player; });
    game.screen.ShowTable(view);
}

}  // namespace

void ShowRookieFielderList(Game& game) {
    ShowRookieList(game, game.draft.rookieFielderView, TableKind::RookieFielderList, "新人野手一覧",
                   FielderColumns(), game.draft.rookieFielders);
}

void ShowRookiePitcherList(Game& game) {
    ShowRookieList(game, game.draft.rookiePitcherView, TableKind::RookiePitcherList, "新人投手一覧",
                   PitcherColumns(), game.draft.rookiePitchers);
}

// The nominee column is empty until the team names its rookie in the nomination pass.
void ShowDraftInfo(Game& game) {
    LayOutTeamList(game.draft.infoView, "ドラフト情報",
                   {{{"チーム", 250, 0, ColumnRole::Shown, "指名する順に並んだチーム"},
                     [&game](int team) { return game.teams[team].name; }},
                    {{"指名選手", kNameColumnWidth, 0, ColumnRole::Name, "この巡で指名した新人"},
                     [](int) { return std::string(); }}},
                   DraftTurnOfTeam);
    game.screen.ShowTable(game.draft.infoView);
}

void ShowDraftResults(Game& game) {
    // The inner function captures round by value because that parameter is gone once pick returns;
    // a reference to it would dangle.
    const auto pick = [&game](int round) {
        return [&game, round](int team) {
            return RookieName(game, game.teams[team].draftPick[round]);
        };
    };
    LayOutTeamList(
        game.draft.infoView, "ドラフト会議の結果",
        {{{"チーム", 250}, [&game](int team) { return game.teams[team].name; }},
         {{"1位", kNameColumnWidth, 0, ColumnRole::Name, "1位指名で入団する新人"}, pick(1)},
         {{"2位", kNameColumnWidth, 0, ColumnRole::Name, "2位指名で入団する新人"}, pick(2)}},
        DraftTurnOfTeam);
    game.screen.ShowTable(game.draft.infoView);
}

std::string RookieName(const Game& game, PlayerRef rookie) {
    // Nobody is ruled out before slot is used as an index.
    if (rookie.IsNobody()) {
        return "";
    }
    return rookie.IsPitcher() ? game.draft.rookiePitchers[rookie.slot].player.name
                              : game.draft.rookieFielders[rookie.slot].player.name;
}

TableView& RookieListOf(Game& game, PlayerRef rookie) {
    // Nobody has no case of its own here: whatever IsPitcher refuses gets the fielder list.
    return rookie.IsPitcher() ? game.draft.rookiePitcherView : game.draft.rookieFielderView;
}
