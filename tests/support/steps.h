#pragma once

// The tests of one phase play its step alone, through the driver, and end where it ends.

#include <utility>
#include <vector>

#include "flow/off_season.h"

inline void RunSteps(Game& game, std::vector<StepStart> steps) {
    QueueSteps(game, std::move(steps));
    Advance(game);
}

// Every queued step has started and the last one is over.
inline bool StepsDone(const Game& game) {
    return !game.offSeason.running && game.offSeason.started == game.offSeason.steps.size();
}
