/*
 * Runs the user's side of the trade phase as a chain of dialogs and clicks. ChooseTradePlayer is
 * the hub: it opens the rosters and sets TradeOffer, OfferPlayerClick records the offer and starts
 * the partner search, and TradePartnerClick makes the exchange and returns to the hub.
 * TradeCancelClick leaves from either stage, and EndTrade closes the phase. The state between
 * clicks lives in game.trade, where the candidate vectors are parallel and list row r stands for
 * entry r - 1.
 */
#include "trade/trade.h"

#include "game/roster_views.h"
#include "table/list_columns.h"

namespace {

constexpr char kConfirmSuffix[] = "選手でよろしいですか?";

void CloseUserRosters(Game& game) {
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);
}

// Closes the list window of the search that is open (the pitcher list when the candidates are
// pitchers) and the offered player's line beside it.
void CloseTradeableList(Game& game) {
    // The candidates are all of one kind, so the first tells which list is open. front() needs at
    // least one candidate.
    game.screen.CloseTable(game.trade.candidatePlayer.front().IsPitcher() ? game.trade.pitcherView
                                                                          : game.trade.fielderView);
    game.screen.CloseTable(game.trade.offeredView);
}

void OpenOffer(Game& game) {
    ShowFielderRoster(game, game.userTeam);
    ShowPitcherRoster(game, game.userTeam);
    // Marking walks the rows the view has and refreshes its window, so it comes after showing the
    // rosters.
    MarkUntradeableFielders(game, game.userTeam);
    MarkUntradeablePitchers(game, game.userTeam);
}

}  // namespace

void StartTrade(Game& game) {
    game.trade.offered = {};
    // While this is false, ChooseTradePlayer opens the rosters without asking whether to go on.
    game.trade.offerOpened = false;
    game.trade.done = 0;
    game.screen.SetGameState("トレード");
    const MessageResult answer =
        game.screen.ShowMessage("トレードを行いますか?\rトレードは2回まで行うことができます。",
                                MessageButtons::YesNo, "トレードの開始");
    if (answer == MessageResult::Yes) {
        ChooseTradePlayer(game);
    } else {
        EndTrade(game);
    }
}

void ChooseTradePlayer(Game& game) {
    game.screen.SetGameExplanation("");
    if (!game.trade.offerOpened) {
        OpenOffer(game);
        // The limit is tested before the question: once done reaches 2, trading ends without
        // asking.
        game.trade.offerOpened = true;
    } else if (game.trade.done < kTradeLimit &&
               game.screen.ShowMessage("さらに、トレードを行いますか?", MessageButtons::YesNo,
                                       "トレード") == MessageResult::Yes) {
        OpenOffer(game);
    } else {
        EndTrade(game);
        // Returning here keeps the finished phase from being set back to TradeOffer below.
        return;
    }
    game.gamePhase = GamePhase::TradeOffer;
    game.screen.ShowMessage("放出する選手を選択してください。", MessageButtons::Ok,
                            "トレードに出す選手の選択");
    game.screen.SetGameExplanation(
        "選手一覧ウィンドウから、トレードに出したい選手の名前をクリックしてください。\r"
        "青色で表示されている選手は、新人選手またはトレード済み選手であるため、選択できません。\r"
        "トレードを終了したい場合は、取消ボタンを押してください。");
    game.screen.SetCancelEnabled(true);
}

void OfferPlayerClick(Game& game, int row, TableKind kind) {
    const bool pitcher = kind == TableKind::PitcherRoster;
    const TableView& view =
        pitcher ? game.pitcherRosterViews[game.userTeam] : game.fielderRosterViews[game.userTeam];
    if (game.screen.ShowMessage(NameCell(view, row).text + kConfirmSuffix, MessageButtons::YesNo,
                                "放出する選手の選択") != MessageResult::Yes) {
        // Declining changes no state, so another name can be clicked.
        return;
    }
    // Stored before the search, which compares strengths with this player. The clicked row is his
    // slot in the roster.
    game.trade.offered = {pitcher ? PlayerKind::Pitcher : PlayerKind::Fielder, row};
    FindTradePartners(game);
}

void TradePartnerClick(Game& game, int row, TableKind kind) {
    const bool pitcher = kind == TableKind::TradeablePitcherList;
    TableView& view = pitcher ? game.trade.pitcherView : game.trade.fielderView;
    if (game.screen.ShowMessage(NameCell(view, row).text + kConfirmSuffix, MessageButtons::YesNo,
                                pitcher ? "トレードする投手の選択" : "トレードする野手の選択") !=
        MessageResult::Yes) {
        return;
    }
    game.screen.SetCancelEnabled(false);
    const auto candidate = static_cast<std::size_t>(row) - 1;
    ExchangePlayers(game, game.userTeam, game.trade.offered, game.trade.candidateTeam.at(candidate),
                    game.trade.candidatePlayer.at(candidate));
    // The list is closed before ChooseTradePlayer opens the rosters again, and done is raised
    // first because that call tests it against the limit.
    CloseTradeableList(game);
    ++game.trade.done;
    ChooseTradePlayer(game);
}

void TradeCancelClick(Game& game) {
    // The phase decides what cancelling means; in other phases the click does nothing.
    if (game.gamePhase == GamePhase::TradeOffer) {
        if (game.screen.ShowMessage("トレードを終了してよろしいですか？", MessageButtons::YesNo,
                                    "トレードの中止") != MessageResult::Yes) {
            return;
        }
        game.screen.SetCancelEnabled(false);
        CloseUserRosters(game);
        EndTrade(game);
    } else if (game.gamePhase == GamePhase::TradePartner) {
        game.screen.SetCancelEnabled(false);
        game.screen.ShowMessage("トレードを中止します。", MessageButtons::Ok, "トレードの中止");
        CloseTradeableList(game);
        // Since offerOpened is still true, this asks whether to trade further, and a No ends the
        // phase. A dropped offer does not count in done.
        ChooseTradePlayer(game);
    }
}

void EndTrade(Game& game) {
    game.screen.ShowMessage("トレードを終了します。", MessageButtons::Ok, "トレードの終了");
    game.screen.SetGameExplanation("");
    MarkStepDone(game);
}
