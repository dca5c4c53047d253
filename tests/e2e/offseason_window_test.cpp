// One whole off-season played in the program's real windows on the offscreen platform: the start
// dialog is typed into, the team chosen in its list, every nomination, offer, partner and camp
// point clicked on the cell under the pointer, every message answered with a key or a click, and
// the league saved through the save dialog. What the windows showed is compared with the stored
// messages and with the same script played headless; the saved file with the headless one and
// with what the game and kelvoro-check accept.

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "../tools/tool_runner.h"
#include "data/team_data_reader.h"
#include "flow/frm_orvex.h"
#include "flow/frm_slct.h"
#include "flow/frm_start.h"
#include "flow/game.h"
#include "flow/start_up.h"
#include "qt_test_support.h"
#include "scripted_game.h"
#include "table/frm_table.h"
#include "ui/frm_msg_bx.h"
#include "ui/frm_tm_dat.h"
#include "ui/qt_screen.h"

namespace {

const std::string kTestDir = std::string(KELVORO_TEST_DIR) + "/e2e/";
const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";
constexpr std::uint64_t kSeed = 14;
constexpr int kWaitDivisor = 100;  // the phases' pauses, shortened for the test only

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The program's screen with its pauses shortened; it knows when the rules are pausing, since a
// player's click then lands in the middle of a running phase.
class QuickScreen : public QtScreen {
  public:
    using QtScreen::QtScreen;
    int waitDepth = 0;

    void Wait(int milliseconds) override {
        ++waitDepth;
        try {
            QtScreen::Wait(milliseconds / kWaitDivisor);
        } catch (...) {
            --waitDepth;
            throw;
        }
        --waitDepth;
    }
};

// The button set a message box shows, read from its visible buttons.
int ShownButtonSet(const FrmMsgBx& box) {
    const bool ok = !box.cmdOk->isHidden();
    const bool cancel = !box.cmdCancel->isHidden();
    const bool yes = !box.cmdYes->isHidden();
    const bool no = !box.cmdNo->isHidden();
    if (ok && !cancel && !yes && !no) {
        return kButtonsOk;
    }
    if (ok && cancel && !yes && !no) {
        return kButtonsOkCancel;
    }
    if (!ok && cancel && yes && no) {
        return kButtonsYesNoCancel;
    }
    if (!ok && !cancel && yes && no) {
        return kButtonsYesNo;
    }
    return kButtonsDesign;
}

std::string Visible(const QString& shown) {
    QString text = shown;
    text.replace(QChar('\n'), QStringLiteral("\\r"));
    return text.toStdString();
}

// Plays the script on the program's windows as a player would, one step whenever the program
// waits for it: a dialog on screen, or a phase that awaits a click with nothing running.
class WindowPlayer {
  public:
    WindowPlayer(Game& game, QuickScreen& screen, std::vector<ScriptStep> steps)
        : game_(game), screen_(screen), steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(2);
    }

    std::vector<std::string> messages;  // every message box, as the headless screen logs it
    std::vector<std::string> faults;
    bool Done() const { return next_ == steps_.size(); }

  private:
    Game& game_;
    QuickScreen& screen_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    QTimer poll_;
    QPointer<QWidget> handledDialog_;
    bool acting_ = false;

    const ScriptStep* NextStep() const { return Done() ? nullptr : &steps_[next_]; }

    // Acts from a fresh call of the event loop, so that the modal loops the action opens do not
    // run inside the poll itself.
    void Act(std::function<void()> action) {
        acting_ = true;
        QTimer::singleShot(0, [this, action = std::move(action)] {
            acting_ = false;
            action();
        });
    }

    void Fault(const std::string& what) {
        faults.push_back("before step " + std::to_string(next_ + 1) + ": " + what);
    }

    void Poll() {
        if (acting_ || screen_.Ended()) {
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            if (modal != handledDialog_) {
                handledDialog_ = modal;
                Act([this, dialog = QPointer<QWidget>(modal)] {
                    if (dialog) {
                        AnswerDialog(dialog);
                    }
                });
            }
            return;
        }
        const ScriptStep* step = NextStep();
        if (screen_.waitDepth == 0 && step != nullptr && Awaited(*step)) {
            ++next_;
            Act([this, step] { PerformAction(*step); });
        }
    }

    bool Awaited(const ScriptStep& step) const {
        switch (step.action) {
            case ScriptStep::Action::Click: {
                const int phase = game_.gamePhase;
                const bool waiting = phase == kPhaseDraftNomination ||
                                     phase == kPhaseDraftSubstitute || phase == kPhaseTradeOffer ||
                                     phase == kPhaseTradePartner || phase == kPhaseCamp;
                return waiting && screen_.TableWindow(ViewOf(step.table).Window) != nullptr;
            }
            case ScriptStep::Action::Cancel:
                return screen_.StatusWindow().cmdCancel->isEnabled();
            case ScriptStep::Action::Execute:
                return screen_.StatusWindow().cmdExecution->isEnabled();
            default:
                return false;
        }
    }

    const TableView& ViewOf(TableKind kind) const {
        switch (kind) {
            case TableKind::FielderRoster:
                return game_.fielderRosterViews[game_.userTeam];
            case TableKind::PitcherRoster:
                return game_.pitcherRosterViews[game_.userTeam];
            case TableKind::RookieFielderList:
                return game_.rookieFielderView;
            case TableKind::RookiePitcherList:
                return game_.rookiePitcherView;
            case TableKind::TradeableFielderList:
                return game_.tradeableFielderView;
            case TableKind::TradeablePitcherList:
                return game_.tradeablePitcherView;
            case TableKind::InfoList:
                break;
        }
        return game_.draftInfoView;
    }

    void PerformAction(const ScriptStep& step) {
        switch (step.action) {
            case ScriptStep::Action::Click:
                ClickCell(step);
                break;
            case ScriptStep::Action::Cancel:
                QTest::mouseClick(screen_.StatusWindow().cmdCancel, Qt::LeftButton);
                break;
            case ScriptStep::Action::Execute:
                QTest::mouseClick(screen_.StatusWindow().cmdExecution, Qt::LeftButton);
                break;
            default:
                Fault("not an action the windows wait for");
        }
    }

    // Clicks the middle of the cell, first scrolling it into view and raising its window where
    // another one covers it, as a player would.
    void ClickCell(const ScriptStep& step) {
        const WindowId window = ViewOf(step.table).Window;
        FrmTable* table = screen_.TableWindow(window);
        const TableGeometry& geometry = table->Geometry();
        if (step.row >= static_cast<int>(geometry.rowTop.size()) ||
            step.column >= static_cast<int>(geometry.columnLeft.size())) {
            Fault("no such cell");
            return;
        }
        const auto edge = [](const std::vector<int>& starts, int i, int end) {
            return i + 1 < static_cast<int>(starts.size()) ? starts[i + 1] : end;
        };
        const int x = (geometry.columnLeft[step.column] +
                       edge(geometry.columnLeft, step.column, geometry.gridWidth)) /
                      2;
        const int top = geometry.rowTop[step.row];
        const int bottom = edge(geometry.rowTop, step.row, geometry.gridHeight);
        QScrollBar* scroll = table->vsbTable;
        while (bottom - scroll->value() > geometry.visibleHeight &&
               scroll->value() < scroll->maximum()) {
            scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        const QPoint at(x, (top + bottom) / 2 - scroll->value());
        QMdiSubWindow* child = screen_.TableSubWindow(window);
        if (TopWidgetAt(table, at) != table) {
            RaiseByTitleBar(child);
        }
        if (TopWidgetAt(table, at) != table) {
            Fault("the cell is covered");
            return;
        }
        QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The widget a click at this point of the widget would reach: the front one there.
    static QWidget* TopWidgetAt(QWidget* widget, const QPoint& at) {
        QWidget* window = widget->window();
        return window->childAt(widget->mapTo(window, at));
    }

    // Clicks a visible spot of the window's title bar, which brings it to the front.
    static void RaiseByTitleBar(QMdiSubWindow* child) {
        const int titleMiddle = child->widget()->y() / 2;
        for (int x = 4; x < child->width(); x += 8) {
            const QPoint spot(x, titleMiddle);
            if (TopWidgetAt(child, spot) == child) {
                QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, spot);
                return;
            }
        }
    }

    void AnswerDialog(QWidget* dialog) {
        if (auto* box = qobject_cast<FrmMsgBx*>(dialog)) {
            AnswerMessage(*box);
        } else if (auto* start = qobject_cast<FrmStart*>(dialog)) {
            const ScriptStep* step = TakeStep(ScriptStep::Action::Load);
            QTest::keyClicks(start->txtFileName, QString::fromStdString(step ? step->path : ""));
            QTest::mouseClick(start->cmdLoadFile, Qt::LeftButton);
        } else if (auto* teams = qobject_cast<FrmSlct*>(dialog)) {
            const ScriptStep& load = steps_.front();
            QListWidgetItem* item = teams->lstTeam->item(load.team - 1);
            QTest::mouseClick(teams->lstTeam->viewport(), Qt::LeftButton, Qt::NoModifier,
                              teams->lstTeam->visualItemRect(item).center());
            QTest::mouseClick(teams->cmdSelectTeam, Qt::LeftButton);
        } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            const ScriptStep* step = TakeStep(ScriptStep::Action::Save);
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
            dialog->close();
        }
    }

    // Notices are answered with Enter on the focused OK; Yes with a click, No with Alt+N.
    void AnswerMessage(FrmMsgBx& box) {
        const int buttons = ShownButtonSet(box);
        int answer = kResultOk;
        if (buttons != kButtonsOk) {
            const ScriptStep* step = TakeStep(ScriptStep::Action::Answer);
            answer = step != nullptr ? step->answer : kResultNo;
        }
        messages.push_back("message " + std::to_string(buttons) + " [" +
                           Visible(box.windowTitle()) + "] " + Visible(box.lblMsg->text()) +
                           " -> " + std::to_string(answer));
        if (answer == kResultOk) {
            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        } else if (answer == kResultYes) {
            QTest::mouseClick(box.cmdYes, Qt::LeftButton);
        } else {
            QTest::keyClick(box.focusWidget(), Qt::Key_N, Qt::AltModifier);
        }
    }

    const ScriptStep* TakeStep(ScriptStep::Action action) {
        const ScriptStep* step = NextStep();
        if (step == nullptr || step->action != action) {
            Fault("the program asks for something the script does not give here");
            return nullptr;
        }
        ++next_;
        return step;
    }
};

// The same script played headless: the messages it logs, and the file it saves.
std::vector<std::string> PlayHeadless(const std::string& script) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    PlayScript(game, screen, ParseScript(script));
    std::vector<std::string> messages;
    for (const std::string& line : screen.log) {
        if (line.rfind("message ", 0) == 0) {
            messages.push_back(line);
        }
    }
    return messages;
}

const FielderRecord* FindFielder(const League& teams, const std::string& name, int& team) {
    for (team = 1; team <= kTeamCount; ++team) {
        for (const FielderRecord& fielder : teams[team].fielders) {
            if (fielder.name == name) {
                return &fielder;
            }
        }
    }
    return nullptr;
}

const PitcherRecord* FindPitcher(const League& teams, const std::string& name, int& team) {
    for (team = 1; team <= kTeamCount; ++team) {
        for (const PitcherRecord& pitcher : teams[team].pitchers) {
            if (pitcher.name == name) {
                return &pitcher;
            }
        }
    }
    return nullptr;
}

// The columns in which a player's record changed between two leagues, as "column: old>new".
std::string ChangedColumns(int columns, const std::function<std::string(int)>& before,
                           const std::function<std::string(int)>& after) {
    std::string changes;
    for (int column = 1; column <= columns; ++column) {
        if (before(column) != after(column)) {
            changes += (changes.empty() ? "" : " ") + std::to_string(column) + ": " +
                       before(column) + ">" + after(column);
        }
    }
    return changes;
}

}  // namespace

class OffSeasonWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void wholeOffSeasonInTheWindows();
};

void OffSeasonWindowTest::wholeOffSeasonInTheWindows() {
    const ScratchFolder folder;
    const std::string out = folder.path().string();
    const std::string script = ReplaceAll(
        ReplaceAll(ReadText(kTestDir + "layout1_team3_seed14.script"), "{samples}", kSamples),
        "{out}", out);

    QuickScreen screen(KELVORO_SOURCE_DIR, SilentMusic());
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    screen.Attach(game);
    screen.MainWindow().resize(1280, 960);
    WindowPlayer player(game, screen, ParseScript(script));
    QTimer::singleShot(0, [&] { screen.RunRules([&] { Main(screen, game); }); });
    QTRY_VERIFY_WITH_TIMEOUT(screen.Ended(), 120000);

    QCOMPARE(Q(Joined(player.faults)), QString());
    QVERIFY(player.Done());
    QVERIFY(!screen.MainWindow().isVisible());

    // The windows said what the rules say headless, and what is stored.
    const std::string shown = ReplaceAll(Joined(player.messages), out, "{out}");
    const std::string saved = ReadBytes(folder / "saved.txt");
    {
        const ScratchFolder headlessFolder;
        const std::string headlessScript = ReplaceAll(script, out, headlessFolder.path().string());
        const std::string headless = ReplaceAll(Joined(PlayHeadless(headlessScript)),
                                                headlessFolder.path().string(), "{out}");
        QCOMPARE(Q(shown), Q(headless));
        QVERIFY(saved == ReadBytes(headlessFolder / "saved.txt"));
    }
    const std::string goldenPath = kTestDir + "layout1_team3_seed14.messages";
    if (qEnvironmentVariable("KELVORO_UPDATE_GOLDEN") == QStringLiteral("1")) {
        WriteBytes(goldenPath, shown);
    } else if (shown != ReadText(goldenPath)) {
        WriteBytes(goldenPath + ".actual", shown);
    }
    QCOMPARE(Q(shown), Q(ReadText(goldenPath)));

    // kelvoro-check accepts the saved file in the layout read.
    const ToolRun check = RunTool(KELVORO_CHECK_TOOL, {(folder / "saved.txt").string()});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(Q(check.out), QStringLiteral("layout 1\n"));

    // The file holds both trades and the three camp points.
    League loaded;
    League final;
    ReadTeamData(loaded, kSamples + "/league_layout1.txt", 1);
    ReadTeamData(final, (folder / "saved.txt").string(), 1);
    const struct {
        std::string name;
        bool fielder;
        int from, to;
        std::string raised;
    } moved[] = {
        {"杉池", true, 3, 5, ""},        {"丸江", true, 5, 3, "12: E>D"},
        {"蒔木", false, 3, 11, ""},      {"角戸", false, 11, 3, "8: E>D"},
        {"深山", true, 3, 3, "14: C>B"},
    };
    for (const auto& record : moved) {
        int before = 0;
        int after = 0;
        std::string changes;
        if (record.fielder) {
            const FielderRecord* old = FindFielder(loaded, record.name, before);
            const FielderRecord* now = FindFielder(final, record.name, after);
            QVERIFY(old != nullptr && now != nullptr);
            changes = ChangedColumns(
                kFielderColumnCount, [&](int c) { return FielderColumn(*old, c); },
                [&](int c) { return FielderColumn(*now, c); });
        } else {
            const PitcherRecord* old = FindPitcher(loaded, record.name, before);
            const PitcherRecord* now = FindPitcher(final, record.name, after);
            QVERIFY(old != nullptr && now != nullptr);
            changes = ChangedColumns(
                kPitcherColumnCount, [&](int c) { return PitcherColumn(*old, c); },
                [&](int c) { return PitcherColumn(*now, c); });
        }
        QCOMPARE(before, record.from);
        QCOMPARE(after, record.to);
        QCOMPARE(Q(changes), Q(record.raised));
    }
}

KELVORO_QTEST_MAIN(OffSeasonWindowTest)
#include "offseason_window_test.moc"
