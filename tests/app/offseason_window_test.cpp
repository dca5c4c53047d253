// One whole off-season played in the program's real windows on the offscreen platform: the start
// dialog is typed into, the team chosen in its list, every nomination, offer, partner and camp
// point clicked on the cell under the pointer, every message answered with a key or a click, and
// the league saved through the save dialog. What the windows showed is compared with the stored
// messages and with the same script played headless; the saved file with the headless one and
// with what the game and kelvoro-check accept.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/start_up.h"
#include "data/sha256.h"
#include "data/team_data_reader.h"
#include "game/game.h"
#include "qt_test_support.h"
#include "report/season_page.h"
#include "scripted_game.h"
#include "tool_runner.h"
#include "ui/main_window.h"
#include "ui/qt_screen.h"
#include "window_player.h"

namespace {

const std::string kTestDir = std::string(KELVORO_TEST_DIR) + "/app/";
const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";
constexpr std::uint64_t kSeed = 14;
constexpr int kWaitDivisor = 100;  // the phases' pauses, shortened for the test only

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

// The stored script, saving into the folder `out`.
std::string StoredScript(const std::string& out) {
    return ReplaceAll(
        ReplaceAll(ReadBytes(kTestDir + "layout1_team3_seed14.script"), "{samples}", kSamples),
        "{out}", out);
}

// The same script played headless: the messages it logs, with its output folder written as
// {out}, and why the script stopped fitting the game, if it did.
struct HeadlessPlay {
    std::vector<std::string> messages;
    std::string fault;
};

HeadlessPlay PlayHeadless(const std::string& script, const std::string& out) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    HeadlessPlay play;
    try {
        PlayScript(game, screen, ParseScript(script));
    } catch (const std::exception& error) {
        play.fault = error.what();
    }
    for (const std::string& line : screen.log) {
        if (line.rfind("message ", 0) == 0) {
            play.messages.push_back(ReplaceAll(line, out, "{out}"));
        }
    }
    return play;
}

// The first message in which two runs part, as a failure can name it; "" when they agree.
std::string FirstDifference(const std::vector<std::string>& shown,
                            const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        const std::string a = i < shown.size() ? shown[i] : "(none)";
        const std::string b = i < expected.size() ? expected[i] : "(none)";
        if (a != b) {
            return "message " + std::to_string(i + 1) + " is\n  " + a + "\ninstead of\n  " + b;
        }
    }
    return "";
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
    void wholeOffSeasonAtTheKeyboard();
};

void OffSeasonWindowTest::wholeOffSeasonInTheWindows() {
    const ScratchFolder folder;
    const std::string out = folder.path().string();
    const std::string script = StoredScript(out);

    // The stored messages, or while they are being made again those of the script played
    // headless: the windows must show them one by one, and the player ends the game at the
    // first that differs instead of playing on against rules that have parted from the script.
    const std::string goldenPath = kTestDir + "layout1_team3_seed14.messages";
    const bool updating = qEnvironmentVariable("KELVORO_UPDATE_GOLDEN") == QStringLiteral("1");
    const std::vector<std::string> stored = TextLines(ReadBytes(goldenPath));
    const ScratchFolder headlessFolder;
    const std::string headlessOut = headlessFolder.path().string();
    const HeadlessPlay headless = PlayHeadless(ReplaceAll(script, out, headlessOut), headlessOut);
    QVERIFY2(headless.fault.empty(),
             (headless.fault + "\n" + FirstDifference(headless.messages, stored)).c_str());

    QuickScreen screen(KELVORO_SOURCE_DIR, SilentMusic(), kWaitDivisor);
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    screen.Attach(game);
    screen.MainWindow().resize(1280, 960);
    WindowPlayer player(game, screen, ParseScript(script));
    // The windows name the saved file in the system's own form, with its own separator.
    const std::string savedIn = out + static_cast<char>(std::filesystem::path::preferred_separator);
    for (const std::string& message : updating ? headless.messages : stored) {
        player.expectedMessages.push_back(ReplaceAll(message, "{out}/", savedIn));
    }
    // The windows on screen when the save is done: the report is written, nothing opens for it.
    QStringList afterSaving;
    player.beforeActing = [&](std::size_t, QWidget* dialog) {
        if (dialog != nullptr &&
            dialog->windowTitle() == QStringLiteral("チームの状態の保存完了")) {
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) {
                    afterSaving << window->windowTitle();
                }
            }
        }
    };
    QTimer::singleShot(0, [&] { screen.RunRules([&] { StartUp(screen, game); }); });
    QTRY_VERIFY_WITH_TIMEOUT(screen.Ended(), 120000);

    QVERIFY2(player.faults.empty(), Joined(player.faults).c_str());
    QVERIFY(player.Done());
    QVERIFY(!screen.MainWindow().isVisible());

    // The windows said what the rules say headless, and what is stored.
    std::vector<std::string> shown;
    for (const std::string& message : player.messages) {
        shown.push_back(ReplaceAll(message, savedIn, "{out}/"));
    }
    QVERIFY2(shown == headless.messages, FirstDifference(shown, headless.messages).c_str());
    const std::string saved = ReadBytes(folder / "saved.txt");
    QVERIFY(saved == ReadBytes(headlessFolder / "saved.txt"));
    afterSaving.sort();
    QCOMPARE(afterSaving, QStringList({QStringLiteral("The Kelvoro 2"),
                                       QStringLiteral("チームの状態の保存完了")}));
    if (updating) {
        WriteBytes(goldenPath, Joined(shown));
    } else if (shown != stored) {
        WriteBytes(goldenPath + ".actual", Joined(shown));
    }
    QVERIFY2(updating || shown == stored, FirstDifference(shown, stored).c_str());

    // kelvoro-check accepts the saved file in the layout read.
    const std::string savedFile = (folder / "saved.txt").string();
    const ToolRun check = RunTool(KELVORO_CHECK_TOOL, {savedFile});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.out, savedFile + ": ゲームが読み込めます（レイアウト1）\n");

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

    // The report beside it tells the season as the two files do: the leagues read and saved by
    // their hashes, each team's totals in both, the commanded team's trades and camp points.
    const PageRecord report = RecordOfPage(ReadBytes(folder / "saved.txt.report.html"));
    QVERIFY(report.state == PageRecord::State::Valid);
    const SeasonRecord& season = report.record;
    QCOMPARE(Q(season.read.sha256), Q(Sha256Hex(ReadBytes(kSamples + "/league_layout1.txt"))));
    QCOMPARE(Q(season.saved.sha256), Q(Sha256Hex(ReadBytes(folder / "saved.txt"))));
    QCOMPARE(season.userTeam, 3);
    // Saved at the moment every test fixes, not at the clock's.
    QCOMPARE(Q(std::to_string(season.savedAt.unixSeconds)),
             qEnvironmentVariable("SOURCE_DATE_EPOCH"));
    for (int t = 1; t <= kTeamCount; ++t) {
        QCOMPARE(season.teams[t].fielderBefore, TeamFielderStrength(loaded[t]));
        QCOMPARE(season.teams[t].fielderAfter, TeamFielderStrength(final[t]));
        QCOMPARE(season.teams[t].pitcherBefore, TeamPitcherStrength(loaded[t]));
        QCOMPARE(season.teams[t].pitcherAfter, TeamPitcherStrength(final[t]));
    }
    QCOMPARE(season.trades.size(), std::size_t{2});
    QCOMPARE(Q(season.trades[0].outgoing + " " + season.trades[0].incoming), Q("杉池 丸江"));
    QCOMPARE(season.trades[0].partnerTeam, 5);
    QCOMPARE(Q(season.trades[1].outgoing + " " + season.trades[1].incoming), Q("蒔木 角戸"));
    QCOMPARE(season.trades[1].partnerTeam, 11);
    std::vector<std::string> raises;
    for (const SeasonRaise& raise : season.raises) {
        raises.push_back(raise.player + " " + raise.item + " " + raise.before + " → " +
                         raise.after);
    }
    std::sort(raises.begin(), raises.end());
    QCOMPARE(Q(Joined(raises)), Q("丸江 走 E → D\n深山 実 C → B\n角戸 質 E → D\n"));
    // The history beside it has this season with a link to its report.
    QVERIFY(ReadBytes(folder / "saved.txt.history.html").find("href=\"saved.txt.report.html\"") !=
            std::string::npos);

    // The saved league starts the next off-season in the windows: typed into the start dialog,
    // a team chosen, the draft opens on its teams.
    QuickScreen next(KELVORO_SOURCE_DIR, SilentMusic(), kWaitDivisor);
    Game nextGame(next, SeededRandom(kSeed + 1), KELVORO_SOURCE_DIR);
    next.Attach(nextGame);
    WindowPlayer nextPlayer(nextGame, next, {Load((folder / "saved.txt").string(), 5)});
    QTimer::singleShot(0, [&] { next.RunRules([&] { StartUp(next, nextGame); }); });
    QTRY_COMPARE_WITH_TIMEOUT(nextGame.gamePhase, GamePhase::DraftNomination, 60000);
    QCOMPARE(Q(Joined(nextPlayer.faults)), QString());
    QVERIFY(nextPlayer.Done());
    QCOMPARE(nextGame.userTeam, 5);
    QCOMPARE(Q(nextGame.teams[3].fielders[12].name), QStringLiteral("丸江"));
    QVERIFY(nextPlayer.messages.front().find("[ドラフト会議の開始]") != std::string::npos);
    next.EndNow();
}

// The same off-season with keys alone: each list reached by Ctrl+Tab, each cell by the arrow
// keys, each button and answer by its access key; the windows show the messages and save the
// league of the same script played headless.
void OffSeasonWindowTest::wholeOffSeasonAtTheKeyboard() {
    const ScratchFolder folder;
    const std::string out = folder.path().string();
    const std::string script = StoredScript(out);
    const ScratchFolder headlessFolder;
    const std::string headlessOut = headlessFolder.path().string();
    const HeadlessPlay headless = PlayHeadless(ReplaceAll(script, out, headlessOut), headlessOut);
    QVERIFY2(headless.fault.empty(), headless.fault.c_str());

    QuickScreen screen(KELVORO_SOURCE_DIR, SilentMusic(), kWaitDivisor);
    Game game(screen, SeededRandom(kSeed), KELVORO_SOURCE_DIR);
    screen.Attach(game);
    screen.MainWindow().resize(1024, 720);
    WindowPlayer player(game, screen, ParseScript(script));
    player.byKeys = true;
    const std::string savedIn = out + static_cast<char>(std::filesystem::path::preferred_separator);
    for (const std::string& message : headless.messages) {
        player.expectedMessages.push_back(ReplaceAll(message, "{out}/", savedIn));
    }
    QTimer::singleShot(0, [&] { screen.RunRules([&] { StartUp(screen, game); }); });
    QTRY_VERIFY_WITH_TIMEOUT(screen.Ended(), 120000);
    QVERIFY2(player.faults.empty(), Joined(player.faults).c_str());
    QVERIFY(player.Done());
    QVERIFY(ReadBytes(folder / "saved.txt") == ReadBytes(headlessFolder / "saved.txt"));
}

KELVORO_QTEST_MAIN(OffSeasonWindowTest)
#include "file_text.h"
#include "offseason_window_test.moc"
