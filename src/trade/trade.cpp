#include "trade/trade.h"

// Placeholder bodies until the trades land.
void StartTrade(Game&) {}
void OfferPlayerClick(Game&, int, TableKind) {}
void TradePartnerClick(Game&, int, TableKind) {}
void TradeCancelClick(Game&) {}
