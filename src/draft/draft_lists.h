#pragma once

// The draft's table windows: the two rookie lists the user clicks in, the draft information (what
// each team named in the current pass) and, at the end, the draft results.

#include <string>

#include "game/game.h"

// Each builds its view from scratch and opens a new window for it.
void ShowRookieFielderList(Game& game);
void ShowRookiePitcherList(Game& game);
void ShowDraftInfo(Game& game);
// Built into draftInfoView once the draft information window is closed.
void ShowDraftResults(Game& game);

// The rookie's name; "" for nobody.
std::string RookieName(const Game& game, PlayerRef rookie);
// The rookie list that shows the rookie.
TableView& RookieListOf(Game& game, PlayerRef rookie);
