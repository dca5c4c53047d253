#pragma once

// The program's start-up sequence, shared by the program's entry point and the tests that run the
// whole program in its real windows.

#include "game/game.h"
#include "ui/qt_screen.h"

// The main window, the state of no game, the music, then the first new game.
void StartUp(QtScreen& screen, Game& game);
