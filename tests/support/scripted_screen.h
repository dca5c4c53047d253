#pragma once

// A screen for headless games: answers every question from a script, records everything the
// rules show, returns from Wait at once and keeps the open table windows as copies of their views
// (or, without copies, knows them by the game's own views).

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/null_screen.h"

struct Game;

class ScriptedScreen : public NullScreen {
  public:
    struct Message {
        std::string text;
        MessageButtons buttons;
        std::string title;
    };

    // What the player will answer, in order. A notice (OK only) needs no entry: it is answered OK.
    // A question with no answer left is answered No and counted in unansweredQuestions.
    std::deque<MessageResult> answers;
    std::deque<std::string> teamDataFiles;  // for AskTeamDataFile; "" = cancel
    std::deque<int> teamChoices;            // for SelectTeam; 0 = cancel
    std::deque<std::string> savePaths;      // for SaveFileDialog; "" = cancel

    // Everything shown, one line per event ("message", "state", "explanation", "wait", "table"
    // ...).
    std::vector<std::string> log;
    std::vector<Message> messages;
    int unansweredQuestions = 0;
    int totalWaitMilliseconds = 0;

    std::string gameState;
    std::string gameExplanation;
    bool cancelEnabled = false;
    bool executionEnabled = false;
    std::string pointsLeft;
    bool startEnabled = true;
    bool statusWindowShown = false;
    bool programEnded = false;
    std::map<WindowId, TableView> openTables;  // as last shown or refreshed
    // Off: an open window is known by the game's own view instead of a copy, so that a refreshed
    // list costs nothing (a headless run that only clicks); openTables then stays empty.
    bool copyTables = true;
    WindowId focusedTable = 0;

    // Runs at every Wait, after it is logged: where a test clicks while a phase is running.
    std::function<void()> duringWait;
    int waitCount = 0;

    // The open table window with this caption (the newest if several), 0 if none.
    WindowId FindTable(const std::string& caption) const;
    // Clicks cell (row, column) of an open table window as the window does: logs "click", then
    // hands the click with the window's kind and index to the game as the user's action. Throws
    // std::logic_error when no such window or cell is open.
    void ClickCell(Game& game, WindowId window, int row, int column);
    void ClickCell(Game& game, const std::string& caption, int row, int column);

    MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                              const std::string& title) override;
    void SetGameState(const std::string& text) override;
    void SetGameExplanation(const std::string& text) override;
    void Wait(int milliseconds) override;
    void ShowTable(TableView& view) override;
    void RefreshTable(const TableView& view) override;
    void SetTableTitles(const TableView& view) override;
    void FocusTable(const TableView& view) override;
    void CloseTable(TableView& view) override;
    std::string AskTeamDataFile() override;
    int SelectTeam(const std::string& message, const std::string& title,
                   const std::vector<std::string>& teamNames) override;
    std::string SaveFileDialog(const SaveFileRequest& request) override;
    void SetUserTeam(const std::string& teamName, const std::string& managerName) override;
    void ShowStatusWindow() override;
    void CloseStatusWindow() override;
    void SetCancelEnabled(bool enabled) override;
    void SetExecutionEnabled(bool enabled) override;
    void SetPointsLeft(const std::string& text) override;
    void SetStartEnabled(bool enabled) override;
    void PlayMusic(const std::string& path, bool repeat) override;
    void StopMusic() override;
    void EndProgram() override;

    // The log as one text, a line per event, line breaks inside messages shown as "\r".
    std::string LogText() const;

  private:
    // The open window's view: its copy, or the game's own.
    const TableView& Shown(WindowId window) const;

    WindowId nextWindow_ = 1;
    std::map<WindowId, const TableView*> shown_;  // every open window, by the game's view
};
