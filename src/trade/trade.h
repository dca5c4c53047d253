#pragma once

#include <string>

#include "game/game.h"

// The trade phase: the user may complete up to two trades, each an own player given for a player
// of another team with exactly the same strength.

inline constexpr int kTradeLimit = 2;

void StartTrade(Game& game);
// The user clicked the name of an own player to offer (GamePhase::TradeOffer, a FielderRoster or
// a PitcherRoster, row = slot).
void OfferPlayerClick(Game& game, int row, TableKind kind);
// The user clicked a candidate in a tradeable list (GamePhase::TradePartner, row = candidate).
void TradePartnerClick(Game& game, int row, TableKind kind);
// The team-status window's 取消: ends trading (GamePhase::TradeOffer) or drops the offer
// (GamePhase::TradePartner).
void TradeCancelClick(Game& game);

// Opens the user's rosters for an offer, first asking whether to go on once trading has begun;
// ends the phase after the second completed trade.
void ChooseTradePlayer(Game& game);
// Locks and colours blue the rows of the team's roster view whose player is a rookie or was
// traded.
void MarkUntradeableFielders(Game& game, int team);
void MarkUntradeablePitchers(Game& game, int team);
// Lists the other teams' players of exactly the offered player's strength, or reports that
// there are none and asks again.
void FindTradePartners(Game& game);
// Open the list window of the candidates found.
void ShowTradeableFielders(Game& game);
void ShowTradeablePitchers(Game& game);
// Exchanges playerA of teamA (the user's) with playerB of teamB, two players of one kind, and
// announces it. Fielder slots keep their marks; both players are flagged as traded.
void ExchangePlayers(Game& game, int teamA, PlayerRef playerA, int teamB, PlayerRef playerB);
// Closes the phase.
void EndTrade(Game& game);
