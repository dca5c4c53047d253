#pragma once

// Everything the rules ask of a window system. The Qt program implements it with real windows;
// the tests implement it with a scripted player. No toolkit type crosses this line.

#include <string>
#include <utility>
#include <vector>

#include "table/table_view.h"

// Button sets of ShowMessage and the buttons it returns, numbered by the classic message box's
// codes, as the logs of the tests show them. A question is answered Yes exactly when the result
// is MessageResult::Yes; any other result counts as No.
enum class MessageButtons {
    Ok = 0,
    OkCancel = 1,
    Design = 2,  // all four buttons where the design of the box puts them
    YesNoCancel = 3,
    YesNo = 4,
};
enum class MessageResult {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};

// A save-file dialog: filter entries (caption, pattern), the folder it opens in, its title and the
// extension added to a name without one. The dialog itself asks before overwriting a file.
struct SaveFileRequest {
    std::vector<std::pair<std::string, std::string>> filters;
    std::string initialFolder;
    std::string title;
    std::string defaultExtension;
};

// Thrown by a screen from any call once the user has confirmed closing the main window: the phase
// chain unwinds and nothing runs on. The rules hold nothing that needs more than unwinding.
struct ProgramEnded {};

class Screen {
  public:
    virtual ~Screen() = default;

    // Modal message box; text may hold line breaks (character 13). Returns the button pressed.
    virtual MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                                      const std::string& title) = 0;

    // The two texts of the team-status window.
    virtual void SetGameState(const std::string& text) = 0;
    virtual void SetGameExplanation(const std::string& text) = 0;

    // Lets pending window events run, then pauses for the given time.
    virtual void Wait(int milliseconds) = 0;

    // Table windows. ShowTable builds a new window for a freshly filled view, stores its id in
    // view.Window and shows it (modeless); the others act on the window of view.Window.
    virtual void ShowTable(TableView& view) = 0;
    virtual void RefreshTable(const TableView& view) = 0;
    virtual void SetTableTitles(const TableView& view) = 0;
    virtual void FocusTable(const TableView& view) = 0;
    virtual void CloseTable(TableView& view) = 0;  // unloads the window and sets view.Window to 0

    // The start dialog: the file name typed or chosen, "" when cancelled.
    virtual std::string AskTeamDataFile() = 0;
    // The team selection: the team 1..12 chosen from the listed names, 0 when cancelled.
    virtual int SelectTeam(const std::string& message, const std::string& title,
                           const std::vector<std::string>& teamNames) = 0;
    // The save dialog: the chosen path, "" when cancelled.
    virtual std::string SaveFileDialog(const SaveFileRequest& request) = 0;

    // The team-status window.
    virtual void SetUserTeam(const std::string& teamName, const std::string& managerName) = 0;
    virtual void ShowStatusWindow() = 0;
    virtual void CloseStatusWindow() = 0;
    virtual void SetCancelEnabled(bool enabled) = 0;     // 取消
    virtual void SetExecutionEnabled(bool enabled) = 0;  // 実行
    // The camp's count of points left, in a line of its own; "" hides it.
    virtual void SetPointsLeft(const std::string& text) = 0;

    // The main window's menu item that starts a game (スタート).
    virtual void SetStartEnabled(bool enabled) = 0;

    // Background music.
    virtual void PlayMusic(const std::string& path, bool repeat) = 0;
    virtual void StopMusic() = 0;

    // Unloads the main window, which ends the program.
    virtual void EndProgram() = 0;
};
