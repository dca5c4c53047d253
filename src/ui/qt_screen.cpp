#include "ui/qt_screen.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "flow/table_click.h"
#include "flow/user_actions.h"
#include "game/game.h"
#include "game/list_views.h"
#include "ui/file_dialogs.h"
#include "ui/help_window.h"
#include "ui/layout/widget_helpers.h"
#include "ui/layout/window_places.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/rookie_editor.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"
#include "ui/team_status_window.h"

namespace {

constexpr int kStatusWindowMarginPixels = 12;
const QString kHelpFile = QStringLiteral("Help/Orvex2.html");
constexpr char kHowToStart[] = "ゲーム(G) → スタート(S) で始めます。";

// The program's child windows have no close box; they are closed by the program only.
class RefuseClose : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }
};

// Calls `then` once, when the first paint of the watched widget is over.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* watched, std::function<void()> then)
        : QObject(watched), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

// Leaves an event loop once the watched window is hidden.
class QuitWhenHidden : public QObject {
  public:
    QuitWhenHidden(QWidget* watched, QEventLoop& loop) : QObject(watched), loop_(loop) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            loop_.quit();
        }
        return false;
    }

  private:
    QEventLoop& loop_;
};

// Keeps the help at hand while a dialog waits: a modal dialog blocks the main window's windows,
// of which the help is one, and the key of its menu item. The help belongs to the dialog on top
// for as long as it waits, and the help key opens it there.
class HelpBesideDialogs : public QObject {
  public:
    HelpBesideDialogs(QObject* parent, std::function<HelpWindow*()> help,
                      std::function<void()> open)
        : QObject(parent), help_(std::move(help)), open_(std::move(open)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide) {
            if (const auto* window = qobject_cast<QWidget*>(watched);
                window != nullptr && window->isWindow() && window->isModal()) {
                // Once the dialog is up, or the next one down is the one on top.
                QTimer::singleShot(0, this, [this] {
                    if (HelpWindow* help = help_()) {
                        help->BelongTo(QApplication::activeModalWidget());
                    }
                });
            }
        } else if (type == QEvent::KeyPress && QApplication::activeModalWidget() != nullptr &&
                   static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
            open_();
            return true;
        }
        return false;
    }

  private:
    std::function<HelpWindow*()> help_;
    std::function<void()> open_;
};

// Music that loads only once told to.
MusicSetup LoadingWhenStarted(MusicSetup setup) {
    setup.loadAtOnce = false;
    return setup;
}

// Adds a fixed-size child window without minimize, maximize or close box whose client area is
// exactly the content's size.
QMdiSubWindow* AddFixedChild(QMdiArea* area, QWidget* content) {
    QMdiSubWindow* child =
        area->addSubWindow(content, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    child->setSystemMenu(nullptr);
    child->setOption(QMdiSubWindow::RubberBandResize, false);
    child->installEventFilter(new RefuseClose(child));
    child->setFixedSize(child->sizeHint());
    return child;
}

// The key of a button's access key works from every window of the main window while the button
// is enabled, not only from the one holding the button: an MDI child keeps its access keys to
// itself while another child is active.
void PressFromAnyWindow(QPushButton* button, QWidget* mainWindow) {
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    button->setShortcut(QKeySequence());  // one shortcut for the key, or Qt finds it ambiguous
    auto* shortcut = new QShortcut(key, mainWindow);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible()) {
            button->click();
        }
    });
}

QString SaveFilterText(const std::pair<std::string, std::string>& filter) {
    const QString caption = QString::fromStdString(filter.first);
    const QString pattern = QString::fromStdString(filter.second);
    if (caption.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) {
        return caption;
    }
    return caption + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

}  // namespace

QtScreen::QtScreen(std::string programFolder, MusicSetup musicSetup)
    : programFolder_(std::move(programFolder)),
      music_(LoadingWhenStarted(std::move(musicSetup))),
      mainWindow_(new ::MainWindow),
      statusWindow_(new TeamStatusWindow) {
    statusSubWindow_ = AddFixedChild(mainWindow_->Area(), statusWindow_);
    statusSubWindow_->hide();
    // Loading the music beside the first window would slow it down; the music can wait until
    // the window has been drawn.
    new AfterFirstPaint(mainWindow_->Area()->viewport(), [this] { music_.Start(); });

    mainWindow_->mayClose = [this] { return MayClose(); };
    mainWindow_->unloaded = [this] { EndNow(); };
    QObject::connect(mainWindow_->StartItem(), &QAction::triggered, mainWindow_,
                     [this] { RunRules([this] { StartNewGame(*game_); }); });
    pace_ = KeptDraftPace();
    mainWindow_->PaceItem(pace_)->setChecked(true);
    for (const DraftPace pace : {DraftPace::Normal, DraftPace::Fast, DraftPace::NoWait}) {
        QObject::connect(mainWindow_->PaceItem(pace), &QAction::triggered, mainWindow_,
                         [this, pace] {
                             pace_ = pace;
                             KeepDraftPace(pace);
                         });
    }
    QObject::connect(mainWindow_->RookieEditorItem(), &QAction::triggered, mainWindow_, [this] {
        RookieEditor editor(programFolder_, mainWindow_);
        editor.exec();
    });
    QObject::connect(mainWindow_->HelpItem(), &QAction::triggered, mainWindow_,
                     [this] { OpenHelp(); });
    new HelpBesideDialogs(
        mainWindow_, [this] { return helpWindow_; }, [this] { OpenHelp(); });
    QObject::connect(mainWindow_->AboutItem(), &QAction::triggered, mainWindow_,
                     [this] { ShowAbout(); });
    PressFromAnyWindow(statusWindow_->ExecutionButton(), mainWindow_);
    PressFromAnyWindow(statusWindow_->CancelButton(), mainWindow_);
    QObject::connect(statusWindow_->ExecutionButton(), &QPushButton::clicked, statusWindow_,
                     [this] { RunRules([this] { PressExecution(*game_); }); });
    QObject::connect(statusWindow_->CancelButton(), &QPushButton::clicked, statusWindow_,
                     [this] { RunRules([this] { PressCancel(*game_); }); });
}

QtScreen::~QtScreen() {
    delete mainWindow_;
}

void QtScreen::Attach(Game& game) {
    game_ = &game;
}

void QtScreen::RunRules(const std::function<void()>& call) {
    if (ended_ || game_ == nullptr) {
        return;
    }
    try {
        call();
    } catch (const ProgramEnded&) {
        EndNow();
        return;
    }
    if (!ended_) {
        LeadToAwaitedCell();
    }
}

// Once the game waits for a click in a list, the keyboard's focus is on a list that takes it,
// with its cursor on a cell a click there takes: the active list where it is one, else the first
// that is, on its first such cell.
void QtScreen::LeadToAwaitedCell() {
    const QMdiSubWindow* active = mainWindow_->Area()->activeSubWindow();
    for (const auto& [id, open] : tables_) {
        if (open.subWindow != active) {
            continue;
        }
        const TableView* view = ViewOfList(*game_, open.table->Kind(), open.table->Index());
        if (view == nullptr || view->window != id) {
            break;
        }
        const CellAt cursor = open.table->Cursor();
        if (RouteOfClick(*game_, cursor.row, cursor.column, view->kind, view->index) !=
            ClickBranch::None) {
            return;
        }
        if (const AwaitedCell cell = FirstAwaitedCell(*game_, *view); cell.list != nullptr) {
            open.table->MoveCursor(cell.row, cell.column);
            return;
        }
    }
    const AwaitedCell cell = FirstAwaitedCell(*game_);
    if (const auto open = cell.list != nullptr ? tables_.find(cell.list->window) : tables_.end();
        open != tables_.end()) {
        mainWindow_->ActivateChild(open->second.subWindow);
        open->second.table->MoveCursor(cell.row, cell.column);
    }
}

void QtScreen::EndNow() {
    if (ended_) {
        return;
    }
    ended_ = true;
    for (QEventLoop* loop : waitLoops_) {
        loop->exit();
    }
    // Hiding a modal dialog also ends its modal wait.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->hide();
        }
    }
    if (onEnded) {
        onEnded();
    }
}

void QtScreen::ThrowIfEnded() const {
    if (ended_) {
        throw ProgramEnded{};
    }
}

// A window the rules open would close a menu the player opened during a pause, and the key
// pressed in the menu would be lost: the window waits until the menu is closed.
void QtScreen::WaitUntilNoMenuIsOpen() {
    while (QWidget* menu = QApplication::activePopupWidget()) {
        QEventLoop loop;
        const QuitWhenHidden quit(menu, loop);
        RunWaitLoop(loop);
    }
}

bool QtScreen::MayClose() {
    if (ended_) {
        return true;
    }
    if (game_ != nullptr && GameInProgress(*game_)) {
        const MessageResult answer =
            ShowMessageBox("ゲームの途中ですが、終了してもよろしいですか?", MessageButtons::YesNo,
                           kApplicationTitle, mainWindow_);
        if (answer != MessageResult::Yes) {
            return false;
        }
    }
    music_.StopMusic();
    return true;
}

void QtScreen::OpenHelp() {
    if (helpWindow_ == nullptr) {
        helpWindow_ = new ::HelpWindow(mainWindow_);
    }
    // Over the game, where it was asked for; once open, where the player moved it.
    if (!helpWindow_->isVisible()) {
        helpWindow_->PlaceOver(mainWindow_);
    }
    helpWindow_->ShowPage(QDir(QString::fromStdString(programFolder_)).filePath(kHelpFile));
    helpWindow_->show();
    helpWindow_->BelongTo(QApplication::activeModalWidget());
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void QtScreen::ShowAbout() {
    AboutBox about(iconClicks_, mainWindow_);
    about.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&about, mainWindow_);
    about.exec();
}

std::string QtScreen::MusicPath(const std::string& fileName) const {
    return QDir(QString::fromStdString(programFolder_))
        .filePath(QStringLiteral("Bgm/") + QString::fromStdString(fileName))
        .toStdString();
}

ListWindow* QtScreen::TableWindow(WindowId window) const {
    const auto open = tables_.find(window);
    return open != tables_.end() ? open->second.table : nullptr;
}

QMdiSubWindow* QtScreen::TableSubWindow(WindowId window) const {
    const auto open = tables_.find(window);
    return open != tables_.end() ? open->second.subWindow : nullptr;
}

MessageResult QtScreen::ShowMessage(const std::string& text, MessageButtons buttons,
                                    const std::string& title) {
    ThrowIfEnded();
    WaitUntilNoMenuIsOpen();
    const std::vector<QRect> keepClear = WindowsToKeepInView();
    listSinceMessage_ = 0;
    // The box gets a frame like the main window's.
    const MessageResult answer =
        ShowMessageBox(text, buttons, title, mainWindow_, keepClear, FrameMargins(mainWindow_));
    ThrowIfEnded();
    return answer;
}

// The windows of the area a message must leave in view, as far as they are in view, in the order
// of their need: the list opened since the last message, since the message tells of it and the
// list may close with it; the active list, which the player acts on; the other lists; the status
// window.
std::vector<QRect> QtScreen::WindowsToKeepInView() const {
    const QMdiArea* area = mainWindow_->Area();
    const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    std::vector<const QMdiSubWindow*> windows;
    if (const QMdiSubWindow* list = TableSubWindow(listSinceMessage_)) {
        windows.push_back(list);
    }
    windows.push_back(area->activeSubWindow());
    for (const auto& [id, open] : tables_) {
        windows.push_back(open.subWindow);
    }
    windows.push_back(statusSubWindow_);
    std::vector<QRect> keepClear;
    std::vector<const QMdiSubWindow*> kept;
    for (const QMdiSubWindow* window : windows) {
        if (window == nullptr || !window->isVisible() ||
            std::find(kept.begin(), kept.end(), window) != kept.end()) {
            continue;
        }
        kept.push_back(window);
        const QRect shown = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) & view;
        if (!shown.isEmpty()) {
            keepClear.push_back(shown);
        }
    }
    return keepClear;
}

void QtScreen::SetGameState(const std::string& text) {
    ThrowIfEnded();
    statusWindow_->GameStateLabel()->setText(DisplayText(text));
}

void QtScreen::SetGameExplanation(const std::string& text) {
    ThrowIfEnded();
    statusWindow_->ExplanationLabel()->setText(DisplayText(text));
}

void QtScreen::Wait(int milliseconds) {
    ThrowIfEnded();
    QEventLoop loop;
    QTimer::singleShot(std::max(PacedMilliseconds(pace_, milliseconds), 0), &loop,
                       &QEventLoop::quit);
    RunWaitLoop(loop);
}

// A loop that the end of the program quits (EndNow), after which nothing of the rules runs on.
void QtScreen::RunWaitLoop(QEventLoop& loop) {
    waitLoops_.push_back(&loop);
    loop.exec();
    waitLoops_.erase(std::find(waitLoops_.begin(), waitLoops_.end(), &loop));
    ThrowIfEnded();
}

void QtScreen::ShowTable(TableView& view) {
    ThrowIfEnded();
    auto* table = new ListWindow;
    table->ShowTable(view);
    QMdiSubWindow* child = AddFixedChild(mainWindow_->Area(), table);
    child->move(FreePlace(child->size(), TakenPlaces(), mainWindow_->Area()->viewport()->size()));
    view.window = nextWindow_++;
    tables_[view.window] = {child, table};
    listSinceMessage_ = view.window;
    const TableKind kind = view.kind;
    const int index = view.index;
    QObject::connect(table, &ListWindow::CellClicked, table,
                     [this, kind, index](int row, int column) {
                         RunRules([&] { ClickTableCell(*game_, row, column, kind, index); });
                     });
    child->show();
}

// Where the shown windows of the area stand, the status window with the room of the camp's count.
std::vector<QRect> QtScreen::TakenPlaces() const {
    std::vector<QRect> taken;
    for (const auto& [id, open] : tables_) {
        if (open.subWindow->isVisible()) {
            taken.push_back(open.subWindow->geometry());
        }
    }
    if (statusSubWindow_->isVisible()) {
        const QSize frame = statusSubWindow_->size() - statusWindow_->size();
        taken.emplace_back(statusSubWindow_->pos(), TeamStatusWindow::SizeWithPointsLeft() + frame);
    }
    return taken;
}

void QtScreen::RefreshTable(const TableView& view) {
    ThrowIfEnded();
    if (ListWindow* table = TableWindow(view.window)) {
        table->RefreshTable(view);
    }
}

void QtScreen::SetTableTitles(const TableView& view) {
    ThrowIfEnded();
    if (ListWindow* table = TableWindow(view.window)) {
        table->SetTableTitles(view);
    }
}

void QtScreen::FocusTable(const TableView& view) {
    ThrowIfEnded();
    if (QMdiSubWindow* child = TableSubWindow(view.window)) {
        mainWindow_->Area()->setActiveSubWindow(child);
    }
}

void QtScreen::CloseTable(TableView& view) {
    ThrowIfEnded();
    const auto open = tables_.find(view.window);
    if (open != tables_.end()) {
        // The click that closes a list may still be running inside this very window.
        QMdiSubWindow* child = open->second.subWindow;
        mainWindow_->Area()->removeSubWindow(child);
        child->hide();
        child->deleteLater();
        tables_.erase(open);
    }
    view.window = 0;
}

std::string QtScreen::AskTeamDataFile() {
    ThrowIfEnded();
    WaitUntilNoMenuIsOpen();
    startDialogOpen_ = true;
    ShowHowToStart();
    std::string fileName = ::AskTeamDataFile(mainWindow_);
    startDialogOpen_ = false;
    ShowHowToStart();
    ThrowIfEnded();
    return fileName;
}

int QtScreen::SelectTeam(const std::string& message, const std::string& title,
                         const std::vector<std::string>& teamNames) {
    ThrowIfEnded();
    WaitUntilNoMenuIsOpen();
    const int team = ::SelectTeam(message, title, teamNames, mainWindow_);
    ThrowIfEnded();
    return team;
}

std::string QtScreen::SaveFileDialog(const SaveFileRequest& request) {
    ThrowIfEnded();
    WaitUntilNoMenuIsOpen();
    QStringList filters;
    for (const auto& filter : request.filters) {
        filters << SaveFilterText(filter);
    }
    std::string extension = request.defaultExtension;
    if (!extension.empty() && extension.front() == '.') {
        extension.erase(0, 1);
    }
    const QString path =
        AskForFile(mainWindow_, {.mode = QFileDialog::AcceptSave,
                                 .title = QString::fromStdString(request.title),
                                 .folder = QString::fromStdString(request.initialFolder),
                                 .filters = filters,
                                 .defaultSuffix = QString::fromStdString(extension)});
    ThrowIfEnded();
    // In the system's own form: the completion message names it so.
    return QDir::toNativeSeparators(path).toStdString();
}

void QtScreen::SetUserTeam(const std::string& teamName, const std::string& managerName) {
    ThrowIfEnded();
    statusWindow_->TeamLabel()->setText(QString::fromStdString(teamName));
    statusWindow_->ManagerLabel()->setText(QString::fromStdString(managerName));
}

void QtScreen::ShowStatusWindow() {
    ThrowIfEnded();
    const int areaWidth = mainWindow_->Area()->viewport()->width();
    statusSubWindow_->move(areaWidth - (kStatusWindowMarginPixels + statusSubWindow_->width()), 0);
    statusSubWindow_->show();
}

void QtScreen::CloseStatusWindow() {
    ThrowIfEnded();
    statusSubWindow_->hide();
}

void QtScreen::SetCancelEnabled(bool enabled) {
    ThrowIfEnded();
    statusWindow_->CancelButton()->setEnabled(enabled);
}

void QtScreen::SetExecutionEnabled(bool enabled) {
    ThrowIfEnded();
    statusWindow_->ExecutionButton()->setEnabled(enabled);
}

void QtScreen::SetPointsLeft(const std::string& text) {
    ThrowIfEnded();
    const QSize frame = statusSubWindow_->size() - statusWindow_->size();
    statusWindow_->SetPointsLeft(QString::fromStdString(text));
    statusSubWindow_->setFixedSize(statusWindow_->size() + frame);
}

void QtScreen::SetStartEnabled(bool enabled) {
    ThrowIfEnded();
    mainWindow_->StartItem()->setEnabled(enabled);
    mainWindow_->RookieEditorItem()->setEnabled(enabled);
    startEnabled_ = enabled;
    ShowHowToStart();
}

// With no game running the main window says how to start one, instead of standing empty; not
// while the start dialog is asking for the file, which is starting one.
void QtScreen::ShowHowToStart() {
    const bool shown = startEnabled_ && !startDialogOpen_;
    mainWindow_->HowToStartLine()->setText(shown ? QString::fromUtf8(kHowToStart) : QString());
}

void QtScreen::PlayMusic(const std::string& path, bool repeat) {
    ThrowIfEnded();
    music_.PlayMusic(path, repeat);
}

void QtScreen::StopMusic() {
    ThrowIfEnded();
    music_.StopMusic();
}

void QtScreen::EndProgram() {
    music_.StopMusic();
    EndNow();
    throw ProgramEnded{};
}
