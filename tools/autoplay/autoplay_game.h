#pragma once

// One off-season played to its end with the user's team run by the computer teams' own rules:
// it names the rookie the draft rule would name, makes no trade, gives no camp point and saves.

#include <string>

#include "autoplay_screen.h"
#include "game/game.h"

struct AutoplayRun {
    enum class End {
        Saved,     // the league was written to the save path
        NotSaved,  // the game ended without a save path, as asked
        Failed,    // the game ended early or could not write; the message says why
    };
    End end = End::Failed;
    AutoplayScreen::Message message;  // for Failed
};

// The off-season of a league the game's loader has accepted from the file `read`.
AutoplayRun PlayOffSeason(Game& game, AutoplayScreen& screen, const League& league,
                          const LeagueFileStamp& read);

// The draft results, each team's leaving players (named as in the league played) and each
// computer team's camp items.
std::string OffSeasonReport(const Game& game, const League& league);
