/*
 * Runs the retirement step in one call: the leaving slots are chosen first, and the announcement
 * works from them.
 */
#include "retirement/retirement.h"

void StartRetirement(Game& game) {
    game.screen.SetGameState("選手の退団");
    ChooseRetiringPlayers(game);
    AnnounceRetirements(game);
}

void AnnounceRetirements(Game& game) {
    const TeamRecord& team = game.teams[game.userTeam];
    game.screen.ShowMessage(
        "新人選手入団に伴い、" + team.fielders[team.leavingSlot[kLeavingFielder]].name + "選手と" +
            team.pitchers[team.leavingSlot[kLeavingPitcher]].name + "選手が引退しました。",
        MessageButtons::Ok, team.name + "の退団選手");
    ShowRetiredList(game);
    game.screen.ShowMessage("各球団の退団選手の一覧を表示します。", MessageButtons::Ok,
                            "選手の退団");
    game.screen.CloseTable(game.retirement.retiredView);
    // Must follow the message above: the rookies take over the very slots the leavers' names are
    // read from.
    JoinRookies(game);
    MarkStepDone(game);
}
