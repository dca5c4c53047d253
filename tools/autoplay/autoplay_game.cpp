#include "autoplay_game.h"

#include "camp/camp.h"
#include "camp/camp_growth.h"
#include "draft/draft_choice.h"
#include "flow/game_flow.h"
#include "table/table_click.h"
#include "trade/trade.h"

namespace {

// Every user step moves the game on, so a game that needs more has stopped listening.
constexpr int kMaxUserSteps = 100;

// False when the rule finds no rookie the user could still name.
bool NameRookie(Game& game) {
    const DraftPass pass =
        game.gamePhase == kPhaseDraftNomination ? DraftPass::Nomination : DraftPass::Substitute;
    const int code = ChooseComputerRookie(game, game.userTeam, game.draftRound, pass);
    if (code == 0) {
        return false;
    }
    if (IsPitcherCode(code)) {
        TableClick(game, code - kPitcherCodeBase, 1, TableKind::RookiePitcherList,
                   game.rookiePitcherView.Index);
    } else {
        TableClick(game, code, 1, TableKind::RookieFielderList, game.rookieFielderView.Index);
    }
    return true;
}

void ExecuteCampWithoutPoints(Game& game, AutoplayRun& run) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t != game.userTeam) {
            run.fielderItem[t] = FielderTrainingItem(game.teams, t);
            run.pitcherItem[t] = PitcherTrainingItem(game.teams, t);
        }
    }
    CampExecutionClick(game);
}

// One user action for the phase the game waits in; false when it waits for nothing we know.
bool TakeUserStep(Game& game, AutoplayRun& run) {
    switch (game.gamePhase) {
        case kPhaseDraftNomination:
        case kPhaseDraftSubstitute:
            NameRookie(game);
            return true;
        case kPhaseTradeOffer:
        case kPhaseTradePartner:
            TradeCancelClick(game);
            return true;
        case kPhaseCamp:
            ExecuteCampWithoutPoints(game, run);
            return true;
        default:
            return false;
    }
}

const char* FielderItemHeading(int code) {
    switch (code) {
        case item::eye:
            return "眼";
        case item::jitsu:
            return "実";
        case item::su:
            return "ス";
        case item::skill:
            return "巧";
        case item::power:
            return "長";
        default:
            return "-";
    }
}

const char* PitcherItemHeading(int code) {
    switch (code) {
        case item::sharpness:
            return "切";
        case item::control:
            return "制";
        case item::stability:
            return "安";
        case item::quality:
            return "質";
        case item::technique:
            return "術";
        case item::stamina:
            return "ス";
        default:
            return "-";
    }
}

// A draft pick under the kind of its rookie: "野手 name", "投手 name", or "-" for none.
std::string PickText(const Game& game, int code) {
    if (code == 0) {
        return "-";
    }
    return IsPitcherCode(code) ? "投手 " + game.rookiePitchers[code - kPitcherCodeBase].player.name
                               : "野手 " + game.rookieFielders[code].player.name;
}

std::string TeamLabel(const Game& game, int team) {
    return (team < 10 ? " " : "") + std::to_string(team) + " " + game.teams[team].name;
}

}  // namespace

AutoplayRun PlayOffSeason(Game& game, AutoplayScreen& screen) {
    AutoplayRun run;
    ResetGame(game);
    NewGame(game);
    if (!game.gameLoaded && !screen.programEnded) {
        run.end = AutoplayRun::End::Refused;
        run.message = screen.lastMessage;
        return run;
    }
    run.loaded = game.teams;
    for (int step = 0; step < kMaxUserSteps && !screen.programEnded; ++step) {
        if (!TakeUserStep(game, run)) {
            break;
        }
    }
    if (!screen.programEnded) {
        run.message = {"the game stopped waiting in phase " + std::to_string(game.gamePhase),
                       "kelvoro-autoplay"};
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

std::string OffSeasonReport(const Game& game, const AutoplayRun& run) {
    std::string report = "ドラフト結果\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        report += TeamLabel(game, t) + ": " + PickText(game, team.draftPick[1]) + " / " +
                  PickText(game, team.draftPick[2]) + "\n";
    }
    report += "退団選手\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& before = run.loaded[t];
        const TeamRecord& team = game.teams[t];
        const int fielderSlot = team.leavingSlot[1];
        const int pitcherSlot = team.leavingSlot[2];
        report += TeamLabel(game, t) + ": 野手 " +
                  (fielderSlot == 0 ? "-" : before.fielders[fielderSlot].name) + " / 投手 " +
                  (pitcherSlot == 0 ? "-" : before.pitchers[pitcherSlot].name) + "\n";
    }
    report += "キャンプ\n";
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t != game.userTeam) {
            report += TeamLabel(game, t) + ": 野手 " + FielderItemHeading(run.fielderItem[t]) +
                      " / 投手 " + PitcherItemHeading(run.pitcherItem[t]) + "\n";
        }
    }
    return report;
}
