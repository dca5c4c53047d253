// The main window, the start dialog and the team selection, on the offscreen platform.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include "game/game.h"
#include "qt_test_support.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"

// Records what the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    // In the order of the calls. The one recorder serves both schemes under test, so an address
    // sent to the desktop by mistake shows up here as an extra entry.
    QList<QUrl> opened;

  public slots:
    // QDesktopServices finds this by its name, given as a string, so it must stay a slot taking
    // one QUrl; the compiler does not check a rename.
    void open(const QUrl& url) { opened.append(url); }
};

// QTest runs each private slot as a test of its own, in the order declared. A helper put among
// them would be run as a test too, which is why the helpers here are free functions.
class StartWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void startDialogEnablesLoadForANonBlankName();
    void startDialogReturnsTheNameOrNothing();
    void teamSelectionNeedsARow();
    void mainWindowMenusAndBackground();
    void helpOpensThePageBesideTheProgram();
    void everyHelpPageHasTheHelpsStyle();
    void theHelpKeyOpensTheHelpEvenWhileAMessageWaits();
};

// Drives one dialog without its modal loop: first the state it opens in, then Load against the
// typed name, then the Tab order, then Enter.
void StartWindowsTest::startDialogEnablesLoadForANonBlankName() {
    StartDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("はじめに"));
    QCOMPARE(dialog.size(), QSize(370, 157));
    QVERIFY(dialog.ExplanationLabel()->text().startsWith(
        QStringLiteral("The Kelvoro 2 へようこそ。\n")));
    QCOMPARE(dialog.ExplanationLabel()->textFormat(), Qt::PlainText);
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!dialog.LoadButton()->isEnabled());

    // Only ASCII blanks count as blank. The full-width space U+3000 is a name as far as Load is
    // concerned, so a check built on QString::trimmed(), which strips it too, would fail the last
    // row.
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {"a", true}, {"  a  ", true}, {"\u3000", true}};
    for (const auto& typed : cases) {
        dialog.FileNameEdit()->setText(QString::fromUtf8(typed.text));
        QCOMPARE(dialog.LoadButton()->isEnabled(), typed.enabled);
    }

    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.FileNameEdit());
    // Each Tab goes to whichever widget has the focus by then, so this pins the whole chain: name
    // box, Load, Designate, Cancel.
    for (QPushButton* next :
         {dialog.LoadButton(), dialog.DesignateButton(), dialog.CancelButton()}) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        // QCOMPARE wants the same type on both sides, hence the cast to QWidget*.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(next));
    }
    // Enter in the name box presses nothing: no button is the default.
    dialog.FileNameEdit()->setFocus();
    // The last row of the table left U+3000 in the box, so Load is enabled here and would answer
    // Enter if it were the default button.
    QTest::keyClick(dialog.FileNameEdit(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void StartWindowsTest::startDialogReturnsTheNameOrNothing() {
    // AskTeamDataFile returns only when its dialog closes, so the action has to be handed to
    // WhenModalShown before the call. Every action must end by closing the dialog.
    const auto run = [](const std::function<void(StartDialog*)>& act) {
        WhenModalShown([act](QDialog* dialog) {
            auto* start = qobject_cast<StartDialog*>(dialog);
            QVERIFY(start != nullptr);
            // A name is in the box before every action, so the empty results below show that
            // leaving the dialog drops a typed name, not that none was there.
            start->FileNameEdit()->setText(QStringLiteral("リーグ.txt"));
            act(start);
        });
        return AskTeamDataFile(nullptr);
    };
    QCOMPARE(run([](StartDialog* start) { start->LoadButton()->click(); }), "リーグ.txt");
    QCOMPARE(run([](StartDialog* start) { start->CancelButton()->click(); }), "");
    QCOMPARE(run([](StartDialog* start) { QTest::keyClick(start, Qt::Key_Escape); }), "");
    QCOMPARE(run([](StartDialog* start) { start->close(); }), "");
    // 参照 opens the open dialog under a title of its own; cancelling it keeps the name typed.
    QString fileDialogTitle;
    // The same arrangement one level deeper: the inner WhenModalShown must be set before the click
    // on Designate, which opens the file dialog. Load is clicked after that dialog is rejected,
    // and returns the name typed earlier.
    QCOMPARE(run([&fileDialogTitle](StartDialog* start) {
                 WhenModalShown([&fileDialogTitle](QDialog* files) {
                     fileDialogTitle = files->windowTitle();
                     files->reject();
                 });
                 start->DesignateButton()->click();
                 start->LoadButton()->click();
             }),
             "リーグ.txt");
    QCOMPARE(fileDialogTitle, QStringLiteral("読み込むファイルの指定"));
}

void StartWindowsTest::teamSelectionNeedsARow() {
    {
        // The message breaks its lines with \r; the label is expected to show \n in its place.
        TeamDialog dialog("The Kelvoro 2 を始めます。\r指揮するチームを選択してください。",
                          "指揮するチームの選択", TeamNames());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("指揮するチームの選択"));
        QCOMPARE(dialog.width(), 248);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.MessageLabel()->text(),
                 QStringLiteral("The Kelvoro 2 を始めます。\n指揮するチームを選択してください。"));
        QCOMPARE(dialog.TeamList()->count(), 12);
        for (int row = 0; row < 12; ++row) {
            // Rows count from 0 and teams from 1: row 0 reads チーム1, row 11 reads チーム12.
            QCOMPARE(dialog.TeamList()->item(row)->text(), QStringLiteral("チーム%1").arg(row + 1));
        }
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.focusWidget(), dialog.TeamList());
        ExpectEveryTeamInView(dialog);
        // No team shows as chosen until the player chooses one.
        QCOMPARE(dialog.TeamList()->currentRow(), -1);
        // A list keeps its current row and its selection apart, so both are checked: either one
        // alone could make a team look chosen.
        QVERIFY(dialog.TeamList()->selectedItems().isEmpty());
        dialog.SelectButton()->click();  // no row chosen: the dialog stays
        QTest::keyClick(dialog.TeamList(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // 0 means no team. It cannot be mistaken for a choice, since the answers for teams start
        // at 1.
        QCOMPARE(dialog.Response(), 0);
        // The first arrow key chooses the first team, for real.
        QTest::keyClick(dialog.TeamList(), Qt::Key_Down);
        // With no current row, Down lands on row 0 and not on row 1, and it selects the row as
        // well as moving to it. Return then accepts it, and the response is 0 + 1 = 1.
        QCOMPARE(dialog.TeamList()->selectedItems(),
                 QList<QListWidgetItem*>{dialog.TeamList()->item(0)});
        QTest::keyClick(dialog.TeamList(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Response(), 1);
    }
    const auto run = [](const std::function<void(TeamDialog*)>& act) {
        WhenModalShown([act](QDialog* dialog) { act(qobject_cast<TeamDialog*>(dialog)); });
        return SelectTeam("選んでください", "題", TeamNames(), nullptr);
    };
    // Row 3 is the fourth team, so the answer is 3 + 1 = 4.
    QCOMPARE(run([](TeamDialog* slct) {
                 slct->TeamList()->setCurrentRow(3);
                 slct->SelectButton()->click();
             }),
             4);
    // Cancel wins over a chosen row: row 11 would have given 12, but the answer is 0.
    QCOMPARE(run([](TeamDialog* slct) {
                 slct->TeamList()->setCurrentRow(11);
                 slct->CancelButton()->click();
             }),
             0);
    QCOMPARE(run([](TeamDialog* slct) { QTest::keyClick(slct, Qt::Key_Escape); }), 0);
}

void StartWindowsTest::mainWindowMenusAndBackground() {
    MainWindow window;
    window.SetUpMainWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("The Kelvoro 2"));
    QCOMPARE(window.GameMenu()->title(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(window.StartItem()->text(), QStringLiteral("スタート(&S)"));
    QCOMPARE(window.RookieEditorItem()->text(), QStringLiteral("新人ファイルの編集(&R)..."));
    QCOMPARE(window.ExitItem()->text(), QStringLiteral("終了(&X)"));
    QCOMPARE(window.HelpMenu()->title(), QStringLiteral("ヘルプ(&H)"));
    QCOMPARE(window.HelpItem()->text(), QStringLiteral("The Kelvoro 2 ヘルプ(&H)..."));
    QCOMPARE(window.AboutItem()->text(), QStringLiteral("バージョン情報(&A)..."));
    const QList<QAction*> gameItems = window.GameMenu()->actions();
    // The positions matter here: the rookie editor at 1, the draft speed submenu at 2, a separator
    // at 3. Adding or moving an entry means changing these checks too.
    QCOMPARE(gameItems.size(), 5);
    QCOMPARE(gameItems[1], window.RookieEditorItem());
    QCOMPARE(gameItems[2]->menu()->title(), QStringLiteral("ドラフトの速さ(&P)"));
    QVERIFY(gameItems[3]->isSeparator());
    QVERIFY(window.HelpMenu()->actions()[1]->isSeparator());

    // The picture repeats over the whole area at any size.
    const QImage tile(QStringLiteral(":/pictures/background.png"));
    // Must come before the loop: a picture that failed to load has width and height 0, and the
    // remainders below would divide by zero.
    QVERIFY(!tile.isNull());
    for (const QSize size : {QSize(700, 500), QSize(1500, 1000)}) {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.Area()->viewport()->grab().toImage();
        // The first pixel, the last one and one inside, so that a picture drawn once, stretched or
        // centred would not match.
        for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                                QPoint(shown.width() / 2, shown.height() / 3)}) {
            // The tiling starts at the top left corner. With a tile 64 pixels wide, for example, x
            // = 699 must show the tile's column 699 % 64 = 59.
            QCOMPARE(shown.pixel(at), tile.pixel(at.x() % tile.width(), at.y() % tile.height()));
        }
    }
}

namespace {

// Returns void because QVERIFY leaves its function with a plain return. The file is closed, and so
// written out, when page goes out of scope.
void WritePage(const QString& path, const QString& body) {
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write((QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + body +
                QStringLiteral("</body></html>"))
                   .toUtf8());
}

// Follows the next link of the page from the keyboard, as Tab and Enter do in the window.
void FollowNextLink(QTextBrowser* browser) {
    // Tab selects the next link and Return follows it. Each test page has a single link, so one
    // call per page is enough.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace

// The help opens in the program's own window, with or without a browser on the desktop: links
// between the pages are followed there, a web link goes to the desktop.
void StartWindowsTest::helpOpensThePageBesideTheProgram() {
    UrlRecorder recorder;
    // "file" is recorded as well, so a link between help pages that went to the desktop would be
    // noticed.
    for (const char* scheme : {"file", "http"}) {
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    QTemporaryDir folder;
    {
        QtScreen screen(folder.path().toStdString(), SilentMusic());
        screen.MainWindow().setGeometry(60, 40, 900, 600);
        screen.MainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.MainWindow()));
        // The help window is made on first request; until then the screen has none.
        QCOMPARE(screen.HelpWindow(), nullptr);
        screen.MainWindow().HelpItem()->trigger();  // no page: the window says so
        HelpWindow* help = screen.HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        // Over the main window, in the middle of it.
        QVERIFY(screen.MainWindow().frameGeometry().contains(help->frameGeometry()));
        QCOMPARE(help->frameGeometry().center(), screen.MainWindow().frameGeometry().center());
        // Esc closes it, wherever its focus is.
        QApplication::setActiveWindow(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        // Esc only hid the window: the same pointer stays valid and is shown again here.
        screen.MainWindow().HelpItem()->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("The Kelvoro 2 ヘルプ"));
        QVERIFY(help->Browser()->toPlainText().startsWith(
            QStringLiteral("ヘルプのファイルが見つかりません。")));

        // The Help folder appears only now, after the window has already reported it missing. The
        // next request must look for the page again rather than keep the old message.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Help")));
        WritePage(folder.filePath(QStringLiteral("Help/Orvex2.html")),
                  QStringLiteral("<h1>目次</h1><a href=\"second.html\">次へ</a>"));
        WritePage(folder.filePath(QStringLiteral("Help/second.html")),
                  QStringLiteral("<h1>二頁目</h1><a href=\"http://example.org/\">外へ</a>"));
        // Hidden first, so that being visible afterwards proves the menu item opened it.
        help->hide();
        screen.MainWindow().HelpItem()->trigger();
        QCOMPARE(screen.HelpWindow(), help);  // one window, opened again
        QVERIFY(help->isVisible());
        QVERIFY(help->Browser()->toPlainText().startsWith(QStringLiteral("目次")));
        FollowNextLink(help->Browser());
        QVERIFY(help->Browser()->toPlainText().startsWith(QStringLiteral("二頁目")));
        FollowNextLink(help->Browser());
        // Exactly one entry: the web link went out, while the link to second.html was followed in
        // the window and never reached the desktop. The page shown stays as it was.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/"))});
        QVERIFY(help->Browser()->toPlainText().startsWith(QStringLiteral("二頁目")));
        // The main window's, above it; with no minimise box, which would take the main window
        // along.
        QCOMPARE(help->parentWidget(), &screen.MainWindow());
        QCOMPARE(help->windowHandle()->transientParent(), screen.MainWindow().windowHandle());
        QVERIFY(!(help->windowFlags() & Qt::WindowMinimizeButtonHint));
    }
    // The handlers are registered for the whole process, not for this test, so they are taken back
    // while the recorder still exists.
    for (const char* scheme : {"file", "http"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

// Every page of the help shows in the help's own style: its text in the proportional gothic, the
// licence texts and commands in the gothic of fixed width, which are single spaced.
void StartWindowsTest::everyHelpPageHasTheHelpsStyle() {
    const QDir helpFolder(QStringLiteral(KELVORO_SOURCE_DIR "/Help"));
    const QStringList pages = helpFolder.entryList({QStringLiteral("*.html")});
    // Without this an empty or wrong folder would give no pages, and the loop would pass having
    // checked nothing.
    QVERIFY(pages.contains(QStringLiteral("licenses.html")));
    // One window shows all the pages in turn, so the style has to hold after each load, not just
    // the first.
    HelpWindow help;
    for (const QString& page : pages) {
        help.ShowPage(helpFolder.filePath(page));
        int fixedBlocks = 0;
        for (QTextBlock block = help.Browser()->document()->begin(); block.isValid();
             block = block.next()) {
            // A block with no text has no fragments and starts as not fixed; otherwise empty
            // paragraphs would count as fixed-width text.
            bool fixed = block.begin() != block.end();
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                // QFontInfo gives the font really used, where QFont gives the one asked for, so a
                // font that was silently replaced is caught.
                const QString family = QFontInfo(fragment.fragment().charFormat().font()).family();
                QVERIFY2(
                    family == QStringLiteral("IPAPGothic") || family == QStringLiteral("IPAGothic"),
                    qPrintable(page + ": " + fragment.fragment().text() + " in " + family));
                // One proportional fragment is enough to make the block not fixed: a command
                // quoted within a sentence does not put that paragraph under the line height rule.
                fixed = fixed && family == QStringLiteral("IPAGothic");
            }
            if (fixed) {
                ++fixedBlocks;
                QVERIFY2(block.blockFormat().lineHeight() <= 130, qPrintable(page));
            }
        }
        // Only the licence page must contain fixed-width blocks; other pages may have none.
        QVERIFY2(fixedBlocks > 0 || page != QStringLiteral("licenses.html"), qPrintable(page));
    }
}

// F1 opens the help from the main window and from a message that waits; the help stays at hand
// while the message waits: the keys reach it, Esc closes it.
void StartWindowsTest::theHelpKeyOpensTheHelpEvenWhileAMessageWaits() {
    QtScreen screen(".", SilentMusic());
    MainWindow& window = screen.MainWindow();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.HelpItem()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QTest::keyClick(window.windowHandle(), Qt::Key_F1);
    HelpWindow* help = screen.HelpWindow();
    QVERIFY(help != nullptr && help->isVisible());

    // Noted inside the callback and checked after it. A failing QVERIFY in there would return
    // before OK is clicked, and the message would stay open.
    bool heldByTheMessage = false;
    bool closedByEsc = false;
    bool openedFromTheMessage = false;
    WhenModalShown([&](QDialog* dialog) {
        // The change of transient parent may come after the message is shown, so it is waited for
        // rather than read once.
        heldByTheMessage = QTest::qWaitFor(
            [&] { return help->windowHandle()->transientParent() == dialog->windowHandle(); });
        QApplication::setActiveWindow(help);
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        closedByEsc = !help->isVisible();
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
        openedFromTheMessage = help->isVisible() && help->isActiveWindow();
        // The help is closed again before OK ends the message, which lets ShowMessage return.
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        qobject_cast<MessageBox*>(dialog)->OkButton()->click();
    });
    QCOMPARE(screen.ShowMessage("本文", MessageButtons::Ok, "題"), MessageResult::Ok);
    QVERIFY(heldByTheMessage);
    QVERIFY(closedByEsc);
    QVERIFY(openedFromTheMessage);
    // The main window's again once the message is gone.
    QTRY_VERIFY(help->windowHandle()->transientParent() == window.windowHandle());
}

KELVORO_QTEST_MAIN(StartWindowsTest)
#include "start_windows_test.moc"
