#include "data/ratings.h"
#include "trade/trade.h"

namespace {

// Every player of another team who is of the offered player's kind, neither a rookie nor traded,
// and of exactly his strength; by team, then slot.
template <typename Players, typename StrengthOf>
void CollectCandidates(Game& game, Players TeamRecord::*players, int playerCount, int codeBase,
                       int target, StrengthOf strengthOf) {
    game.tradeCandidateTeam.clear();
    game.tradeCandidateSlot.clear();
    for (int team = 1; team <= kTeamCount; ++team) {
        if (team == game.userTeam) {
            continue;
        }
        for (int slot = 1; slot <= playerCount; ++slot) {
            const auto& player = (game.teams[team].*players)[slot];
            if (!player.isRookie && !player.isTraded && strengthOf(player) == target) {
                game.tradeCandidateTeam.push_back(team);
                game.tradeCandidateSlot.push_back(codeBase + slot);
            }
        }
    }
}

}  // namespace

void FindTradePartners(Game& game) {
    const TeamRecord& user = game.teams[game.userTeam];
    const bool pitcher = IsPitcherCode(game.offeredSlot);
    if (pitcher) {
        CollectCandidates(game, &TeamRecord::pitchers, kPitcherCount, kPitcherCodeBase,
                          PitcherStrength(user.pitchers[game.offeredSlot - kPitcherCodeBase]),
                          PitcherStrength);
    } else {
        CollectCandidates(game, &TeamRecord::fielders, kFielderCount, 0,
                          FielderStrength(user.fielders[game.offeredSlot]), FielderStrength);
    }
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);

    if (game.tradeCandidateSlot.empty()) {
        // The offer step is over; the next offer, if any, enables the button again.
        game.screen.SetCancelEnabled(false);
        game.screen.ShowMessage("トレード可能な選手がいませんでした。", MessageButtons::Ok,
                                "トレード不成立");
        game.gamePhase = GamePhase::TradeOffer;
        ChooseTradePlayer(game);
        return;
    }
    if (pitcher) {
        ShowTradeablePitchers(game);
    } else {
        ShowTradeableFielders(game);
    }
    game.screen.SetGameExplanation(std::string("トレード可能な選手一覧ウィンドウから、") +
                                   (pitcher ? "トレードしたい投手の名前をクリックしてください。"
                                            : "トレードしたい野手の名前をクリックしてください。") +
                                   "\rトレードを取り消したい場合は、取消ボタンを押してください。");
    game.screen.SetCancelEnabled(true);
    game.gamePhase = GamePhase::TradePartner;
}
