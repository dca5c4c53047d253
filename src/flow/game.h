#pragma once

// The state of one run of the program: the league, the phase and what each phase keeps between
// the user's clicks. The phases are free functions over it.

#include <string>
#include <utility>
#include <vector>

#include "data/team_data.h"
#include "draft/rookies.h"
#include "flow/random_source.h"
#include "flow/screen.h"
#include "table/table_view.h"

inline constexpr char kApplicationTitle[] = "The Kelvoro 2";

// Values of gamePhase: what the program waits for.
enum GamePhase : int {
    kPhaseNoGame = 1,
    kPhaseDraftRunning = 2,
    kPhaseDraftNomination = 3,
    kPhaseSubstituteRunning = 4,
    kPhaseDraftSubstitute = 5,
    kPhaseTradeOffer = 7,
    kPhaseTradePartner = 8,
    kPhaseCamp = 9,
};

struct Game {
    Game(Screen& screenIn, RandomSource randomIn, std::string programFolderIn)
        : screen(screenIn),
          random(std::move(randomIn)),
          programFolder(std::move(programFolderIn)) {}

    Screen& screen;
    RandomSource random;
    std::string programFolder;  // holds Data/, Bgm/ and Help/

    League teams;
    int userTeam = 0;
    bool gameLoaded = false;
    int gamePhase = kPhaseNoGame;

    // Draft conference.
    int draftRound = 0;
    OneBased<RookieFielder, kRookieClassSize> rookieFielders;
    OneBased<RookiePitcher, kRookieClassSize> rookiePitchers;
    OneBased<OneBased<int, 2>, kTeamCount> nominations{};  // (team, round): rookie code, 0 = none
    int draftTurn = 0;
    int substituteTurn = 0;
    TableView rookieFielderView;
    TableView rookiePitcherView;
    TableView draftInfoView;  // also serves the draft results

    // Retirement.
    TableView retiredView;

    // Trade.
    int tradeCount = 0;
    int offeredSlot = 0;
    std::vector<int> tradeCandidateTeam;  // entry i - 1 is candidate i
    std::vector<int> tradeCandidateSlot;
    TableView tradeableFielderView;
    TableView tradeablePitcherView;

    // Roster windows of any team (the phases build the user's).
    OneBased<TableView, kTeamCount> fielderRosterViews;
    OneBased<TableView, kTeamCount> pitcherRosterViews;
};
