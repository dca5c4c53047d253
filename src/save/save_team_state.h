#pragma once

#include "game/game.h"

// The save phase: asks for a file name, arranges the pitching staffs, writes the league in the
// layout it was read in. Cancelling asks first whether to leave without saving.
void SaveTeamState(Game& game);
