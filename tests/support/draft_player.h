#pragma once

// A simple user for headless drafts.

#include "game/game.h"
#include "scripted_screen.h"

// While the draft waits for the user's nomination or substitute, clicks the name of the first
// free rookie of a kind the user may take (fielders first) and confirms it. Returns when the
// draft no longer waits for the user: it has ended, or the chain waits for something else.
void PlayFirstFreeRookies(Game& game, ScriptedScreen& screen);
