#pragma once

// Helpers for the window tests: a test main that sets the program's fonts up, and a way to act on
// a modal dialog once it is on screen (its exec() does not return before the dialog closes).

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "music/music.h"
#include "ui/fonts/fonts.h"
#include "ui/team_dialog.h"

// Music that opens no sound device and loads no soundfont.
inline MusicSetup SilentMusic() {
    MusicSetup setup;
    setup.soundfonts.clear();
    setup.soundDevice = false;
    return setup;
}

// Twelve team names for the team selection: "チーム1" to "チーム12".
inline std::vector<std::string> TeamNames() {
    std::vector<std::string> names;
    for (int team = 1; team <= 12; ++team) {
        names.push_back("チーム" + std::to_string(team));
    }
    return names;
}

// Every team of the shown dialog lies whole inside its list, with nothing to scroll, and the
// buttons below the list inside the dialog.
inline void ExpectEveryTeamInView(const TeamDialog& dialog) {
    const QListWidget* list = dialog.TeamList();
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        QVERIFY2(list->viewport()->rect().contains(item), qPrintable(list->item(row)->text()));
    }
    for (const QPushButton* button : {dialog.SelectButton(), dialog.CancelButton()}) {
        QVERIFY(button->geometry().top() > list->geometry().bottom());
        QVERIFY(dialog.rect().contains(button->geometry()));
    }
}

// How often the tests look for a new dialog. Longer than 20 ms: on Windows a shorter timer is a
// multimedia timer, which under Wine at times stopped firing and left a test waiting for ever.
constexpr int kDialogPollMilliseconds = 25;

// Runs act on the next modal dialog as soon as it is shown.
inline void WhenModalShown(std::function<void(QDialog*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(kDialogPollMilliseconds);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

// Runs act on every modal dialog shown while it lives, once per dialog.
class EveryModal {
  public:
    explicit EveryModal(std::function<void(QDialog*)> act) : act_(std::move(act)) {
        poll_.setInterval(kDialogPollMilliseconds);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible() && dialog != last_) {
                last_ = dialog;
                act_(dialog);
            }
        });
        poll_.start();
    }

  private:
    std::function<void(QDialog*)> act_;
    QTimer poll_;
    QPointer<QDialog> last_;
};

#define KELVORO_QTEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        QApplication application(argc, argv);   \
        SetUpFonts();                           \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
