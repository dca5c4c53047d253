#pragma once

// What each phase keeps between the user's clicks, one record a phase. A phase's state is its
// own: another phase reads it only where the off-season hands something on (the rookies the draft
// took join their teams in the retirement).

#include <vector>

#include "data/team_data.h"
#include "game/rookies.h"
#include "table/table_view.h"

struct DraftState {
    int round = 0;
    OneBased<RookieFielder, kRookieClassSize> rookieFielders;
    OneBased<RookiePitcher, kRookieClassSize> rookiePitchers;
    OneBased<OneBased<PlayerRef, 2>, kTeamCount> nominations{};  // (team, round)
    int turn = 0;            // of the nomination pass, 1..12 by TeamOfDraftTurn
    int substituteTurn = 0;  // of the substitute pass
    TableView rookieFielderView;
    TableView rookiePitcherView;
    TableView infoView;  // also serves the draft results
};

struct RetirementState {
    TableView retiredView;
};

struct TradeState {
    bool offerOpened = false;  // the rosters have been opened for an offer in this trade phase
    int done = 0;              // completed exchanges, up to kTradeLimit
    PlayerRef offered;         // of the user's roster
    std::vector<int> candidateTeam;  // entry i - 1 is candidate i
    std::vector<PlayerRef> candidatePlayer;
    TableView fielderView;  // the tradeable fielders
    TableView pitcherView;  // the tradeable pitchers
    TableView offeredView;  // the offered player's own line, open with a tradeable list
};
