#pragma once

// Where a phase chain stops once it has reached the camp: gamePhase 9 with no window open but
// the user's two rosters. The tests of the phases before the camp end their games there.

#include "flow/game.h"
#include "scripted_screen.h"

inline bool WaitsInTheCamp(const Game& game, const ScriptedScreen& screen) {
    const auto open = [&](const TableView& view) {
        return view.Window != 0 && screen.openTables.count(view.Window) == 1;
    };
    return game.gamePhase == kPhaseCamp && screen.openTables.size() == 2 &&
           open(game.fielderRosterViews[game.userTeam]) &&
           open(game.pitcherRosterViews[game.userTeam]);
}
