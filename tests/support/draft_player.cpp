/*
 * Plays the user's side of a draft by clicking one rookie per pass, reading the phase, the first
 * pick and the lists afresh each time because a click moves the game on.
 */
#include "draft_player.h"

#include <stdexcept>

#include "table/list_columns.h"

void PlayFirstFreeRookies(Game& game, ScriptedScreen& screen) {
    while (game.gamePhase == GamePhase::DraftNomination ||
           game.gamePhase == GamePhase::DraftSubstitute) {
        const PlayerRef pick1 = game.teams[game.userTeam].draftPick[1];
        // Round 1 allows both kinds; afterwards only the kind not picked first, so a pitcher in
        // round 1 leaves fielders.
        const bool fieldersAllowed = game.draft.round == 1 || pick1.IsPitcher();
        const bool pitchersAllowed = game.draft.round == 1 || !pick1.IsPitcher();
        int clicks = 0;
        for (const TableView* view :
             {&game.draft.rookieFielderView, &game.draft.rookiePitcherView}) {
            const bool allowed =
                view == &game.draft.rookieFielderView ? fieldersAllowed : pitchersAllowed;
            const int name = ColumnOf(*view, ColumnRole::Name);
            for (int row = 1; allowed && clicks == 0 && row <= view->rowCount; ++row) {
                if (!view->Cell(row, name).locked) {
                    screen.answers.push_back(MessageResult::Yes);
                    screen.ClickCell(game, view->window, row, name);
                    ++clicks;
                }
            }
        }
        // Without a click the phase could not change and the loop would never end.
        if (clicks == 0) {
            throw std::logic_error("the user has no rookie left to take");
        }
    }
}
