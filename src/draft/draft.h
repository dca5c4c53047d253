#pragma once

#include "draft/draft_choice.h"
#include "game/game.h"

// Opens the draft conference, the off-season's first step. Stops at once, before any window
// opens, when the rookie file cannot be read (the program then ends).
void StartDraft(Game& game);
// The draft branches of a table click on the name of a free rookie in a rookie list; the router
// has checked the phase (DraftNomination or DraftSubstitute), the column and the lock.
void DraftTableClick(Game& game, int row, int column, TableKind kind);

// The passes of a round. Each runs until the user's turn comes (and returns in DraftNomination or
// DraftSubstitute) or hands over to the next pass; a call after the user's choice resumes at the
// next turn.
void RunNominations(Game& game);
void RunLottery(Game& game);
void RunSubstituteNominations(Game& game);
void NextDraftRound(Game& game);
void EndDraft(Game& game);
