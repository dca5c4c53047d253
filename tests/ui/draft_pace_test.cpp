// The draft's pace, chosen in the game menu: kept in the program's settings for the next start,
// and changing nothing but the pauses: a whole draft played at two paces asks the screen for the
// same things in the same order, the pauses cut short or left out.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "draft/draft.h"
#include "flow/table_click.h"
#include "flow/user_actions.h"
#include "qt_test_support.h"
#include "steps.h"
#include "test_league.h"
#include "ui/draft_pace.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/program_settings.h"
#include "ui/qt_screen.h"

namespace {

// The program's screen noting every text it is given and every pause it is asked for, with the
// time it paused.
class NotingScreen : public QtScreen {
  public:
    using QtScreen::QtScreen;
    std::vector<std::string> calls;
    qint64 asked = 0;   // milliseconds
    qint64 paused = 0;  // milliseconds

    MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                              const std::string& title) override {
        calls.push_back("message [" + title + "] " + text);
        return QtScreen::ShowMessage(text, buttons, title);
    }
    void SetGameExplanation(const std::string& text) override {
        calls.push_back("explanation " + text);
        QtScreen::SetGameExplanation(text);
    }
    void RefreshTable(const TableView& view) override {
        std::string cells;
        for (const TableCell& cell : view.cells) {
            cells += cell.text + "|";
        }
        calls.push_back("refresh " + cells);
        QtScreen::RefreshTable(view);
    }
    void Wait(int milliseconds) override {
        calls.push_back("wait " + std::to_string(milliseconds));
        QElapsedTimer clock;
        clock.start();
        QtScreen::Wait(milliseconds);
        asked += milliseconds;
        paused += clock.elapsed();
    }
};

struct PlayedDraft {
    std::vector<std::string> calls;
    qint64 asked = 0;
    qint64 paused = 0;
};

// A whole draft at the pace, the user's team taking the first rookie it may at every pick.
PlayedDraft PlayDraft(DraftPace pace) {
    NotingScreen screen(KELVORO_SOURCE_DIR, SilentMusic());
    Game game(screen, SeededRandom(7), KELVORO_SOURCE_DIR);
    screen.Attach(game);
    screen.MainWindow().PaceItem(pace)->trigger();
    game.teams = UniformLeague();
    game.userTeam = 3;
    game.gameLoaded = true;
    const EveryModal answer([](QDialog* dialog) {
        auto* box = qobject_cast<MessageBox*>(dialog);
        (box->YesButton()->isHidden() ? box->OkButton() : box->YesButton())->click();
    });
    screen.RunRules([&] { RunSteps(game, {StartDraft}); });
    for (AwaitedCell pick = FirstAwaitedCell(game); pick.list != nullptr;
         pick = FirstAwaitedCell(game)) {
        screen.RunRules([&] {
            ClickTableCell(game, pick.row, pick.column, pick.list->kind, pick.list->index);
        });
    }
    return {screen.calls, screen.asked, screen.paused};
}

}  // namespace

class DraftPaceTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void aPaceIsKeptForTheNextStart();
    void everyPaceShowsTheSameDraft();

  private:
    std::unique_ptr<QTemporaryDir> settings_;
};

// Every test starts with no settings: on Linux in a folder of its own, on Windows with none beside
// the test, where it leaves none for the next tests.
void DraftPaceTest::init() {
    settings_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", settings_->path().toLocal8Bit());
    QFile::remove(ProgramSettingsFile());
}

void DraftPaceTest::cleanup() {
    QFile::remove(ProgramSettingsFile());
}

void DraftPaceTest::aPaceIsKeptForTheNextStart() {
    const struct {
        DraftPace pace;
        int waited;  // of 1000 milliseconds
    } paces[] = {{DraftPace::Normal, 1000}, {DraftPace::Fast, 250}, {DraftPace::NoWait, 0}};
    {
        QtScreen screen(".", SilentMusic());
        QCOMPARE(screen.Pace(), DraftPace::Normal);  // none kept yet
        QVERIFY(screen.MainWindow().PaceItem(DraftPace::Normal)->isChecked());
        const auto* paceMenu = screen.MainWindow().GameMenu()->findChild<QMenu*>();
        QVERIFY(paceMenu != nullptr);
        QCOMPARE(paceMenu->title(), QStringLiteral("ドラフトの速さ(&P)"));
        QVERIFY(paceMenu->actions().contains(screen.MainWindow().PaceItem(DraftPace::NoWait)));
    }
    for (const auto& kept : paces) {
        QCOMPARE(PacedMilliseconds(kept.pace, 1000), kept.waited);
        {
            QtScreen screen(".", SilentMusic());
            screen.MainWindow().PaceItem(kept.pace)->trigger();
        }
        const QString file = ProgramSettingsFile();
        QVERIFY(QFile::exists(file));
        QVERIFY(file == settings_->filePath(QStringLiteral("kelvoro2/kelvoro2.ini")) ||
                QFileInfo(file).absolutePath() == QCoreApplication::applicationDirPath());
        QtScreen next(".", SilentMusic());
        QCOMPARE(next.Pace(), kept.pace);
        for (const auto& other : paces) {
            QCOMPARE(next.MainWindow().PaceItem(other.pace)->isChecked(), other.pace == kept.pace);
        }
    }
}

void DraftPaceTest::everyPaceShowsTheSameDraft() {
    const PlayedDraft fast = PlayDraft(DraftPace::Fast);
    const PlayedDraft none = PlayDraft(DraftPace::NoWait);
    QVERIFY(fast.calls == none.calls);
    QCOMPARE(none.asked, fast.asked);
    QVERIFY(fast.asked >= 20000);  // a second or more between the teams' turns
    QVERIFY(fast.paused >= fast.asked / 4 * 9 / 10);
    QVERIFY(fast.paused < fast.asked / 2);
    QVERIFY(none.paused < fast.asked / 20);
}

KELVORO_QTEST_MAIN(DraftPaceTest)
#include "draft_pace_test.moc"
