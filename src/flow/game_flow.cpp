/*
 * Takes the program from no game to a running off-season, or back again when the load or the team
 * choice yields nothing. Loading leaves its outcome in gameLoaded and leagueRead, and BeginGame
 * goes by those, since LoadGame returns nothing. A started run ends here with its steps queued;
 * otherwise ResetGame makes the start item usable again.
 */
#include "flow/game_flow.h"

#include <string>
#include <vector>

#include "data/check_text.h"
#include "data/team_data_lines.h"
#include "flow/load_verdict.h"
#include "flow/off_season.h"

void ResetGame(Game& game) {
    for (TeamRecord& team : game.teams) {
        team.draftPick = {};
        team.leavingSlot = {};
    }
    game.screen.SetUserTeam("", "");
    game.gameLoaded = false;
    game.gamePhase = GamePhase::NoGame;
    StopOffSeason(game);
    game.screen.SetStartEnabled(true);
}

void NewGame(Game& game) {
    LoadGame(game);
    BeginGame(game);
}

void BeginGame(Game& game) {
    if (game.gameLoaded) {
        game.screen.SetStartEnabled(false);
        // The log must start before the raise: it is handed the ratings as loaded, and assigning
        // it later would discard the raises stored in it.
        game.offSeasonLog = StartOffSeasonLog(game.teams, game.leagueRead);
        game.offSeasonLog.raises = RaiseJitsuFloor(game.teams);
        std::vector<std::string> teamNames;
        for (const TeamRecord& team : game.teams) {
            teamNames.push_back(team.name);
        }
        game.userTeam = game.screen.SelectTeam(std::string(kApplicationTitle) + " を始めます。" +
                                                   "\r" + "指揮するチームを選択してください。",
                                               "指揮するチームの選択", teamNames);
        // 0 means no team was chosen; any other result indexes game.teams directly, counting from
        // 1.
        if (game.userTeam != 0) {
            ShowStatusWindow(game);
            game.gamePhase = GamePhase::NothingWaits;
            QueueSteps(game, OffSeasonSteps());
            return;
        }
    }
    ResetGame(game);
}

ReadErrorMessage ReadErrorOf(int readError) {
    return {"読み込みエラー" + std::to_string(readError),
            readError == 3 ? "ファイルが存在しないか、不正なデータファイルです。"
                           : "不正なデータファイルです。"};
}

std::string RefusalText(const LoadVerdict& verdict) {
    std::string text = ReadErrorOf(verdict.readError).text;
    // report[0] repeats the read error already in the text, so the first place is report[1].
    if (verdict.report.size() > 1) {
        text += "\r" + Shortened(verdict.report[1], kMessagePlaceBytes);
    }
    return text + "\rすべての箇所は kelvoro-check で確かめられます。";
}

void LoadGame(Game& game) {
    const std::string fileName = game.screen.AskTeamDataFile();
    if (fileName.empty()) {
        return;
    }
    // The records go straight into game.teams, even those of a refused text, so gameLoaded is set
    // only on read error 0.
    const LoadVerdict verdict = LoadAsTheGameDoes(game.teams, fileName);
    if (verdict.readError == 0) {
        game.gameLoaded = true;
        game.leagueRead = verdict.read;
        return;
    }
    game.screen.ShowMessage(RefusalText(verdict), MessageButtons::Ok,
                            ReadErrorOf(verdict.readError).title);
}

std::vector<RatingRaise> RaiseJitsuFloor(League& teams) {
    std::vector<RatingRaise> raised;
    for (int t = 1; t <= kTeamCount; ++t) {
        for (FielderRecord& fielder : teams[t].fielders) {
            // Only an exact "E" is raised, so a second pass returns an empty list.
            if (fielder.jitsu == "E") {
                fielder.jitsu = "D";
                raised.push_back({t, false, fielder.name, RecordColumnOf(&FielderRecord::jitsu),
                                  "E", "D", RaiseCause::JitsuFloor});
            }
        }
    }
    return raised;
}

void ShowStatusWindow(Game& game) {
    const TeamRecord& team = game.teams[game.userTeam];
    game.screen.SetUserTeam(team.name, team.manager.name);
    game.screen.ShowStatusWindow();
}
