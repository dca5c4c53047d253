#pragma once

// The two ways a game ends the program. Neither returns to the game: no step runs after them.

#include "game/game.h"

// The regular end after saving: the last step of the off-season.
void EndGame(Game& game);
// The end when a file the game needs is missing or invalid.
void BadGameFileExit(Game& game);
