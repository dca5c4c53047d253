/*
 * Ends the program in two ways that differ in their message and in closing the status window; both
 * then put the game back to its unloaded state.
 */
#include "game/game_end.h"

#include <string>

void EndGame(Game& game) {
    game.screen.ShowMessage("これでゲームは終了です。お疲れ様でした。", MessageButtons::Ok,
                            std::string(kApplicationTitle) + " の終了");
    game.screen.CloseStatusWindow();
    game.screen.StopMusic();
    game.gameLoaded = false;
    game.gamePhase = GamePhase::NoGame;
    // With the queue emptied, an Advance loop still on the call stack finds 0 < 0 false and stops.
    StopOffSeason(game);
    game.screen.EndProgram();
}

void BadGameFileExit(Game& game, const std::string& place) {
    const std::string text = kBadGameFileText;
    game.screen.ShowMessage(place.empty() ? text : text + "\r" + place, MessageButtons::Ok,
                            kApplicationTitle);
    game.screen.StopMusic();
    game.gameLoaded = false;
    game.gamePhase = GamePhase::NoGame;
    StopOffSeason(game);
    game.screen.EndProgram();
}
