#pragma once

// Everything the user can do to the game, the one way in for every player: the program's
// windows, the scripted player of the tests and kelvoro-autoplay. Each action runs the branch of
// the phase that waits for it, then lets the off-season go on (Advance).

#include "game/game.h"

// The program has started: no game runs, and starting one is offered.
void StartProgram(Game& game);
// The new game, at start-up and from the menu item スタート.
void StartNewGame(Game& game);
// The new game on a league already loaded and checked from the file `read`, in place of the
// file's, from the state of no game: kelvoro-autoplay plays all its games from one reading.
void StartNewGameOn(Game& game, const League& league, const LeagueFileStamp& read);
// A click on cell (row, column) of a list window of the given kind and index.
void ClickTableCell(Game& game, int row, int column, TableKind kind, int index);
// The team-status window's buttons 取消 and 実行.
void PressCancel(Game& game);
void PressExecution(Game& game);

// Whether a game is under way, so that quitting asks first.
bool GameInProgress(const Game& game);
