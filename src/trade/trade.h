#pragma once

#include "flow/game.h"

void StartTrade(Game& game);
// The user clicked the name of an own player to offer (gamePhase 7, kind 1 or 2, row = slot).
void OfferPlayerClick(Game& game, int row, TableKind kind);
// The user clicked a candidate in a tradeable list (gamePhase 8, kind 6 or 7, row = candidate).
void TradePartnerClick(Game& game, int row, TableKind kind);
// The team-status window's cmdCancel.
void TradeCancelClick(Game& game);
