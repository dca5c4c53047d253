/*
 * Plays one off-season without a person at the screen and turns the result into text.
 * PlayOffSeason starts the game on the given league, then answers one waiting phase per step until
 * the screen reports the program's end, a phase has no answer here, or the steps run out. How it
 * ended is read from what the screen recorded: its save dialogs, messages and save path.
 * OffSeasonReport is meant for the same Game afterwards, together with the league it started from.
 */
#include "autoplay_game.h"

#include "draft/draft_choice.h"
#include "draft/draft_lists.h"
#include "flow/user_actions.h"
#include "retirement/retirement.h"
#include "table/list_columns.h"

namespace {

// Every user step moves the game on, so a game that needs more has stopped listening.
constexpr int kMaxUserSteps = 100;

// False when the rule finds no rookie the user could still name.
bool NameRookie(Game& game) {
    // TakeUserStep calls this in the two draft phases only, so whatever is not a nomination is a
    // substitute pick.
    const DraftPass pass = game.gamePhase == GamePhase::DraftNomination ? DraftPass::Nomination
                                                                        : DraftPass::Substitute;
    const PlayerRef rookie = ChooseComputerRookie(game, game.userTeam, game.draft.round, pass);
    if (rookie.IsNobody()) {
        return false;
    }
    // The slot is a row within one of two lists, so the click must go to the list of the rookie's
    // own kind.
    const TableView& list =
        rookie.IsPitcher() ? game.draft.rookiePitcherView : game.draft.rookieFielderView;
    ClickTableCell(game, rookie.slot, ColumnOf(list, ColumnRole::Name), list.kind, list.index);
    return true;
}

// One user action for the phase the game waits in; false when it waits for nothing we know.
bool TakeUserStep(Game& game) {
    switch (game.gamePhase) {
        case GamePhase::DraftNomination:
        case GamePhase::DraftSubstitute:
            // The result is dropped: a draft with nobody to name still counts as a step, and
            // kMaxUserSteps bounds the loop.
            NameRookie(game);
            return true;
        case GamePhase::TradeOffer:
        case GamePhase::TradePartner:
            PressCancel(game);
            return true;
        case GamePhase::Camp:
            PressExecution(game);  // no points given
            return true;
        default:
            return false;
    }
}

// A draft pick under the kind of its rookie: "野手 name", "投手 name", or "-" for nobody.
std::string PickText(const Game& game, PlayerRef rookie) {
    if (rookie.IsNobody()) {
        return "-";
    }
    return (rookie.IsPitcher() ? "投手 " : "野手 ") + RookieName(game, rookie);
}

std::string TeamLabel(const Game& game, int team) {
    // Pads to two places so the names line up: team 3 starts " 3 ", team 12 starts "12 ".
    return (team < 10 ? " " : "") + std::to_string(team) + " " + game.teams[team].name;
}

}  // namespace

AutoplayRun PlayOffSeason(Game& game, AutoplayScreen& screen, const League& league,
                          const LeagueFileStamp& read) {
    AutoplayRun run;
    StartNewGameOn(game, league, read);
    for (int step = 0; step < kMaxUserSteps && !screen.programEnded; ++step) {
        if (!TakeUserStep(game)) {
            break;
        }
    }
    // Reached both by an unanswered phase and by running out of steps; run.end is still Failed
    // from its default.
    if (!screen.programEnded) {
        run.message = {"ゲームが進まなくなりました。\r自動の操作がない入力を待っています。",
                       "kelvoro-autoplay"};
        return run;
    }
    // The program ended before it asked where to save, so the last message shown is the reason.
    if (screen.saveDialogs == 0) {
        run.message = screen.lastMessage;
        return run;
    }
    if (screen.saveDialogs > 1) {
        run.message = screen.saveFailure;
        return run;
    }
    // Exactly one dialog was opened; an empty path cancelled it.
    run.end = screen.savePath.empty() ? AutoplayRun::End::NotSaved : AutoplayRun::End::Saved;
    return run;
}

std::string OffSeasonReport(const Game& game, const League& league) {
    std::string report = "ドラフト結果\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        report += TeamLabel(game, t) + ": " + PickText(game, team.draftPick[1]) + " / " +
                  PickText(game, team.draftPick[2]) + "\n";
    }
    report += "退団選手\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        // Leaving slots index the rosters as they were before the off-season, so names come from
        // the league, not from game.teams. Slot 0 means nobody left.
        const TeamRecord& before = league[t];
        const TeamRecord& team = game.teams[t];
        const int fielderSlot = team.leavingSlot[kLeavingFielder];
        const int pitcherSlot = team.leavingSlot[kLeavingPitcher];
        report += TeamLabel(game, t) + ": 野手 " +
                  (fielderSlot == 0 ? "-" : before.fielders[fielderSlot].name) + " / 投手 " +
                  (pitcherSlot == 0 ? "-" : before.pitchers[pitcherSlot].name) + "\n";
    }
    report += "キャンプ\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        // The user's team is left out because its camp was executed without points.
        if (t != game.userTeam) {
            const OffSeasonLog& log = game.offSeasonLog;
            report += TeamLabel(game, t) + ": 野手 " +
                      TrainedItemTitle(false, log.fielderTrainingColumn[t]) + " / 投手 " +
                      TrainedItemTitle(true, log.pitcherTrainingColumn[t]) + "\n";
        }
    }
    return report;
}
