#include "autoplay_game.h"

#include "camp/camp_growth.h"
#include "draft/draft_choice.h"
#include "draft/draft_lists.h"
#include "flow/game_flow.h"
#include "flow/user_actions.h"
#include "retirement/retirement.h"
#include "table/list_columns.h"

namespace {

// Every user step moves the game on, so a game that needs more has stopped listening.
constexpr int kMaxUserSteps = 100;

// False when the rule finds no rookie the user could still name.
bool NameRookie(Game& game) {
    const DraftPass pass = game.gamePhase == GamePhase::DraftNomination ? DraftPass::Nomination
                                                                        : DraftPass::Substitute;
    const int code = ChooseComputerRookie(game, game.userTeam, game.draftRound, pass);
    if (code == 0) {
        return false;
    }
    const TableView& list = IsPitcherCode(code) ? game.rookiePitcherView : game.rookieFielderView;
    const int row = IsPitcherCode(code) ? code - kPitcherCodeBase : code;
    ClickTableCell(game, row, ColumnOf(list, ColumnRole::Name), list.Kind, list.Index);
    return true;
}

void ExecuteCampWithoutPoints(Game& game, AutoplayRun& run) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t != game.userTeam) {
            run.fielderItem[t] = FielderTrainingItem(game.teams, t);
            run.pitcherItem[t] = PitcherTrainingItem(game.teams, t);
        }
    }
    PressExecution(game);
}

// One user action for the phase the game waits in; false when it waits for nothing we know.
bool TakeUserStep(Game& game, AutoplayRun& run) {
    switch (game.gamePhase) {
        case GamePhase::DraftNomination:
        case GamePhase::DraftSubstitute:
            NameRookie(game);
            return true;
        case GamePhase::TradeOffer:
        case GamePhase::TradePartner:
            PressCancel(game);
            return true;
        case GamePhase::Camp:
            ExecuteCampWithoutPoints(game, run);
            return true;
        default:
            return false;
    }
}

// The title the lists give to the record column of an item code; "-" for none.
std::string ItemHeading(int code) {
    const bool pitcher = IsPitcherCode(code);
    const std::string title =
        TitleOfRecordColumn(pitcher, pitcher ? code - kPitcherCodeBase : code);
    return title.empty() ? "-" : title;
}

// A draft pick under the kind of its rookie: "野手 name", "投手 name", or "-" for none.
std::string PickText(const Game& game, int code) {
    if (code == 0) {
        return "-";
    }
    return (IsPitcherCode(code) ? "投手 " : "野手 ") + RookieName(game, code);
}

std::string TeamLabel(const Game& game, int team) {
    return (team < 10 ? " " : "") + std::to_string(team) + " " + game.teams[team].name;
}

}  // namespace

AutoplayRun PlayOffSeason(Game& game, AutoplayScreen& screen, const League& league) {
    AutoplayRun run;
    ResetGame(game);
    StartNewGameOn(game, league);
    for (int step = 0; step < kMaxUserSteps && !screen.programEnded; ++step) {
        if (!TakeUserStep(game, run)) {
            break;
        }
    }
    if (!screen.programEnded) {
        run.message = {"the off-season stopped before its end", "kelvoro-autoplay"};
        return run;
    }
    if (screen.saveDialogs == 0) {
        run.message = screen.lastMessage;
        return run;
    }
    if (screen.saveDialogs > 1) {
        run.message = screen.saveFailure;
        return run;
    }
    run.end = screen.savePath.empty() ? AutoplayRun::End::NotSaved : AutoplayRun::End::Saved;
    return run;
}

std::string OffSeasonReport(const Game& game, const AutoplayRun& run, const League& league) {
    std::string report = "ドラフト結果\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        report += TeamLabel(game, t) + ": " + PickText(game, team.draftPick[1]) + " / " +
                  PickText(game, team.draftPick[2]) + "\n";
    }
    report += "退団選手\n";
    for (int t = 1; t <= kTeamCount; ++t) {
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
        if (t != game.userTeam) {
            report += TeamLabel(game, t) + ": 野手 " + ItemHeading(run.fielderItem[t]) +
                      " / 投手 " + ItemHeading(run.pitcherItem[t]) + "\n";
        }
    }
    return report;
}
