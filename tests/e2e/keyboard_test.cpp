// The program's dialogs answered from the keyboard alone: access keys, Tab walking the design's
// tab order and wrapping round, Enter pressing the focused button and Esc the visible Cancel.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "game/screen.h"
#include "qt_test_support.h"
#include "ui/frm_msg_bx.h"
#include "ui/frm_slct.h"
#include "ui/frm_start.h"

namespace {

// Makes the dialog the active window, as a dialog opened on a desktop is, so its keys reach it.
void Activate(QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// Presses a key on the dialog's focused control.
void Press(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = dialog->focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

// The widgets Tab visits from the focused one until it comes back to it.
QList<QWidget*> TabCycle(QWidget* dialog) {
    QList<QWidget*> cycle;
    QWidget* first = dialog->focusWidget();
    do {
        cycle.append(dialog->focusWidget());
        Press(dialog, Qt::Key_Tab);
    } while (dialog->focusWidget() != first && cycle.size() < 10);
    return cycle;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void startDialogByKeys();
    void startDialogCancelledByEscFromAnyControl();
    void teamSelectionByKeys();
    void messageBoxTabOrderAndEnter();
};

void KeyboardTest::startDialogByKeys() {
    QList<QWidget*> cycle;
    QList<QWidget*> expected;
    bool labelsTakeNoFocus = false;
    WhenModalShown([&](QDialog* dialog) {
        Activate(dialog);
        auto* start = qobject_cast<FrmStart*>(dialog);
        QVERIFY(start != nullptr);
        // The design's order lblExplanation, lblFileName, txtFileName, cmdLoadFile,
        // cmdDesignateFile, cmdCancel: the labels take no focus, so Tab walks the other four.
        labelsTakeNoFocus = start->lblExplanation->focusPolicy() == Qt::NoFocus &&
                            start->lblFileName->focusPolicy() == Qt::NoFocus;
        QTest::keyClicks(start->txtFileName, QStringLiteral("league.txt"));
        expected = {start->txtFileName, start->cmdLoadFile, start->cmdDesignateFile,
                    start->cmdCancel};
        cycle = TabCycle(start);
        // Alt+O, the label's access key, goes to the name box; Enter there presses nothing.
        start->cmdCancel->setFocus();
        Press(dialog, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(start->focusWidget(), start->txtFileName);
        Press(dialog, Qt::Key_Return);
        QVERIFY(start->isVisible());
        // Tab to 読み込み(&L) and Enter loads.
        Press(dialog, Qt::Key_Tab);
        QCOMPARE(start->focusWidget(), start->cmdLoadFile);
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "league.txt");
    QVERIFY(labelsTakeNoFocus);
    QCOMPARE(cycle, expected);

    // Alt+L loads from the name box at once.
    WhenModalShown([](QDialog* dialog) {
        Activate(dialog);
        auto* start = qobject_cast<FrmStart*>(dialog);
        QTest::keyClicks(start->txtFileName, QStringLiteral("b.txt"));
        Press(dialog, Qt::Key_L, Qt::AltModifier);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "b.txt");
}

void KeyboardTest::startDialogCancelledByEscFromAnyControl() {
    for (int tabs = 0; tabs < 4; ++tabs) {
        WhenModalShown([tabs](QDialog* dialog) {
            Activate(dialog);
            auto* start = qobject_cast<FrmStart*>(dialog);
            QTest::keyClicks(start->txtFileName, QStringLiteral("league.txt"));
            for (int i = 0; i < tabs; ++i) {
                Press(dialog, Qt::Key_Tab);
            }
            Press(dialog, Qt::Key_Escape);
        });
        QCOMPARE(AskTeamDataFile(nullptr), "");
    }
    // Enter on the focused キャンセル cancels too.
    WhenModalShown([](QDialog* dialog) {
        Activate(dialog);
        auto* start = qobject_cast<FrmStart*>(dialog);
        QTest::keyClicks(start->txtFileName, QStringLiteral("league.txt"));
        start->cmdCancel->setFocus();
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "");
}

void KeyboardTest::teamSelectionByKeys() {
    QList<QWidget*> cycle;
    QList<QWidget*> expected;
    WhenModalShown([&](QDialog* dialog) {
        Activate(dialog);
        auto* teams = qobject_cast<FrmSlct*>(dialog);
        QVERIFY(teams != nullptr);
        // lstTeam, lblMessage, cmdSelectTeam, cmdCancel: the label takes no focus.
        QCOMPARE(teams->lblMessage->focusPolicy(), Qt::NoFocus);
        expected = {teams->lstTeam, teams->cmdSelectTeam, teams->cmdCancel};
        cycle = TabCycle(teams);
        QCOMPARE(teams->focusWidget(), teams->lstTeam);
        // Arrow keys choose the row: Home, then three down is team 4.
        Press(dialog, Qt::Key_Home);
        for (int i = 0; i < 3; ++i) {
            Press(dialog, Qt::Key_Down);
        }
        QCOMPARE(teams->lstTeam->currentRow(), 3);
        Press(dialog, Qt::Key_Tab);
        QCOMPARE(teams->focusWidget(), teams->cmdSelectTeam);
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(SelectTeam("選んでください", "題", TeamNames(), nullptr), 4);
    QCOMPARE(cycle, expected);

    // Alt+S selects the chosen row; without a chosen row it keeps the dialog open, and Esc
    // then cancels.
    WhenModalShown([](QDialog* dialog) {
        Activate(dialog);
        Press(dialog, Qt::Key_End);
        Press(dialog, Qt::Key_S, Qt::AltModifier);
    });
    QCOMPARE(SelectTeam("選んでください", "題", TeamNames(), nullptr), 12);
    bool stayed = false;
    WhenModalShown([&stayed](QDialog* dialog) {
        Activate(dialog);
        Press(dialog, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(200);  // an access key presses after a short flash
        stayed = dialog->isVisible();
        Press(dialog, Qt::Key_Escape);
    });
    QCOMPARE(SelectTeam("選んでください", "題", TeamNames(), nullptr), 0);
    QVERIFY(stayed);
}

void KeyboardTest::messageBoxTabOrderAndEnter() {
    const struct {
        int buttons;
        QList<QPushButton * FrmMsgBx::*> cycle;
        int tabs;    // Tab presses before Enter
        int answer;  // what Enter then returns
    } cases[] = {
        {kButtonsOk, {&FrmMsgBx::cmdOk}, 0, kResultOk},
        {kButtonsYesNo, {&FrmMsgBx::cmdYes, &FrmMsgBx::cmdNo}, 1, kResultNo},
        {kButtonsYesNo, {&FrmMsgBx::cmdYes, &FrmMsgBx::cmdNo}, 2, kResultYes},
        {kButtonsYesNoCancel,
         {&FrmMsgBx::cmdYes, &FrmMsgBx::cmdNo, &FrmMsgBx::cmdCancel},
         2,
         kResultCancel},
        {kButtonsOkCancel, {&FrmMsgBx::cmdOk, &FrmMsgBx::cmdCancel}, 1, kResultCancel},
    };
    for (const auto& keys : cases) {
        QList<QWidget*> cycle;
        QList<QWidget*> expected;
        WhenModalShown([&](QDialog* dialog) {
            Activate(dialog);
            auto* box = qobject_cast<FrmMsgBx*>(dialog);
            for (QPushButton* FrmMsgBx::*button : keys.cycle) {
                expected.append(box->*button);
            }
            cycle = TabCycle(box);
            for (int i = 0; i < keys.tabs; ++i) {
                Press(dialog, Qt::Key_Tab);
            }
            Press(dialog, Qt::Key_Return);
        });
        QCOMPARE(ShowMessageBox("問い", keys.buttons, "題"), keys.answer);
        QCOMPARE(cycle, expected);
    }
}

KELVORO_QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
