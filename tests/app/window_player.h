#pragma once

// A player at the program's real windows: plays a game script (scripted_game.h) by typing into
// the start dialog, clicking list rows, table cells and buttons, answering message boxes with
// keys and clicks and naming the file in the save dialog, one step whenever the program waits
// for it; or, at the keyboard alone, going to each list with Ctrl+Tab and to each cell with the
// arrow keys.

#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "scripted_game.h"
#include "ui/qt_screen.h"

// The program's screen with its pauses shortened by a divisor, for tests and screenshots only;
// it knows when the rules are pausing, since a click then lands in the middle of a running phase.
class QuickScreen : public QtScreen {
  public:
    QuickScreen(std::string programFolder, MusicSetup musicSetup, int waitDivisor)
        : QtScreen(std::move(programFolder), std::move(musicSetup)), waitDivisor_(waitDivisor) {}

    int waitDepth = 0;
    void Wait(int milliseconds) override;

  private:
    int waitDivisor_;
};

class WindowPlayer {
  public:
    WindowPlayer(Game& game, QuickScreen& screen, std::vector<ScriptStep> steps);

    std::vector<std::string> messages;  // every message box, as the headless screen logs it
    std::vector<std::string> faults;    // where the program and the script parted; the first
                                        // one ends the program
    // When given, the messages the program must show, in this order: the first one that differs
    // is a fault.
    std::vector<std::string> expectedMessages;
    // Plays with keys alone; where the game comes to wait for a pick, the focus must be on a list
    // with its cursor on a cell the game takes.
    bool byKeys = false;
    bool Done() const { return next_ == steps_.size(); }

    // Called just before the player acts: the index of the next script step, and the dialog it is
    // about to answer (nullptr for a click in a window).
    std::function<void(std::size_t nextStep, QWidget* dialog)> beforeActing;

  private:
    Game& game_;
    QuickScreen& screen_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    QTimer poll_;
    QPointer<QWidget> handledDialog_;
    bool acting_ = false;
    GamePhase lastPickPhase_ = GamePhase::NoGame;

    const ScriptStep* NextStep() const { return Done() ? nullptr : &steps_[next_]; }
    const ScriptStep* TakeStep(ScriptStep::Action action);
    void Act(QWidget* dialog, std::function<void()> action);
    void Fault(const std::string& what);
    void Poll();
    bool Awaited(const ScriptStep& step) const;
    const TableView* ViewOf(TableKind kind) const;
    void PerformAction(const ScriptStep& step);
    int ColumnOf(const TableView& view, const ScriptStep& step);
    void ClickCell(const ScriptStep& step);
    void PressCellByKeys(const ScriptStep& step);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void AnswerDialog(QWidget* dialog);
    void AnswerMessage(class MessageBox& box);
};
