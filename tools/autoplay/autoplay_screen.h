#pragma once

// The screen of a game nobody watches: it names the league file, the team and the save path it
// was given, answers every question Yes and shows nothing. What the rules say is kept only as
// far as the tool reports it.

#include <string>

#include "flow/screen.h"

class AutoplayScreen : public Screen {
  public:
    AutoplayScreen(std::string leagueFile, int team) : leagueFile_(leagueFile), team_(team) {}

    // Where the save dialog saves; "" cancels it, and the game then ends without saving.
    std::string savePath;

    struct Message {
        std::string text;
        std::string title;
    };
    Message lastMessage;
    Message saveFailure;  // the notice shown when the save path could not be written
    bool programEnded = false;
    int saveDialogs = 0;  // a second dialog in one game means the first path failed

    int ShowMessage(const std::string& text, int buttons, const std::string& title) override;
    void SetGameState(const std::string&) override {}
    void SetGameExplanation(const std::string&) override {}
    void Wait(int) override {}
    void ShowTable(TableView& view) override { view.Window = nextWindow_++; }
    void RefreshTable(const TableView&) override {}
    void SetTableTitles(const TableView&) override {}
    void FocusTable(const TableView&) override {}
    void CloseTable(TableView& view) override { view.Window = 0; }
    std::string AskTeamDataFile() override { return leagueFile_; }
    int SelectTeam(const std::string&, const std::string&,
                   const std::vector<std::string>&) override {
        return team_;
    }
    std::string SaveFileDialog(const SaveFileRequest& request) override;
    void SetUserTeam(const std::string&, const std::string&) override {}
    void ShowStatusWindow() override {}
    void CloseStatusWindow() override {}
    void SetCancelEnabled(bool) override {}
    void SetExecutionEnabled(bool) override {}
    void SetStartEnabled(bool) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    void EndProgram() override { programEnded = true; }

  private:
    std::string leagueFile_;
    int team_;
    WindowId nextWindow_ = 1;
};
