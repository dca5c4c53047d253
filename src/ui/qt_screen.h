#pragma once

// The screen of the desktop program: the rules' seam implemented with the main window, its MDI
// children and the program's dialogs.

#include <QRect>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/screen.h"
#include "music/music.h"
#include "ui/about_box.h"
#include "ui/draft_pace.h"

class HelpWindow;
class ListWindow;
class MainWindow;
class TeamStatusWindow;
class QEventLoop;
class QMdiSubWindow;
class QWidget;
struct Game;

class QtScreen : public Screen {
  public:
    explicit QtScreen(std::string programFolder, MusicSetup musicSetup = {});
    ~QtScreen() override;
    QtScreen(const QtScreen&) = delete;
    QtScreen& operator=(const QtScreen&) = delete;

    // The game whose rules the windows' events call.
    void Attach(Game& game);

    // Runs a call into the rules from a window event. Once the program has ended it does nothing;
    // a ProgramEnded thrown by the call ends the program here, before it reaches the event loop.
    void RunRules(const std::function<void()>& call);
    // Closes every window and leaves every running event loop: nothing of the rules runs on.
    void EndNow();
    bool Ended() const { return ended_; }
    // What ending does beyond closing the windows; the program leaves its event loop here.
    std::function<void()> onEnded;

    ::MainWindow& MainWindow() { return *mainWindow_; }
    // The help window, opened by the help menu item or the help key; nullptr before the first
    // opening.
    ::HelpWindow* HelpWindow() const { return helpWindow_; }
    TeamStatusWindow& StatusWindow() { return *statusWindow_; }
    QMdiSubWindow& StatusSubWindow() { return *statusSubWindow_; }
    ListWindow* TableWindow(WindowId window) const;
    QMdiSubWindow* TableSubWindow(WindowId window) const;
    Music& BackgroundMusic() { return music_; }
    DraftPace Pace() const { return pace_; }
    std::string MusicPath(const std::string& fileName) const;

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

  private:
    struct TableWindowEntry {
        QMdiSubWindow* subWindow;
        ListWindow* table;
    };

    std::string programFolder_;
    Game* game_ = nullptr;
    bool ended_ = false;
    DraftPace pace_;
    Music music_;
    IconClickCounter iconClicks_;
    ::MainWindow* mainWindow_;
    TeamStatusWindow* statusWindow_;
    QMdiSubWindow* statusSubWindow_;
    ::HelpWindow* helpWindow_ = nullptr;  // a window of the main window's
    std::map<WindowId, TableWindowEntry> tables_;
    WindowId nextWindow_ = 1;
    // The list opened since the last message: the next message leaves it in view, since it
    // tells of that list and the list may close with it.
    WindowId listSinceMessage_ = 0;
    std::vector<QEventLoop*> waitLoops_;
    bool startEnabled_ = false;
    bool startDialogOpen_ = false;

    void ThrowIfEnded() const;
    void WaitUntilNoMenuIsOpen();
    void RunWaitLoop(QEventLoop& loop);
    void ShowHowToStart();
    std::vector<QRect> TakenPlaces() const;
    void LeadToAwaitedCell();
    std::vector<QRect> WindowsToKeepInView() const;
    bool MayClose();
    void OpenHelp();
    void ShowAbout();
};
