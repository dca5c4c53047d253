// What a player meets in the windows of a session, on the offscreen platform: the camp's count
// of points left, the message of a refused file, the title-bar buttons each window allows, a
// cancelled start that says how to start again, the main window on a small screen, where a list
// opens and a message stands among the other windows, the status window's buttons from any window,
// the keys between windows and the offered player's line beside a tradeable list.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "camp/camp.h"
#include "data/team_data_format.h"
#include "data/team_data_writer.h"
#include "data/utf8_path.h"
#include "draft/draft.h"
#include "flow/game_flow.h"
#include "flow/user_actions.h"
#include "game/null_screen.h"
#include "qt_test_support.h"
#include "report/season_page.h"
#include "save/save_team_state.h"
#include "steps.h"
#include "table/list_columns.h"
#include "test_league.h"
#include "tool_runner.h"
#include "trade/trade.h"
#include "ui/about_box.h"
#include "ui/layout/widget_helpers.h"
#include "ui/layout/window_places.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"
#include "ui/team_status_window.h"

namespace {

// The program's windows with a game in memory: team 3 commands a league rated "C" throughout.
struct Session {
    Session() : game(screen, SeededRandom(1), KELVORO_SOURCE_DIR) {
        screen.Attach(game);
        screen.MainWindow().SetUpMainWindow();
        screen.MainWindow().resize(1280, 880);
        screen.MainWindow().show();
        game.teams = UniformLeague();
        game.userTeam = 3;
        game.gameLoaded = true;
        screen.ShowStatusWindow();
    }
    QtScreen screen{KELVORO_SOURCE_DIR, SilentMusic()};
    Game game;
};

// Answers every message box: Yes to a question, OK to a notice; counts them.
struct AnswerYes {
    int shown = 0;
    EveryModal answer{[this](QDialog* dialog) {
        if (auto* box = qobject_cast<MessageBox*>(dialog)) {
            ++shown;
            (box->YesButton()->isHidden() ? box->OkButton() : box->YesButton())->click();
        }
    }};
};

// Clicks the middle of a cell of an open table window.
void ClickCell(QtScreen& screen, const TableView& view, int row, int column) {
    ListWindow* table = screen.TableWindow(view.window);
    QVERIFY(table != nullptr);
    const TableGeometry& geometry = table->Geometry();
    const QPoint at(
        geometry.columnLeft[static_cast<std::size_t>(column)] + view.columnWidth[column] / 2,
        geometry.rowTop[static_cast<std::size_t>(row)] + view.rowHeight[row] / 2);
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, at);
}

// The last message of the rules, as they give it to the screen, and the file the dialogs name.
struct RefusedFile : NullScreen {
    std::string file;
    std::string text;
    std::string title;
    std::string AskTeamDataFile() override { return file; }
    std::string SaveFileDialog(const SaveFileRequest&) override { return file; }
    MessageResult ShowMessage(const std::string& shown, MessageButtons,
                              const std::string& shownTitle) override {
        text = shown;
        title = shownTitle;
        return MessageResult::Ok;
    }
};

}  // namespace

class SessionWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void campCountsThePointsLeftAtEveryClick();
    void refusedFileNamesItsFirstPlaceInsideTheBox();
    void theSaveMessageNamesTheReportInsideTheBox();
    void aLongMessageMakesTheBoxTallerInsteadOfCuttingIt();
    void eachWindowShowsOnlyTheButtonsItAllows();
    void aMinimisedDialogComesBackWithTheMainWindow();
    void aStartCancelledOrClosedSaysHowToStartAgain();
    void theMainWindowFitsASmallScreen();
    void theDraftResultsStayInViewBesideTheirMessage();
    void aWindowIsPlacedClearOfAnArea();
    void aListOpensWhereItCoversNoWindow();
    void theStatusButtonsAnswerTheirKeysFromAnyWindow();
    void theKeysBetweenWindowsGoThroughEveryWindow();
    void theOfferedPlayerStandsBesideTheCandidates();
};

void SessionWindowsTest::campCountsThePointsLeftAtEveryClick() {
    Session session;
    AnswerYes answers;
    session.screen.RunRules([&] { RunSteps(session.game, {StartCamp}); });
    const QLabel* points = session.screen.StatusWindow().PointsLeftLabel();
    QVERIFY(points->isVisible());
    QCOMPARE(points->text(), QStringLiteral("残り 3 ポイント"));

    const TableView& fielders = session.game.fielderRosterViews[3];
    const int arm = 10;
    const struct {
        int row;
        const char* shown;
    } clicks[] = {
        {1, "残り 2 ポイント"},
        {2, "残り 1 ポイント"},
        {3, "残り 0 ポイント"},
        {4, "残り 0 ポイント（選んだ項目はクリックで外せます）"},  // the limit: nothing changes
        {1, "残り 1 ポイント"},
    };
    const int boxes = answers.shown;
    for (const auto& click : clicks) {
        ClickCell(session.screen, fielders, click.row, arm);
        QCOMPARE(points->text(), QString::fromUtf8(click.shown));
        // Every count fits its line, the longest condensed.
        QVERIFY(points->fontMetrics().horizontalAdvance(points->text()) <=
                points->contentsRect().width() - 2 * points->margin());
    }
    QCOMPARE(answers.shown, boxes);  // reaching the limit shows no message
    QVERIFY(!fielders.Cell(4, arm).selected);

    // The count stands in the status window's type in a strip of its own under the buttons,
    // clear of everything else; the window has grown to hold it.
    const TeamStatusWindow& status = session.screen.StatusWindow();
    QCOMPARE(points->font().pointSizeF(), 9.75);
    for (const QWidget* other : std::initializer_list<const QWidget*>{
             status.ExplanationLabel(), status.ExecutionButton(), status.CancelButton()}) {
        QVERIFY(points->geometry().top() > other->geometry().bottom() + 4);
    }
    QVERIFY(status.rect().adjusted(4, 0, -4, -4).contains(points->geometry()));
    QVERIFY(session.screen.StatusSubWindow().geometry().contains(
        status.geometry().translated(session.screen.StatusSubWindow().pos())));
    QVERIFY(WrappedTextHeight(status.ExplanationLabel()) <=
            WrappedTextRoom(status.ExplanationLabel()));

    session.screen.RunRules([&] { PressExecution(session.game); });
    QVERIFY(!points->isVisible());
    QCOMPARE(status.size(), QSize(280, 284));  // the design's size again
}

void SessionWindowsTest::refusedFileNamesItsFirstPlaceInsideTheBox() {
    const ScratchFolder folder;
    // The longest team name the file's column holds, and a value that never ends.
    League longNames = UniformLeague();
    longNames[12].name = "とても長い名前のチーム名";
    longNames[12].fielders[16].power = std::string(40, 'X');
    WriteBytes(folder / "bad_value.txt", TeamDataText(longNames, 1));
    WriteBytes(folder / "no_header.txt",
               std::string(kSeparatorLine) + "\r\n; " + std::string(300, 'h') + "\r\n");
    // Files that are no league at all: the reason is given in full.
    WriteBytes(folder / "empty.txt", "");
    WriteBytes(folder / "read_me.txt",
               "The Kelvoro 2\r\n\r\nこのフォルダにはゲームが入っています。\r\n");
    const char* noLeague =
        "最初の500行に区切り行(\";\" のあとに \"-\" が68個の行)がないか、その次の行が空です";
    const struct {
        std::string file;
        const char* firstLine;
        const char* title;
        const char* reason;  // nullptr: shortened where long
    } cases[] = {
        {(folder / "bad_value.txt").string(), "不正なデータファイルです。", "読み込みエラー1",
         nullptr},
        {(folder / "no_header.txt").string(), "ファイルが存在しないか、不正なデータファイルです。",
         "読み込みエラー3", nullptr},
        {(folder / (std::string(200, 'n') + ".txt")).string(),
         "ファイルが存在しないか、不正なデータファイルです。", "読み込みエラー3", nullptr},
        {(folder / "empty.txt").string(), "ファイルが存在しないか、不正なデータファイルです。",
         "読み込みエラー3", "ファイルが空です"},
        {(folder / "read_me.txt").string(), "ファイルが存在しないか、不正なデータファイルです。",
         "読み込みエラー3", noLeague},
    };
    for (const auto& refused : cases) {
        RefusedFile screen;
        screen.file = refused.file;
        Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
        NewGame(game);
        QCOMPARE(QString::fromStdString(screen.title), QString::fromUtf8(refused.title));
        const MessageBox box(screen.text, MessageButtons::Ok, screen.title);
        const QStringList lines = box.MessageLabel()->text().split(QChar('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString::fromUtf8(refused.firstLine));
        if (refused.reason != nullptr) {
            QCOMPARE(lines[1], QString::fromUtf8(refused.reason));
        }
        QCOMPARE(lines[2], QStringLiteral("すべての箇所は kelvoro-check で確かめられます。"));
        QVERIFY2(WrappedTextHeight(box.MessageLabel()) <= WrappedTextRoom(box.MessageLabel()),
                 screen.text.c_str());
    }
}

// A league saved under a name of the usual length: the completion message, with the lines of the
// report and the history added, fits its box, and each file name stands whole on its line.
void SessionWindowsTest::theSaveMessageNamesTheReportInsideTheBox() {
    const ScratchFolder folder;
    RefusedFile screen;
    screen.file = Utf8FromPath(folder.path() / u8"2027年シーズン終了後.txt");
    Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
    game.teams = UniformLeague();
    game.userTeam = 1;
    RunSteps(game, {SaveTeamState});
    QCOMPARE(QString::fromStdString(screen.title), QStringLiteral("チームの状態の保存完了"));
    const MessageBox box(screen.text, MessageButtons::Ok, screen.title);
    const QLabel* label = box.MessageLabel();
    QVERIFY(
        label->text().endsWith(QStringLiteral("\nシーズンオフの記録:\n"
                                              "2027年シーズン終了後.txt.report.html\n"
                                              "リーグの歴史:\n"
                                              "2027年シーズン終了後.txt.history.html")));
    QVERIFY2(WrappedTextHeight(label) <= WrappedTextRoom(label), screen.text.c_str());
    // A line as wide as the label's text at most is laid out whole.
    const int textWidth = label->contentsRect().width() - 2 * label->margin();
    for (const QString& line : label->text().split(QChar('\n'))) {
        if (line.endsWith(QStringLiteral(".html"))) {
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(line) <= textWidth,
                     qPrintable(line));
        }
    }
    // Saved at the moment every test fixes, not at the clock's.
    const PageRecord report = RecordOfPage(ReadBytes(PathFromUtf8(screen.file + ".report.html")));
    QCOMPARE(QString::number(report.record.savedAt.unixSeconds),
             qEnvironmentVariable("SOURCE_DATE_EPOCH"));
}

// A league saved deep in a folder tree: the box grows to keep every line of the message, and its
// buttons stay below the text.
void SessionWindowsTest::aLongMessageMakesTheBoxTallerInsteadOfCuttingIt() {
    const MessageBox usual("保存を完了しました。", MessageButtons::Ok, "題");
    std::string path = "C:\\";
    for (int depth = 0; depth < 12; ++depth) {
        path += "ベストプレープロ野球のデータ\\";
    }
    const MessageBox box(path + "2027年シーズン終了後.txt", MessageButtons::Ok, "題");
    QVERIFY(box.height() > usual.height());
    QVERIFY(WrappedTextHeight(box.MessageLabel()) <= WrappedTextRoom(box.MessageLabel()));
    QVERIFY(box.OkButton()->y() >= box.MessageLabel()->geometry().bottom());
    QCOMPARE(box.width(), usual.width());
}

void SessionWindowsTest::eachWindowShowsOnlyTheButtonsItAllows() {
    IconClickCounter clicks;
    MessageBox box("本文", MessageButtons::Ok, "題");
    TeamDialog teams("本文", "題", TeamNames());
    StartDialog start;
    AboutBox about(clicks);
    const struct {
        QWidget* window;
        bool closeBox;
    } windows[] = {{&box, false}, {&teams, false}, {&start, true}, {&about, true}};
    for (const auto& shown : windows) {
        const Qt::WindowFlags flags = shown.window->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), shown.closeBox);
        QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), shown.closeBox);
    }
}

void SessionWindowsTest::aMinimisedDialogComesBackWithTheMainWindow() {
    QtScreen screen(".", SilentMusic());
    screen.MainWindow().show();
    MessageBox box("本文", MessageButtons::Ok, "題", &screen.MainWindow());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // What a window manager does when the box's minimise button is pressed anyway.
    screen.MainWindow().setWindowState(Qt::WindowMinimized);
    box.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!box.isMinimized());
    QVERIFY(!screen.MainWindow().isMinimized());
    QVERIFY(box.isVisible());
}

void SessionWindowsTest::aStartCancelledOrClosedSaysHowToStartAgain() {
    Session session;
    session.game.gameLoaded = false;
    session.game.userTeam = 0;
    const QString howToStart = QStringLiteral("ゲーム(G) → スタート(S) で始めます。");
    const QLabel* statusLine = session.screen.MainWindow().HowToStartLine();

    // The team dialog closed by the window manager's close box, a team chosen in the list; then
    // the start dialog cancelled.
    bool cancelTheStart = false;
    QStringList lineUnderTheStart;
    const EveryModal closeTheTeams([&](QDialog* dialog) {
        if (auto* start = qobject_cast<StartDialog*>(dialog)) {
            lineUnderTheStart << statusLine->text();
            start->FileNameEdit()->setText(QStringLiteral(KELVORO_SOURCE_DIR) +
                                           QStringLiteral("/samples/league_layout1.txt"));
            (cancelTheStart ? start->CancelButton() : start->LoadButton())->click();
        } else if (auto* teams = qobject_cast<TeamDialog*>(dialog)) {
            teams->TeamList()->setCurrentRow(2);
            QVERIFY(statusLine->text().isEmpty());  // a game is being started
            // The rookie files are edited only while no off-season runs.
            QVERIFY(!session.screen.MainWindow().RookieEditorItem()->isEnabled());
            teams->close();
        }
    });
    // As the program starts: no game, then the start dialog.
    session.screen.RunRules([&] {
        ResetGame(session.game);
        NewGame(session.game);
    });
    QCOMPARE(session.game.userTeam, 0);
    QVERIFY(!session.game.gameLoaded);
    QVERIFY(session.screen.MainWindow().StartItem()->isEnabled());
    QVERIFY(session.screen.MainWindow().RookieEditorItem()->isEnabled());
    QCOMPARE(statusLine->text(), howToStart);
    QCOMPARE(lineUnderTheStart, QStringList{QString()});  // the start dialog starts a game

    cancelTheStart = true;
    session.screen.RunRules([&] { StartNewGame(session.game); });
    QVERIFY(!session.game.gameLoaded);
    QCOMPARE(statusLine->text(), howToStart);
    QCOMPARE(lineUnderTheStart, QStringList({QString(), QString()}));
    // A menu's passing hint leaves the line as it was.
    session.screen.MainWindow().statusBar()->showMessage(QStringLiteral("項目の説明"));
    session.screen.MainWindow().statusBar()->clearMessage();
    QVERIFY(statusLine->isVisible());
}

void SessionWindowsTest::theMainWindowFitsASmallScreen() {
    const QMargins frame(1, 20, 1, 4);
    const struct {
        QRect available;
        QRect client;
    } screens[] = {
        // 1366 x 768: the frame stays on the screen; the width keeps the design.
        {{0, 0, 1366, 768}, {43, 20, 1280, 744}},
        // Room enough: the design size, centred.
        {{0, 0, 1920, 1040}, {320, 88, 1280, 880}},
        // A panel above, a narrow screen.
        {{0, 24, 1024, 576}, {1, 44, 1022, 552}},
    };
    for (const auto& screen : screens) {
        const QRect client = FittedMainWindow(screen.available, frame);
        QCOMPARE(client, screen.client);
        QVERIFY(screen.available.contains(client.marginsAdded(frame)));
    }

    // Whatever lies beyond the area's edge can be scrolled to.
    MainWindow window;
    window.resize(640, 480);
    window.show();
    QWidget* far = new QWidget;
    far->setFixedSize(200, 100);
    window.Area()->addSubWindow(far)->move(900, 700);
    far->show();
    QCOMPARE(window.Area()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QTRY_VERIFY(window.Area()->verticalScrollBar()->maximum() > 0);
    QVERIFY(window.Area()->horizontalScrollBar()->maximum() > 0);
}

// The results list closes with the message that announces it: the message stands clear of it,
// on the screen, so that the results can be read before OK.
void SessionWindowsTest::theDraftResultsStayInViewBesideTheirMessage() {
    Session session;
    // The list opens at the top left of the main window's area: there it lies under the middle
    // of the screen, where a message stands.
    const QPoint middle = session.screen.MainWindow().screen()->availableGeometry().center();
    session.screen.MainWindow().move(middle - QPoint(200, 150));
    QString title;
    QString listTitle;
    QRect list;
    QRect box;
    QRect screen;
    const EveryModal answer([&](QDialog* dialog) {
        title = dialog->windowTitle();
        box = dialog->frameGeometry();
        screen = dialog->screen()->availableGeometry();
        if (const QMdiSubWindow* results =
                session.screen.TableSubWindow(session.game.draft.infoView.window)) {
            listTitle = results->windowTitle();
            list = QRect(results->mapToGlobal(QPoint(0, 0)), results->size());
        }
        qobject_cast<MessageBox*>(dialog)->OkButton()->click();
    });
    session.screen.RunRules([&] { EndDraft(session.game); });
    QCOMPARE(title, QStringLiteral("ドラフト会議の終了"));
    QCOMPARE(listTitle, QStringLiteral("ドラフト会議の結果"));
    QVERIFY(!box.intersects(list));
    QVERIFY(screen.contains(box));
}

void SessionWindowsTest::aWindowIsPlacedClearOfAnArea() {
    const QRect screen(0, 0, 1000, 800);
    const QRect box(300, 330, 400, 140);  // centred
    const struct {
        std::vector<QRect> keepClear;  // in the order of their need
        QRect placed;
    } cases[] = {
        {{{0, 0, 200, 200}}, box},                       // covers nothing: stays
        {{{100, 100, 400, 600}}, {508, 330, 400, 140}},  // beside, to the right
        {{{450, 100, 500, 600}}, {42, 330, 400, 140}},   // to the left
        {{{0, 20, 1000, 400}}, {300, 428, 400, 140}},    // below
        {{{0, 350, 1000, 440}}, {300, 202, 400, 140}},   // above
        {{{0, 100, 1000, 650}}, box},                    // no room anywhere: stays
        // Beside the first, where the second is not: below the second, left of the first.
        {{{450, 100, 500, 600}, {0, 250, 440, 200}}, {42, 458, 400, 140}},
        // No room clear of both: clear of the first, over the second.
        {{{0, 20, 1000, 400}, {0, 420, 1000, 380}}, {300, 428, 400, 140}},
    };
    for (const auto& placing : cases) {
        QCOMPARE(PlacedClearOf(box, placing.keepClear, screen), placing.placed);
    }
}

void SessionWindowsTest::aListOpensWhereItCoversNoWindow() {
    const QSize area(1000, 700);
    const QSize list(400, 300);
    const QRect status(700, 0, 290, 360);
    const struct {
        std::vector<QRect> taken;
        QPoint placed;
    } cases[] = {
        {{}, {0, 0}},                            // the top left of an empty area
        {{{0, 0, 250, 300}}, {254, 0}},          // beside the first
        {{{0, 0, 400, 300}, status}, {0, 304}},  // below, since the status is beside
        {{{0, 0, 400, 300}, {0, 304, 400, 300}, status}, {404, 364}},  // below the status
        // No room left: the highest free place, beyond the area's lower edge, to be scrolled to.
        {{{0, 0, 400, 300}, {0, 304, 400, 300}, {404, 364, 400, 300}, status}, {0, 608}},
    };
    for (const auto& placing : cases) {
        QCOMPARE(FreePlace(list, placing.taken, area), placing.placed);
    }
}

void SessionWindowsTest::theStatusButtonsAnswerTheirKeysFromAnyWindow() {
    Session session;
    TableView list;
    LayOutList(list, TableKind::InfoList, 0, "一覧", 3, FielderColumns(), 150);
    session.screen.ShowTable(list);
    ListWindow* table = session.screen.TableWindow(list.window);
    session.screen.MainWindow().Area()->setActiveSubWindow(
        session.screen.TableSubWindow(list.window));
    table->setFocus();
    QApplication::setActiveWindow(&session.screen.MainWindow());
    QVERIFY(QTest::qWaitForWindowActive(&session.screen.MainWindow()));

    TeamStatusWindow& status = session.screen.StatusWindow();
    for (QPushButton* button : {status.ExecutionButton(), status.CancelButton()}) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QSignalSpy pressed(button, &QPushButton::clicked);
        button->setEnabled(false);
        QTest::keySequence(table, key);
        QCOMPARE(pressed.count(), 0);  // a disabled button stays unpressed
        button->setEnabled(true);
        QTest::keySequence(table, key);
        QCOMPARE(pressed.count(), 1);
        QVERIFY(table->hasFocus());
        button->setEnabled(false);
    }
}

// Ctrl+Tab and Ctrl+F6 go through the status window and every open list in the order they
// opened, with Shift back, wrapping round; a window beyond the area's edge is scrolled into view.
void SessionWindowsTest::theKeysBetweenWindowsGoThroughEveryWindow() {
    Session session;
    session.screen.MainWindow().resize(700, 500);
    TableView lists[3];
    for (TableView& list : lists) {
        LayOutList(list, TableKind::InfoList, 0, "一覧", 12, FielderColumns(), 150);
        session.screen.ShowTable(list);
    }
    QApplication::setActiveWindow(&session.screen.MainWindow());
    QVERIFY(QTest::qWaitForWindowActive(&session.screen.MainWindow()));
    const QMdiArea* area = session.screen.MainWindow().Area();
    const std::vector<QMdiSubWindow*> order = {&session.screen.StatusSubWindow(),
                                               session.screen.TableSubWindow(lists[0].window),
                                               session.screen.TableSubWindow(lists[1].window),
                                               session.screen.TableSubWindow(lists[2].window)};
    session.screen.MainWindow().ActivateChild(order[0]);
    const struct {
        QKeyCombination key;
        int step;
    } keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                {Qt::CTRL | Qt::Key_F6, 1},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_F6, -1}};
    std::size_t at = 0;
    for (const auto& key : keys) {
        for (std::size_t press = 0; press < order.size() + 1; ++press) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : &session.screen.MainWindow(),
                            key.key.key(), key.key.keyboardModifiers());
            at = (at + order.size() + key.step) % order.size();
            QCOMPARE(area->activeSubWindow(), order[at]);
            const QRect view = area->viewport()->rect();
            QVERIFY(view.contains(order[at]->geometry().topLeft()));
            if (at != 0) {
                QVERIFY(QApplication::focusWidget() == order[at]->widget());
            }
        }
    }
}

void SessionWindowsTest::theOfferedPlayerStandsBesideTheCandidates() {
    Session session;
    session.game.teams[3].fielders[4].name = "放出候補";
    session.game.trade.candidateTeam = {2, 5};
    session.game.trade.candidatePlayer = {PlayerRef::Fielder(1), PlayerRef::Fielder(7)};
    session.game.trade.offered = PlayerRef::Fielder(4);
    session.game.gamePhase = GamePhase::TradePartner;
    session.screen.RunRules([&] { ShowTradeableFielders(session.game); });
    const TableView& list = session.game.trade.fielderView;
    const TableView& offered = session.game.trade.offeredView;
    QMdiSubWindow* listWindow = session.screen.TableSubWindow(list.window);
    QMdiSubWindow* offeredWindow = session.screen.TableSubWindow(offered.window);
    QVERIFY(listWindow != nullptr && offeredWindow != nullptr);
    QVERIFY(offeredWindow->isVisible());
    QCOMPARE(offeredWindow->windowTitle(), QStringLiteral("トレードに出す選手"));
    QVERIFY(!offeredWindow->geometry().intersects(listWindow->geometry()));
    QVERIFY(!offeredWindow->geometry().intersects(session.screen.StatusSubWindow().geometry()));
    QCOMPARE(session.screen.MainWindow().Area()->activeSubWindow(), listWindow);

    // The team mark names the team in full on pointing at it.
    ListWindow* candidates = session.screen.TableWindow(list.window);
    const TableGeometry& geometry = candidates->Geometry();
    QCOMPARE(candidates->TipAt(QPoint(geometry.columnLeft[1] + 5, geometry.rowTop[2] + 5)),
             QString::fromStdString(session.game.teams[5].name));

    // A click on the offered player's line does nothing; cancelling closes both windows.
    AnswerYes answers;
    ClickCell(session.screen, offered, 1, 2);
    QCOMPARE(answers.shown, 0);
    QCOMPARE(session.game.gamePhase, GamePhase::TradePartner);
    const WindowId windows[] = {list.window, offered.window};
    session.game.trade.offerOpened = true;
    session.game.trade.done = kTradeLimit;  // the cancel then ends the trades
    session.screen.RunRules([&] { PressCancel(session.game); });
    for (const WindowId window : windows) {
        QCOMPARE(session.screen.TableWindow(window), nullptr);
    }
}

KELVORO_QTEST_MAIN(SessionWindowsTest)
#include "session_windows_test.moc"
