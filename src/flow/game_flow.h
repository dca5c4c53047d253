#pragma once

#include <string>
#include <vector>

#include "flow/load_verdict.h"
#include "game/game.h"

// The state of no game running.
void ResetGame(Game& game);
// Load and team choice; once a team is chosen the off-season is queued, to start at the next
// Advance. Called at start-up and by the start menu item (see StartNewGame).
void NewGame(Game& game);
// Asks for the team data text, reads and checks it, reports a refused file.
void LoadGame(Game& game);
// The rest of NewGame once a league is loaded: the team choice and the queued off-season; the
// state of no game when none is loaded or no team is chosen.
void BeginGame(Game& game);
// Every fielder of every team rated "E" in jitsu gets "D"; returns each rating raised.
std::vector<RatingRaise> RaiseJitsuFloor(League& teams);
// Names the user's team and manager in the team-status window and shows it.
void ShowStatusWindow(Game& game);

// How the loader refuses a team data text: read error 1 or 2 (the check of that layout failed)
// or 3 (no team data text at all).
struct ReadErrorMessage {
    std::string title;
    std::string text;
};
ReadErrorMessage ReadErrorOf(int readError);
// The message of a refused file: the read error's text; under it the first place kelvoro-check
// names for the file, and where the player finds them all.
std::string RefusalText(const LoadVerdict& verdict);
