/*
 * Searches the other teams for players who can be exchanged for the offered one and moves the
 * phase on to the choice among them. CollectCandidates fills two parallel vectors in game.trade,
 * which the list windows and TradePartnerClick later read by row. With no match, control goes back
 * to ChooseTradePlayer instead, and the phase stays at the offer step.
 */
#include "data/ratings.h"
#include "trade/trade.h"

namespace {

// Every player of another team who is of the offered player's kind, neither a rookie nor traded,
// and of exactly his strength; by team, then slot.
template <typename Players, typename StrengthOf>
void CollectCandidates(Game& game, Players TeamRecord::*players, PlayerKind kind, int target,
                       StrengthOf strengthOf) {
    // Both vectors are cleared and filled together, because entry i of one belongs to entry i of
    // the other. Matches in team 2, slot 5 and team 4, slot 1 become entries 0 and 1, shown in
    // rows 1 and 2.
    game.trade.candidateTeam.clear();
    game.trade.candidatePlayer.clear();
    for (int team = 1; team <= kTeamCount; ++team) {
        if (team == game.userTeam) {
            continue;
        }
        for (int slot = 1; slot <= Players::size(); ++slot) {
            // The member pointer picks the pitchers or the fielders of a team, so one loop serves
            // both kinds. Teams and slots count from 1.
            const auto& player = (game.teams[team].*players)[slot];
            if (!player.isRookie && !player.isTraded && strengthOf(player) == target) {
                game.trade.candidateTeam.push_back(team);
                game.trade.candidatePlayer.push_back({kind, slot});
            }
        }
    }
}

}  // namespace

void FindTradePartners(Game& game) {
    const TeamRecord& user = game.teams[game.userTeam];
    const bool pitcher = game.trade.offered.IsPitcher();
    if (pitcher) {
        CollectCandidates(game, &TeamRecord::pitchers, PlayerKind::Pitcher,
                          PitcherStrength(user.pitchers[game.trade.offered.slot]), PitcherStrength);
    } else {
        CollectCandidates(game, &TeamRecord::fielders, PlayerKind::Fielder,
                          FielderStrength(user.fielders[game.trade.offered.slot]), FielderStrength);
    }
    // OpenOffer opened both rosters, so both are closed, whichever kind was offered.
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);

    if (game.trade.candidatePlayer.empty()) {
        // The offer step is over; the next offer, if any, enables the button again.
        game.screen.SetCancelEnabled(false);
        game.screen.ShowMessage("トレード可能な選手がいませんでした。", MessageButtons::Ok,
                                "トレード不成立");
        game.gamePhase = GamePhase::TradeOffer;
        ChooseTradePlayer(game);
        return;
    }
    // The list is laid out from the candidates just collected, so it can be shown only after the
    // search.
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
    // From here a cancel drops this offer instead of ending the trading.
    game.gamePhase = GamePhase::TradePartner;
}
