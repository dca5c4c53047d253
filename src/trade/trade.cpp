#include "trade/trade.h"

#include "game/roster_views.h"
#include "table/list_columns.h"

namespace {

constexpr char kConfirmSuffix[] = "選手でよろしいですか?";

void CloseUserRosters(Game& game) {
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);
}

// The list window of the search that is open: the pitcher list when the candidates are pitchers.
TableView& OpenTradeableList(Game& game) {
    return IsPitcherCode(game.tradeCandidateSlot.front()) ? game.tradeablePitcherView
                                                          : game.tradeableFielderView;
}

void OpenOffer(Game& game) {
    ShowFielderRoster(game, game.userTeam);
    ShowPitcherRoster(game, game.userTeam);
    MarkUntradeableFielders(game, game.userTeam);
    MarkUntradeablePitchers(game, game.userTeam);
}

}  // namespace

void StartTrade(Game& game) {
    game.offeredSlot = 0;
    game.offerOpened = false;
    game.tradesDone = 0;
    game.screen.SetGameState("トレード");
    const int answer =
        game.screen.ShowMessage("トレードを行いますか?\rトレードは2回まで行うことができます。",
                                kButtonsYesNo, "トレードの開始");
    if (answer == kResultYes) {
        ChooseTradePlayer(game);
    } else {
        EndTrade(game);
    }
}

void ChooseTradePlayer(Game& game) {
    game.screen.SetGameExplanation("");
    if (!game.offerOpened) {
        OpenOffer(game);
        game.offerOpened = true;
    } else if (game.tradesDone < kTradeLimit &&
               game.screen.ShowMessage("さらに、トレードを行いますか?", kButtonsYesNo,
                                       "トレード") == kResultYes) {
        OpenOffer(game);
    } else {
        EndTrade(game);
        return;
    }
    game.gamePhase = kPhaseTradeOffer;
    game.screen.ShowMessage("放出する選手を選択してください。", kButtonsOk,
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
    if (game.screen.ShowMessage(NameCell(view, row).Text + kConfirmSuffix, kButtonsYesNo,
                                "放出する選手の選択") != kResultYes) {
        return;
    }
    game.offeredSlot = pitcher ? kPitcherCodeBase + row : row;
    FindTradePartners(game);
}

void TradePartnerClick(Game& game, int row, TableKind kind) {
    const bool pitcher = kind == TableKind::TradeablePitcherList;
    TableView& view = pitcher ? game.tradeablePitcherView : game.tradeableFielderView;
    if (game.screen.ShowMessage(NameCell(view, row).Text + kConfirmSuffix, kButtonsYesNo,
                                pitcher ? "トレードする投手の選択" : "トレードする野手の選択") !=
        kResultYes) {
        return;
    }
    game.screen.SetCancelEnabled(false);
    const auto candidate = static_cast<std::size_t>(row) - 1;
    ExchangePlayers(game, game.userTeam, game.offeredSlot, game.tradeCandidateTeam.at(candidate),
                    game.tradeCandidateSlot.at(candidate));
    game.screen.CloseTable(view);
    ++game.tradesDone;
    ChooseTradePlayer(game);
}

void TradeCancelClick(Game& game) {
    if (game.gamePhase == kPhaseTradeOffer) {
        if (game.screen.ShowMessage("トレードを終了してよろしいですか？", kButtonsYesNo,
                                    "トレードの中止") != kResultYes) {
            return;
        }
        game.screen.SetCancelEnabled(false);
        CloseUserRosters(game);
        EndTrade(game);
    } else if (game.gamePhase == kPhaseTradePartner) {
        game.screen.SetCancelEnabled(false);
        game.screen.ShowMessage("トレードを中止します。", kButtonsOk, "トレードの中止");
        game.screen.CloseTable(OpenTradeableList(game));
        ChooseTradePlayer(game);
    }
}

void EndTrade(Game& game) {
    game.screen.ShowMessage("トレードを終了します。", kButtonsOk, "トレードの終了");
    game.screen.SetGameExplanation("");
    MarkStepDone(game);
}
