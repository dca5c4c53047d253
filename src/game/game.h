#pragma once

// The state of one run of the program: the league, the phase and what each phase keeps between
// the user's clicks. The phases are free functions over it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/team_data.h"
#include "game/off_season_log.h"
#include "game/phase_states.h"
#include "game/random_source.h"
#include "game/rookies.h"
#include "game/screen.h"
#include "table/table_view.h"

inline constexpr char kApplicationTitle[] = "The Kelvoro 2";

// What the program waits for: every handler of a click or a button drops what its phase does not
// expect.
enum class GamePhase {
    NoGame,             // no game running, or a game loaded but no step started yet
    DraftRunning,       // the draft's nominations and lotteries run
    DraftNomination,    // the draft waits for the user's nomination
    SubstituteRunning,  // the draft's substitutes run; left so through the retirement
    DraftSubstitute,    // the draft waits for the user's substitute
    TradeOffer,         // the trade waits for the own player the user offers
    TradePartner,       // the trade waits for the partner the user takes
    Camp,               // the camp waits for the user's points and 実行
};

struct Game;

// The entry operation of one step of the off-season. It runs until the step needs the user (it
// then returns with the step still running) or is over (it then calls MarkStepDone last).
using StepStart = void (*)(Game&);

// The steps the driver runs (flow/off_season.h), in order, and how far it has got.
struct StepQueue {
    std::vector<StepStart> steps;
    std::size_t started = 0;  // how many of them have started
    bool running = false;     // the last one started has not marked itself done
    bool advancing = false;   // the driver is starting steps further up the call stack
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
    GamePhase gamePhase = GamePhase::NoGame;
    StepQueue offSeason;
    LeagueFileStamp leagueRead;  // the file the league was loaded from
    OffSeasonLog offSeasonLog;   // what the steps did, for the report written with the save

    // The rookie file read once for every game of a tool's run; none: each draft opening reads
    // Data/RookieClass.dat or Data/Rookie.dat anew.
    const RookieFile* rookieFile = nullptr;
    DraftState draft;
    RetirementState retirement;
    TradeState trade;
    // The camp keeps its choices in the user's roster views.

    // Roster windows of any team (the phases build the user's).
    OneBased<TableView, kTeamCount> fielderRosterViews;
    OneBased<TableView, kTeamCount> pitcherRosterViews;
};

// The last act of a step that is over: the driver starts the next one once the user action or the
// step before has returned to it.
inline void MarkStepDone(Game& game) {
    game.offSeason.running = false;
}

// No step runs any more: the game has ended, or has not begun.
inline void StopOffSeason(Game& game) {
    game.offSeason.steps.clear();
    game.offSeason.started = 0;
    game.offSeason.running = false;
}
