/*
 * Plays a script against the program's real windows and records each message box it answers. A
 * timer polls the application: a modal dialog is answered according to its type, and otherwise the
 * next scripted click or button press is made once the game is waiting for it. Every action is
 * queued to run after the poll returns, and one index into the script, shared by the dialog
 * answers and the table actions, keeps both in order. When the script and the game part, a fault
 * is recorded and the game is ended. The pauses of the screen under test are shortened and
 * counted, so that nothing is pressed during one.
 */
#include "window_player.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "flow/table_click.h"
#include "game/list_views.h"
#include "qt_test_support.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"
#include "ui/team_status_window.h"

namespace {

// The button set a message box shows, read from its visible buttons.
MessageButtons ShownButtonSet(const MessageBox& box) {
    // isHidden tells only whether the button itself was hidden, so the result does not depend on
    // the box being on screen. Any combination other than the four tested below comes out as
    // Design.
    const bool ok = !box.OkButton()->isHidden();
    const bool cancel = !box.CancelButton()->isHidden();
    const bool yes = !box.YesButton()->isHidden();
    const bool no = !box.NoButton()->isHidden();
    if (ok && !cancel && !yes && !no) {
        return MessageButtons::Ok;
    }
    if (ok && cancel && !yes && !no) {
        return MessageButtons::OkCancel;
    }
    if (!ok && cancel && yes && no) {
        return MessageButtons::YesNoCancel;
    }
    if (!ok && !cancel && yes && no) {
        return MessageButtons::YesNo;
    }
    return MessageButtons::Design;
}

// Writes each line break as a backslash and an r, so that a message of several lines stays one
// line in the log and can be compared with a file holding one message per line.
std::string Visible(const QString& shown) {
    QString text = shown;
    text.replace(QChar('\n'), QStringLiteral("\\r"));
    return text.toStdString();
}

// The widget a click at this point of the widget would reach: the front one there.
QWidget* TopWidgetAt(QWidget* widget, const QPoint& at) {
    QWidget* window = widget->window();
    return window->childAt(widget->mapTo(window, at));
}

// Clicks a visible spot of the window's title bar, which brings it to the front.
void RaiseByTitleBar(QMdiSubWindow* child) {
    // The title bar is the strip above the inner widget, so half that widget's y is its middle: an
    // inner widget at y 24 gives 12. The loop tries a spot every 8 pixels until one belongs to the
    // window itself and not to something in front of it. With no such spot nothing is clicked, and
    // ClickCell finds the cell still covered.
    const int titleMiddle = child->widget()->y() / 2;
    for (int x = 4; x < child->width(); x += 8) {
        const QPoint spot(x, titleMiddle);
        if (TopWidgetAt(child, spot) == child) {
            QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, spot);
            return;
        }
    }
}

}  // namespace

void QuickScreen::Wait(int milliseconds) {
    // A count and not a flag, so that a wait begun inside another leaves the outer one counted
    // when it ends. Poll holds the script back until it is 0 again.
    ++waitDepth;
    try {
        // Integer division: with a divisor of 100, a pause of 250 becomes 2 milliseconds and one
        // below 100 becomes 0.
        QtScreen::Wait(milliseconds / waitDivisor_);
    } catch (...) {
        // The count must also drop when the wait is left by an exception, or Poll would make no
        // further table or button step.
        --waitDepth;
        throw;
    }
    --waitDepth;
}

WindowPlayer::WindowPlayer(Game& game, QuickScreen& screen, std::vector<ScriptStep> steps)
    : game_(game), screen_(screen), steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(kDialogPollMilliseconds);
}

// Acts from a fresh call of the event loop, so that the modal loops the action opens do not
// run inside the poll itself.
void WindowPlayer::Act(QWidget* dialog, std::function<void()> action) {
    acting_ = true;
    // hasDialog tells an action without a dialog from one whose dialog was destroyed before this
    // call ran; both leave the guarded pointer null. In the second case the action is dropped.
    QTimer::singleShot(0, [this, shown = QPointer<QWidget>(dialog), hasDialog = dialog != nullptr,
                           action = std::move(action)] {
        // Cleared before the action and not after it: the action may open a modal dialog and
        // return only when that closes, and Poll must be free to answer it meanwhile.
        acting_ = false;
        if (hasDialog && !shown) {
            return;
        }
        if (beforeActing) {
            // next_ is still the index of the step about to be made, counted from 0. A table
            // action can still be put off after this call, so the hook may run more than once for
            // the same step.
            beforeActing(next_, shown);
        }
        action();
    });
}

// The rest of the script no longer fits the game, so the game ends here.
void WindowPlayer::Fault(const std::string& what) {
    // Steps are counted from 1 here. A click or button step has already been passed when it is
    // performed, so a failure in the step at index 4 reads "before step 6", while a dialog that
    // finds the wrong step at index 4 reads "before step 5". The call returns normally, so callers
    // have to stop by themselves.
    faults.push_back("before step " + std::to_string(next_ + 1) + ": " + what);
    screen_.EndNow();
}

void WindowPlayer::Poll() {
    if (acting_ || screen_.Ended()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
        // Keys go to the active window, which the system may make of a new dialog a moment
        // after showing it (Wine does).
        if (modal != handledDialog_ && modal->isActiveWindow()) {
            // Keeps later polls from answering the same dialog again while it is still closing.
            // Only the latest dialog is remembered.
            handledDialog_ = modal;
            Act(modal, [this, modal] { AnswerDialog(modal); });
        }
        // While a modal dialog is up, even one already answered or not yet active, no table or
        // button step is tried.
        return;
    }
    const ScriptStep* step = NextStep();
    // A step that is not awaited yet raises no fault; the next poll simply tries again. If the
    // game never comes to wait for it, only a timeout set by the caller ends the run.
    if (screen_.waitDepth == 0 && step != nullptr && Awaited(*step)) {
        Act(nullptr, [this, step] {
            // A message answered by an access key closes a moment later, and the game may have
            // gone on since the poll: the step waits for the game's next wait then.
            if (screen_.waitDepth != 0 || QApplication::activeModalWidget() != nullptr ||
                !Awaited(*step)) {
                return;
            }
            // Advanced before the action, because the click may open a message whose answer is the
            // following step, and that is taken before PerformAction returns.
            ++next_;
            PerformAction(*step);
        });
    }
}

// Covers only the steps made in the main window. Load, Save and Answer give false here and are
// taken by AnswerDialog when their dialog appears.
bool WindowPlayer::Awaited(const ScriptStep& step) const {
    switch (step.action) {
        case ScriptStep::Action::Click: {
            const GamePhase phase = game_.gamePhase;
            const bool waiting = phase == GamePhase::DraftNomination ||
                                 phase == GamePhase::DraftSubstitute ||
                                 phase == GamePhase::TradeOffer ||
                                 phase == GamePhase::TradePartner || phase == GamePhase::Camp;
            const TableView* view = ViewOf(step.table);
            return waiting && view != nullptr && screen_.TableWindow(view->window) != nullptr;
        }
        case ScriptStep::Action::Cancel:
            return screen_.StatusWindow().CancelButton()->isEnabled();
        case ScriptStep::Action::Execute:
            return screen_.StatusWindow().ExecutionButton()->isEnabled();
        default:
            return false;
    }
}

// The rosters a script clicks are the user's.
const TableView* WindowPlayer::ViewOf(TableKind kind) const {
    return ViewOfList(game_, kind, game_.userTeam);
}

void WindowPlayer::PerformAction(const ScriptStep& step) {
    switch (step.action) {
        case ScriptStep::Action::Click:
            byKeys ? PressCellByKeys(step) : ClickCell(step);
            break;
        case ScriptStep::Action::Cancel:
            byKeys ? PressKey(Qt::Key_C, Qt::AltModifier)
                   : QTest::mouseClick(screen_.StatusWindow().CancelButton(), Qt::LeftButton);
            break;
        case ScriptStep::Action::Execute:
            byKeys ? PressKey(Qt::Key_E, Qt::AltModifier)
                   : QTest::mouseClick(screen_.StatusWindow().ExecutionButton(), Qt::LeftButton);
            break;
        default:
            // Awaited lets only the three actions above through, so this is reached only if it
            // accepts a new one that has no case here.
            Fault("not an action the windows wait for");
    }
}

// The column the step names; 0, and a fault, for none.
int WindowPlayer::ColumnOf(const TableView& view, const ScriptStep& step) {
    try {
        return ColumnTitled(view, step.column);
    } catch (const std::logic_error& error) {
        // ColumnTitled reports an unknown title by throwing. It is caught here so that the
        // exception does not escape into the event loop that runs the action.
        Fault(error.what());
        return 0;
    }
}

// Clicks the middle of the cell, first scrolling it into view and raising its window where
// another one covers it, as a player would.
void WindowPlayer::ClickCell(const ScriptStep& step) {
    // Awaited was checked just before this call, so the view and its window exist. Calling this
    // without that check could dereference null.
    const TableView& view = *ViewOf(step.table);
    const WindowId window = view.window;
    ListWindow* table = screen_.TableWindow(window);
    const TableGeometry& geometry = table->Geometry();
    const int column = ColumnOf(view, step);
    if (column == 0) {
        return;
    }
    if (step.row >= static_cast<int>(geometry.rowTop.size())) {
        Fault("no such cell");
        return;
    }
    // A row or column ends where the next one starts, and the last one at the edge of the grid.
    // With columns starting at 0, 30 and 80 in a grid 120 wide, column 1 has its middle at 55 and
    // column 2 at 100.
    const auto edge = [](const std::vector<int>& starts, int i, int end) {
        return i + 1 < static_cast<int>(starts.size()) ? starts[i + 1] : end;
    };
    const int x =
        (geometry.columnLeft[column] + edge(geometry.columnLeft, column, geometry.gridWidth)) / 2;
    const int top = geometry.rowTop[step.row];
    const int bottom = edge(geometry.rowTop, step.row, geometry.gridHeight);
    QScrollBar* scroll = table->ScrollBar();
    // Scrolls down until the bottom of the row is in view: a row ending at 260 in a view 200 high
    // needs a scroll value of at least 60. The test against the maximum ends the loop when the bar
    // can go no further.
    while (bottom - scroll->value() > geometry.visibleHeight &&
           scroll->value() < scroll->maximum()) {
        scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // Row positions are measured in the whole grid, the click in the visible part: a row from 240
    // to 260 scrolled by 60 is clicked at y 190.
    const QPoint at(x, (top + bottom) / 2 - scroll->value());
    QMdiSubWindow* child = screen_.TableSubWindow(window);
    if (TopWidgetAt(table, at) != table) {
        RaiseByTitleBar(child);
    }
    // Asked again because raising may have found no free spot or not been enough. A click sent
    // straight to the table would arrive even under another window, which no player could do.
    if (TopWidgetAt(table, at) != table) {
        Fault("the cell is covered");
        return;
    }
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, at);
}

// A key pressed in the main window, on the widget with the focus.
void WindowPlayer::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget& window = screen_.MainWindow();
    if (!window.isActiveWindow()) {
        QApplication::setActiveWindow(&window);
    }
    // The window's own focus widget is the child that last took the focus. With none, the key goes
    // to the window itself.
    QWidget* focused = window.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, key, modifiers);
}

// Ctrl+Tab until the list has the focus, the arrow keys to the cell and Enter.
void WindowPlayer::PressCellByKeys(const ScriptStep& step) {
    const TableView& view = *ViewOf(step.table);
    ListWindow* table = screen_.TableWindow(view.window);
    const int column = ColumnOf(view, step);
    if (column == 0) {
        return;
    }
    // At the first pick after a change of phase, and before any key moves the focus, the program
    // itself must have left the focus on a list with the cursor on a cell that the rules accept.
    // Later picks in the same phase skip this, since the player has moved the cursor by then.
    if (game_.gamePhase != lastPickPhase_) {
        lastPickPhase_ = game_.gamePhase;
        const auto* focused = qobject_cast<const ListWindow*>(screen_.MainWindow().focusWidget());
        const TableView* awaited =
            focused != nullptr ? ViewOfList(game_, focused->Kind(), focused->Index()) : nullptr;
        // The null test has to come first: awaited is null also when the focus is on no list, and
        // focused is then null too.
        if (awaited == nullptr ||
            RouteOfClick(game_, focused->Cursor().row, focused->Cursor().column, awaited->kind,
                         awaited->index) == ClickBranch::None) {
            Fault("the game waits for a pick, but the focus is on no cell it takes");
            return;
        }
    }
    // The limit of ten presses turns a list that cannot be reached into a fault instead of an
    // endless loop.
    for (int presses = 0; !table->hasFocus() && presses < 10; ++presses) {
        PressKey(Qt::Key_Tab, Qt::ControlModifier);
    }
    if (!table->hasFocus()) {
        Fault("Ctrl+Tab does not reach " + view.caption);
        return;
    }
    // Goes to the row first and then along it: from row 2, column 1 to row 4, column 3 the keys
    // are Down, Down, Right, Right. A press that leaves the cursor where it was ends the walk, so
    // the loop cannot hang at an edge.
    while (table->Cursor().row != step.row || table->Cursor().column != column) {
        const CellAt at = table->Cursor();
        const Qt::Key key = at.row < step.row    ? Qt::Key_Down
                            : at.row > step.row  ? Qt::Key_Up
                            : at.column < column ? Qt::Key_Right
                                                 : Qt::Key_Left;
        PressKey(key);
        if (table->Cursor().row == at.row && table->Cursor().column == at.column) {
            Fault("the cursor does not move to the cell");
            return;
        }
    }
    PressKey(Qt::Key_Return);
}

void WindowPlayer::AnswerDialog(QWidget* dialog) {
    if (auto* box = qobject_cast<MessageBox*>(dialog)) {
        AnswerMessage(*box);
    } else if (auto* start = qobject_cast<StartDialog*>(dialog)) {
        const ScriptStep* step = TakeStep(ScriptStep::Action::Load);
        // Typed keys are added to what the field already holds, so a name filled in beforehand has
        // to go first.
        start->FileNameEdit()->clear();
        QTest::keyClicks(start->FileNameEdit(), QString::fromStdString(step ? step->path : ""));
        if (byKeys) {
            QTest::keyClick(start->FileNameEdit(), Qt::Key_L, Qt::AltModifier);
        } else {
            QTest::mouseClick(start->LoadButton(), Qt::LeftButton);
        }
    } else if (auto* teams = qobject_cast<TeamDialog*>(dialog)) {
        // The team belongs to the Load step that the start dialog has already taken, so it is read
        // from the front of the script without advancing. This requires the script to begin with
        // its Load step.
        const ScriptStep& load = steps_.front();
        if (byKeys) {
            QTest::keyClick(teams->TeamList(), Qt::Key_Home);
            // Home stands on team 1, so team 3 takes two presses of Down; the mouse path below
            // uses row 2 for it, as list rows count from 0.
            for (int team = 1; team < load.team; ++team) {
                QTest::keyClick(teams->TeamList(), Qt::Key_Down);
            }
            QTest::keyClick(teams->TeamList(), Qt::Key_Return);
            return;
        }
        QListWidgetItem* item = teams->TeamList()->item(load.team - 1);
        QTest::mouseClick(teams->TeamList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          teams->TeamList()->visualItemRect(item).center());
        QTest::mouseClick(teams->SelectButton(), Qt::LeftButton);
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        const ScriptStep* step = TakeStep(ScriptStep::Action::Save);
        // Looks up the name field by the object name it has in Qt's own file dialog; a native
        // system dialog has no such child widget.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (step == nullptr || name == nullptr) {
            files->reject();
            return;
        }
        name->clear();
        QTest::keyClicks(name, QString::fromStdString(step->path));
        QTest::keyClick(name, Qt::Key_Return);
    } else {
        Fault("an unexpected dialog: " + dialog->windowTitle().toStdString());
        // Closed even though the game is ending, so that the dialog's modal loop can return.
        dialog->close();
    }
}

// Notices are answered with Enter on the focused OK; Yes with a click, No with Alt+N.
void WindowPlayer::AnswerMessage(MessageBox& box) {
    const MessageButtons buttons = ShownButtonSet(box);
    MessageResult answer = MessageResult::Ok;
    // A plain notice uses up no step of the script. Every other button set needs an Answer step;
    // without one TakeStep has recorded the fault and No stands in.
    if (buttons != MessageButtons::Ok) {
        const ScriptStep* step = TakeStep(ScriptStep::Action::Answer);
        answer = step != nullptr ? step->answer : MessageResult::No;
    }
    // Logged before the answer is given, so that the messages stay in the order shown even if the
    // answer brings up the next one. The line has to match the headless log exactly, with the
    // button set and answer as their enum numbers.
    messages.push_back("message " + std::to_string(static_cast<int>(buttons)) + " [" +
                       Visible(box.windowTitle()) + "] " + Visible(box.MessageLabel()->text()) +
                       " -> " + std::to_string(static_cast<int>(answer)));
    // An empty list turns the check off. Otherwise the third message is compared with entry 2, and
    // a message beyond the end of the list with "(none)", so an extra one is a fault. Messages
    // that fail to appear are not noticed here; the caller has to compare the whole list.
    if (!expectedMessages.empty()) {
        const std::size_t shown = messages.size();
        const std::string expected =
            shown <= expectedMessages.size() ? expectedMessages[shown - 1] : "(none)";
        if (messages.back() != expected) {
            Fault("message " + std::to_string(shown) + " is\n  " + messages.back() +
                  "\ninstead of\n  " + expected);
            return;
        }
    }
    if (answer == MessageResult::Ok) {
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    } else if (answer == MessageResult::Yes) {
        if (byKeys) {
            QTest::keyClick(box.focusWidget(), Qt::Key_Y, Qt::AltModifier);
        } else {
            QTest::mouseClick(box.YesButton(), Qt::LeftButton);
        }
    } else {
        QTest::keyClick(box.focusWidget(), Qt::Key_N, Qt::AltModifier);
    }
}

// Advances only when the next step is of the kind asked for. On a mismatch the index stays, so the
// fault names the step that did not fit, and callers have to cope with null.
const ScriptStep* WindowPlayer::TakeStep(ScriptStep::Action action) {
    const ScriptStep* step = NextStep();
    if (step == nullptr || step->action != action) {
        Fault("the program asks for something the script does not give here");
        return nullptr;
    }
    ++next_;
    return step;
}
