#pragma once

// The driver of the off-season: the one place that knows the order of its steps. Each step is
// started by its entry operation and says by MarkStepDone that it is over; no step names another.

#include <vector>

#include "game/game.h"

// The off-season in the order it is played: the draft conference, the retirement, the trades,
// the camp, saving, and the end of the game.
const std::vector<StepStart>& OffSeasonSteps();

// Replaces the queue with these steps, none started; the next Advance starts the first.
void QueueSteps(Game& game, std::vector<StepStart> steps);

// Starts the next queued step once the one running is done, and the one after it, until a step
// waits for the user or none is left. Runs after the new game and after every user action. While
// it is starting a step it is not entered again: a click that arrives in a pause or a dialog of
// that step is the phases' to drop, and the step it finishes, if any, is seen here on return.
void Advance(Game& game);
