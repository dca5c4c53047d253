/*
 * Runs the off-season as a queue of entry functions held in the game: each is started in turn, and
 * the loop pauses as long as the latest one has not marked itself done.
 */
#include "flow/off_season.h"

#include <utility>

#include "camp/camp.h"
#include "draft/draft.h"
#include "game/game_end.h"
#include "retirement/retirement.h"
#include "save/save_team_state.h"
#include "trade/trade.h"

const std::vector<StepStart>& OffSeasonSteps() {
    static const std::vector<StepStart> steps = {
        StartDraft, StartRetirement, StartTrade, StartCamp, SaveTeamState, EndGame,
    };
    return steps;
}

void QueueSteps(Game& game, std::vector<StepStart> steps) {
    StopOffSeason(game);
    game.offSeason.steps = std::move(steps);
}

void Advance(Game& game) {
    StepQueue& queue = game.offSeason;
    if (queue.advancing) {
        return;
    }
    // Reset however the step returns: a ProgramEnded unwinds through here.
    struct Advancing {
        bool& flag;
        ~Advancing() { flag = false; }
    } advancing{queue.advancing};
    queue.advancing = true;
    while (!queue.running && queue.started < queue.steps.size()) {
        // The queue is brought up to date before the call because the step may change it: one that
        // finishes at once clears running, and EndGame empties the steps.
        const StepStart start = queue.steps[queue.started];
        ++queue.started;
        queue.running = true;
        start(game);
    }
}
