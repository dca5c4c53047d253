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
#include "ui/message_box.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"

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
        auto* start = qobject_cast<StartDialog*>(dialog);
        QVERIFY(start != nullptr);
        // The design's order: the explanation, the name's label, the name, 読み込み, 参照 and
        // キャンセル; the labels take no focus, so Tab walks the other four.
        labelsTakeNoFocus = start->ExplanationLabel()->focusPolicy() == Qt::NoFocus &&
                            start->FileNameLabel()->focusPolicy() == Qt::NoFocus;
        QTest::keyClicks(start->FileNameEdit(), QStringLiteral("league.txt"));
        expected = {start->FileNameEdit(), start->LoadButton(), start->DesignateButton(),
                    start->CancelButton()};
        cycle = TabCycle(start);
        // Alt+O, the label's access key, goes to the name box; Enter there presses nothing.
        start->CancelButton()->setFocus();
        Press(dialog, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(start->focusWidget(), start->FileNameEdit());
        Press(dialog, Qt::Key_Return);
        QVERIFY(start->isVisible());
        // Tab to 読み込み(&L) and Enter loads.
        Press(dialog, Qt::Key_Tab);
        QCOMPARE(start->focusWidget(), start->LoadButton());
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "league.txt");
    QVERIFY(labelsTakeNoFocus);
    QCOMPARE(cycle, expected);

    // Alt+L loads from the name box at once.
    WhenModalShown([](QDialog* dialog) {
        Activate(dialog);
        auto* start = qobject_cast<StartDialog*>(dialog);
        QTest::keyClicks(start->FileNameEdit(), QStringLiteral("b.txt"));
        Press(dialog, Qt::Key_L, Qt::AltModifier);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "b.txt");
}

void KeyboardTest::startDialogCancelledByEscFromAnyControl() {
    for (int tabs = 0; tabs < 4; ++tabs) {
        WhenModalShown([tabs](QDialog* dialog) {
            Activate(dialog);
            auto* start = qobject_cast<StartDialog*>(dialog);
            QTest::keyClicks(start->FileNameEdit(), QStringLiteral("league.txt"));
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
        auto* start = qobject_cast<StartDialog*>(dialog);
        QTest::keyClicks(start->FileNameEdit(), QStringLiteral("league.txt"));
        start->CancelButton()->setFocus();
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(AskTeamDataFile(nullptr), "");
}

void KeyboardTest::teamSelectionByKeys() {
    QList<QWidget*> cycle;
    QList<QWidget*> expected;
    WhenModalShown([&](QDialog* dialog) {
        Activate(dialog);
        auto* teams = qobject_cast<TeamDialog*>(dialog);
        QVERIFY(teams != nullptr);
        // The list, the message, 選択 and キャンセル: the label takes no focus.
        QCOMPARE(teams->MessageLabel()->focusPolicy(), Qt::NoFocus);
        expected = {teams->TeamList(), teams->SelectButton(), teams->CancelButton()};
        cycle = TabCycle(teams);
        QCOMPARE(teams->focusWidget(), teams->TeamList());
        // Arrow keys choose the row: Home, then three down is team 4.
        Press(dialog, Qt::Key_Home);
        for (int i = 0; i < 3; ++i) {
            Press(dialog, Qt::Key_Down);
        }
        QCOMPARE(teams->TeamList()->currentRow(), 3);
        Press(dialog, Qt::Key_Tab);
        QCOMPARE(teams->focusWidget(), teams->SelectButton());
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

    // Enter in the list and a double click on a team choose it as 選択(S) does.
    WhenModalShown([](QDialog* dialog) {
        Activate(dialog);
        Press(dialog, Qt::Key_Home);
        Press(dialog, Qt::Key_Down);
        Press(dialog, Qt::Key_Return);
    });
    QCOMPARE(SelectTeam("選んでください", "題", TeamNames(), nullptr), 2);
    WhenModalShown([](QDialog* dialog) {
        auto* list = qobject_cast<TeamDialog*>(dialog)->TeamList();
        const QPoint at = list->visualItemRect(list->item(6)).center();
        // A double click arrives as a click followed by a double-click press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QCOMPARE(SelectTeam("選んでください", "題", TeamNames(), nullptr), 7);
}

void KeyboardTest::messageBoxTabOrderAndEnter() {
    const struct {
        MessageButtons buttons;
        QList<QPushButton* (MessageBox::*)() const> cycle;
        int tabs;              // Tab presses before Enter
        MessageResult answer;  // what Enter then returns
    } cases[] = {
        {MessageButtons::Ok, {&MessageBox::OkButton}, 0, MessageResult::Ok},
        {MessageButtons::YesNo,
         {&MessageBox::YesButton, &MessageBox::NoButton},
         1,
         MessageResult::No},
        {MessageButtons::YesNo,
         {&MessageBox::YesButton, &MessageBox::NoButton},
         2,
         MessageResult::Yes},
        {MessageButtons::YesNoCancel,
         {&MessageBox::YesButton, &MessageBox::NoButton, &MessageBox::CancelButton},
         2,
         MessageResult::Cancel},
        {MessageButtons::OkCancel,
         {&MessageBox::OkButton, &MessageBox::CancelButton},
         1,
         MessageResult::Cancel},
    };
    for (const auto& keys : cases) {
        QList<QWidget*> cycle;
        QList<QWidget*> expected;
        WhenModalShown([&](QDialog* dialog) {
            Activate(dialog);
            auto* box = qobject_cast<MessageBox*>(dialog);
            for (const auto button : keys.cycle) {
                expected.append((box->*button)());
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
