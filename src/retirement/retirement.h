#pragma once

#include "flow/game.h"

// Chooses who leaves every team, announces it, moves the rookies in and starts the trades.
void StartRetirement(Game& game);
