#include "flow/game_flow.h"

#include <string>
#include <vector>

#include "data/team_data_reader.h"
#include "flow/off_season.h"

void ResetGame(Game& game) {
    for (TeamRecord& team : game.teams) {
        team.draftPick = {};
        team.leavingSlot = {};
    }
    game.screen.SetUserTeam("", "");
    game.gameLoaded = false;
    game.gamePhase = kPhaseNoGame;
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
        RaiseJitsuFloor(game.teams);
        std::vector<std::string> teamNames;
        for (const TeamRecord& team : game.teams) {
            teamNames.push_back(team.name);
        }
        game.userTeam = game.screen.SelectTeam(std::string(kApplicationTitle) + " を始めます。" +
                                                   "\r" + "指揮するチームを選択してください。",
                                               "指揮するチームの選択", teamNames);
        if (game.userTeam != 0) {
            ShowStatusWindow(game);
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

namespace {

void ShowReadError(Game& game, int readError) {
    const ReadErrorMessage error = ReadErrorOf(readError);
    game.screen.ShowMessage(error.text, kButtonsOk, error.title);
}

}  // namespace

void LoadGame(Game& game) {
    const std::string fileName = game.screen.AskTeamDataFile();
    if (fileName.empty()) {
        return;
    }
    const int readError = LoadLeague(game.teams, ReadWholeFile(fileName)).readError;
    if (readError == 0) {
        game.gameLoaded = true;
    } else {
        ShowReadError(game, readError);
    }
}

void RaiseJitsuFloor(League& teams) {
    for (TeamRecord& team : teams) {
        for (FielderRecord& fielder : team.fielders) {
            if (fielder.jitsu == "E") {
                fielder.jitsu = "D";
            }
        }
    }
}

void ShowStatusWindow(Game& game) {
    const TeamRecord& team = game.teams[game.userTeam];
    game.screen.SetUserTeam(team.name, team.manager.name);
    game.screen.ShowStatusWindow();
}
