#pragma once

// A screen that shows nothing: every message is answered OK (so a question counts as No), every
// dialog is cancelled, Wait returns at once, and a table window is only a number. Screens without
// windows build on it and override what they need.

#include "game/screen.h"

class NullScreen : public Screen {
  public:
    MessageResult ShowMessage(const std::string&, MessageButtons, const std::string&) override {
        return MessageResult::Ok;
    }
    void SetGameState(const std::string&) override {}
    void SetGameExplanation(const std::string&) override {}
    void Wait(int) override {}
    void ShowTable(TableView& view) override { view.window = nextWindow_++; }
    void RefreshTable(const TableView&) override {}
    void SetTableTitles(const TableView&) override {}
    void FocusTable(const TableView&) override {}
    void CloseTable(TableView& view) override { view.window = 0; }
    std::string AskTeamDataFile() override { return {}; }
    int SelectTeam(const std::string&, const std::string&,
                   const std::vector<std::string>&) override {
        return 0;
    }
    std::string SaveFileDialog(const SaveFileRequest&) override { return {}; }
    void SetUserTeam(const std::string&, const std::string&) override {}
    void ShowStatusWindow() override {}
    void CloseStatusWindow() override {}
    void SetCancelEnabled(bool) override {}
    void SetExecutionEnabled(bool) override {}
    void SetPointsLeft(const std::string&) override {}
    void SetStartEnabled(bool) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    void EndProgram() override {}

  private:
    WindowId nextWindow_ = 1;
};
