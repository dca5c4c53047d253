/*
 * Swaps the whole records of two players between their teams' slots, flags both as traded, logs
 * the trade and then announces it.
 */
#include <string>
#include <utility>

#include "data/ratings.h"
#include "trade/trade.h"

void ExchangePlayers(Game& game, int teamA, PlayerRef playerA, int teamB, PlayerRef playerB) {
    std::string announcement;
    if (playerA.IsPitcher()) {
        PitcherRecord& own = game.teams[teamA].pitchers[playerA.slot];
        PitcherRecord& partner = game.teams[teamB].pitchers[playerB.slot];
        // Both references are bound to slots, not to players: from here own is the man teamA
        // receives and partner the one it gave away, hence the order of the names below.
        std::swap(own, partner);
        own.isTraded = true;
        partner.isTraded = true;
        announcement = partner.name + "投手と" + own.name + "投手のトレードが成立しました。";
        game.offSeasonLog.trades.push_back(
            {teamB, true, partner.name, own.name, PitcherStrength(own)});
    } else {
        FielderRecord& own = game.teams[teamA].fielders[playerA.slot];
        FielderRecord& partner = game.teams[teamB].fielders[playerB.slot];
        // The marks belong to the slots: each incoming player takes the mark of his new slot.
        std::swap(own, partner);
        // The record swap carried the marks along, so this second swap puts each back in its slot.
        std::swap(own.slotMark, partner.slotMark);
        own.isTraded = true;
        partner.isTraded = true;
        announcement = partner.name + "選手と" + own.name + "選手のトレードが成立しました。";
        game.offSeasonLog.trades.push_back(
            {teamB, false, partner.name, own.name, FielderStrength(own)});
    }
    game.screen.ShowMessage(announcement, MessageButtons::Ok, "トレード成立");
}
