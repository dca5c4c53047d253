/*
 * Wraps each user action in the same pattern: the phase's own handler runs first, then Advance
 * starts whatever step has become due.
 */
#include "flow/user_actions.h"

#include "camp/camp.h"
#include "flow/game_flow.h"
#include "flow/off_season.h"
#include "flow/table_click.h"
#include "trade/trade.h"

void StartProgram(Game& game) {
    ResetGame(game);
}

void StartNewGame(Game& game) {
    NewGame(game);
    Advance(game);
}

// The reset comes first so that it cannot undo the league, stamp and loaded flag set after it,
// which BeginGame then finds in place.
void StartNewGameOn(Game& game, const League& league, const LeagueFileStamp& read) {
    ResetGame(game);
    game.teams = league;
    game.leagueRead = read;
    game.gameLoaded = true;
    BeginGame(game);
    Advance(game);
}

void ClickTableCell(Game& game, int row, int column, TableKind kind, int index) {
    TableClick(game, row, column, kind, index);
    Advance(game);
}

void PressCancel(Game& game) {
    TradeCancelClick(game);
    Advance(game);
}

void PressExecution(Game& game) {
    CampExecutionClick(game);
    Advance(game);
}

bool GameInProgress(const Game& game) {
    return game.gamePhase != GamePhase::NoGame || game.gameLoaded;
}
