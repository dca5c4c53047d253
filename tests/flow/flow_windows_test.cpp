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
#include <QUrl>

#include "game/game.h"
#include "qt_test_support.h"
#include "ui/frm_orvex.h"
#include "ui/frm_slct.h"
#include "ui/frm_start.h"
#include "ui/qt_screen.h"

// Records what the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    // URLs are kept in order of arrival, so the size tells how many times a page was opened.
    QList<QUrl> opened;

  public slots:
    // setUrlHandler finds this slot by the string "open", so the name and the single QUrl
    // parameter must match that call.
    void open(const QUrl& url) { opened.append(url); }
};

class FlowWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void startDialogEnablesLoadForANonBlankName();
    void startDialogReturnsTheNameOrNothing();
    void teamSelectionNeedsARow();
    void mainWindowMenusAndBackground();
    void helpOpensThePageBesideTheProgram();
};

void FlowWindowsTest::startDialogEnablesLoadForANonBlankName() {
    FrmStart dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("はじめに"));
    QCOMPARE(dialog.size(), QSize(370, 157));
    QVERIFY(
        dialog.lblExplanation->text().startsWith(QStringLiteral("The Kelvoro 2 へようこそ。\n")));
    QCOMPARE(dialog.lblExplanation->textFormat(), Qt::PlainText);
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!dialog.cmdLoadFile->isEnabled());

    const struct {
        const char* text;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {"a", true}, {"  a  ", true}, {"\u3000", true}};
    // U+3000, the full-width space, counts as a name although ASCII spaces do not, so the dialog
    // cannot decide with QString::trimmed(), which strips both. One dialog takes the cases in
    // turn, and the last one leaves Load enabled for the Tab check below.
    for (const auto& typed : cases) {
        dialog.txtFileName->setText(QString::fromUtf8(typed.text));
        QCOMPARE(dialog.cmdLoadFile->isEnabled(), typed.enabled);
    }

    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.txtFileName);
    // Tab skips disabled widgets, so Load is a stop here because the last typed text enabled it.
    // Each key goes to the widget the previous Tab reached, which checks the whole chain from the
    // name box to Cancel.
    for (QPushButton* next : {dialog.cmdLoadFile, dialog.cmdDesignateFile, dialog.cmdCancel}) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(next));
    }
    // Enter in the name box presses nothing: no button is the default.
    dialog.txtFileName->setFocus();
    // Load is still enabled, so as a default button it would take this Return and close the
    // dialog.
    QTest::keyClick(dialog.txtFileName, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void FlowWindowsTest::startDialogReturnsTheNameOrNothing() {
    // The action must be registered before AskTeamDataFile, because that call returns once the
    // modal dialog has closed.
    const auto run = [](const std::function<void(FrmStart*)>& act) {
        WhenModalShown([act](QDialog* dialog) {
            auto* start = qobject_cast<FrmStart*>(dialog);
            // QVERIFY returns from this lambda alone: a dialog of another type is recorded as a
            // failure, and act is not called with null.
            QVERIFY(start != nullptr);
            // The name is typed before every way of closing, so an empty result below means that
            // the text was dropped, not that the box was empty.
            start->txtFileName->setText(QStringLiteral("リーグ.txt"));
            act(start);
        });
        return AskTeamDataFile(nullptr);
    };
    QCOMPARE(run([](FrmStart* start) { start->cmdLoadFile->click(); }), "リーグ.txt");
    QCOMPARE(run([](FrmStart* start) { start->cmdCancel->click(); }), "");
    QCOMPARE(run([](FrmStart* start) { QTest::keyClick(start, Qt::Key_Escape); }), "");
    QCOMPARE(run([](FrmStart* start) { start->close(); }), "");
}

void FlowWindowsTest::teamSelectionNeedsARow() {
    {
        // The message separates its lines with "\r", and the label is expected to show "\n" in its
        // place.
        FrmSlct dialog("The Kelvoro 2 を始めます。\r指揮するチームを選択してください。",
                       "指揮するチームの選択", TeamNames());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("指揮するチームの選択"));
        QCOMPARE(dialog.size(), QSize(248, 247));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.lblMessage->text(),
                 QStringLiteral("The Kelvoro 2 を始めます。\n指揮するチームを選択してください。"));
        QCOMPARE(dialog.lstTeam->count(), 12);
        for (int row = 0; row < 12; ++row) {
            // Rows count from 0 and teams from 1, so row 0 shows team 1 and row 11 shows team 12.
            QCOMPARE(dialog.lstTeam->item(row)->text(), QStringLiteral("チーム%1").arg(row + 1));
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.focusWidget(), dialog.lstTeam);
        dialog.cmdSelectTeam->click();  // no row chosen: the dialog stays
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Response(), 0);
    }
    // The first block shows its dialog without a modal loop, to look at it after a click that must
    // not close it. These runs go through SelectTeam to check the number it returns.
    const auto run = [](const std::function<void(FrmSlct*)>& act) {
        WhenModalShown([act](QDialog* dialog) { act(qobject_cast<FrmSlct*>(dialog)); });
        return SelectTeam("選んでください", "題", TeamNames(), nullptr);
    };
    QCOMPARE(run([](FrmSlct* slct) {
                 // Row 3 is the fourth team, hence the result 4.
                 slct->lstTeam->setCurrentRow(3);
                 slct->cmdSelectTeam->click();
             }),
             4);
    QCOMPARE(run([](FrmSlct* slct) {
                 // A row is chosen before Cancel, so the 0 shows that cancelling discards the
                 // selection instead of returning 12.
                 slct->lstTeam->setCurrentRow(11);
                 slct->cmdCancel->click();
             }),
             0);
    QCOMPARE(run([](FrmSlct* slct) { QTest::keyClick(slct, Qt::Key_Escape); }), 0);
}

void FlowWindowsTest::mainWindowMenusAndBackground() {
    FrmOrvex window;
    window.SetUpMainWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("The Kelvoro 2"));
    QCOMPARE(window.mnuGame->title(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(window.mnuStart->text(), QStringLiteral("スタート(&S)"));
    QCOMPARE(window.mnuExit->text(), QStringLiteral("終了(&X)"));
    QCOMPARE(window.mnuHelp->title(), QStringLiteral("ヘルプ(&H)"));
    QCOMPARE(window.mnuOv2Help->text(), QStringLiteral("The Kelvoro 2 ヘルプ(&H)..."));
    QCOMPARE(window.mnuAbout->text(), QStringLiteral("バージョン情報(&A)..."));
    const QList<QAction*> gameItems = window.mnuGame->actions();
    // The count is checked before the indexing below, since QCOMPARE leaves the test on a
    // mismatch.
    QCOMPARE(gameItems.size(), 3);
    QVERIFY(gameItems[1]->isSeparator());
    QVERIFY(window.mnuHelp->actions()[1]->isSeparator());

    // The picture repeats over the whole area at any size.
    const QImage tile(QStringLiteral(":/pictures/background.png"));
    QVERIFY(!tile.isNull());
    for (const QSize size : {QSize(700, 500), QSize(1500, 1000)}) {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The viewport is grabbed because the picture is painted there. It can be smaller than the
        // window, so the sample points come from the grabbed image's own size.
        const QImage shown = window.mdiArea->viewport()->grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                                QPoint(shown.width() / 2, shown.height() / 3)}) {
            // The tiling starts at the viewport's top left corner. With a tile 100 pixels wide, x
            // = 250 would have to show tile column 50.
            QCOMPARE(shown.pixel(at), tile.pixel(at.x() % tile.width(), at.y() % tile.height()));
        }
    }
}

void FlowWindowsTest::helpOpensThePageBesideTheProgram() {
    UrlRecorder recorder;
    // From here on file URLs go to the recorder instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QTemporaryDir folder;
    {
        QtScreen screen(folder.path().toStdString(), SilentMusic());
        screen.MainWindow().mnuOv2Help->trigger();  // no page: nothing happens
        QVERIFY(recorder.opened.isEmpty());

        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Help")));
        // The page is created while the same screen is alive, so the help item has to look for the
        // file at each trigger and not once at construction. An empty file is enough.
        QFile page(folder.filePath(QStringLiteral("Help/Orvex2.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        screen.MainWindow().mnuOv2Help->trigger();
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.opened.front().toLocalFile(), page.fileName());
    }
    // The handler is removed while the recorder still exists, so that no later file URL is sent to
    // a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

KELVORO_QTEST_MAIN(FlowWindowsTest)
#include "flow_windows_test.moc"
