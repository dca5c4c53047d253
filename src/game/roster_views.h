#pragma once

#include "game/game.h"

// A new window listing one team's fielders (or pitchers) exactly as they stand in the team
// record, row r = slot r. The caller closes the team's previous window first.
void ShowFielderRoster(Game& game, int team);
void ShowPitcherRoster(Game& game, int team);
