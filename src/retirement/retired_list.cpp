/*
 * Builds and shows a table with one row per team, finding the names of its two leavers through
 * leavingSlot, which ChooseRetiringPlayers must have filled first.
 */
#include "retirement/retirement.h"
#include "table/list_columns.h"

void ShowRetiredList(Game& game) {
    // Built before the rookies move in, so the leaving players are still in their slots.
    const League& teams = game.teams;
    LayOutTeamList(
        game.retirement.retiredView, "退団選手一覧",
        {{{"チーム", 250}, [&teams](int t) { return teams[t].name; }},
         {{"野手", kNameColumnWidth, 0, ColumnRole::Name, "新人野手に枠を譲って退団する野手"},
          [&teams](int t) {
              // The entry is a slot number counted from 1, not a player: a 5 shows the name in
              // fielders[5].
              return teams[t].fielders[teams[t].leavingSlot[kLeavingFielder]].name;
          }},
         {{"投手", kNameColumnWidth, 0, ColumnRole::Name, "新人投手に枠を譲って退団する投手"},
          [&teams](int t) {
              return teams[t].pitchers[teams[t].leavingSlot[kLeavingPitcher]].name;
          }}},
        [](int team) { return team; });
    game.screen.ShowTable(game.retirement.retiredView);
}
