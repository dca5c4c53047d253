#include "save/save_team_state.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <thread>

#include "data/sha256.h"
#include "data/team_data_writer.h"
#include "report/season_chain.h"
#include "report/season_page.h"
#include "save/season_files.h"
#include "scripted_screen.h"
#include "steps.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

struct SaveTest : ::testing::Test {
    ScriptedScreen screen;
    Game game{screen, SeededRandom(1), KELVORO_SOURCE_DIR};
    ScratchFolder folder;

    void SetUp() override {
        game.teams = UniformLeague();
        // Team 1's best stamina sits in slots 7..12, so saving reorders its staff.
        for (int slot = 7; slot <= kPitcherCount; ++slot) {
            game.teams[1].pitchers[slot].stamina = "A";
        }
        game.userTeam = 2;
        game.gameLoaded = true;
        game.gamePhase = GamePhase::Camp;
        game.offSeasonLog = StartOffSeasonLog(game.teams, kRead);
    }

    static inline const LeagueFileStamp kRead{"read.txt", Sha256Hex("the league read")};

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& message : screen.messages) {
            titles.push_back(message.title);
        }
        return titles;
    }
};

TEST_F(SaveTest, SavesTheArrangedLeague) {
    const std::string path = (folder / "league.txt").string();
    screen.savePaths = {path};
    RunSteps(game, {SaveTeamState});

    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0].text,
              "チームの状態をテキストファイルに保存します。\rファイル名を指定してください。");
    EXPECT_EQ(screen.messages[0].title, "チームの状態の保存");
    EXPECT_EQ(screen.messages[1].text,
              "チームデータのテキストファイルの保存を完了しました。\rファイル名は、\r" + path +
                  " です。\rこのファイルをベストプレープロ野球で読み込んで下さい。"
                  "\rシーズンオフの記録:\rleague.txt.report.html\rリーグの歴史:\r"
                  "league.txt.history.html");
    EXPECT_EQ(screen.messages[1].title, "チームの状態の保存完了");
    EXPECT_EQ(screen.messages[1].buttons, MessageButtons::Ok);
    EXPECT_TRUE(StepsDone(game));
    EXPECT_FALSE(screen.programEnded);  // the end of the game is a step of its own

    EXPECT_EQ(game.teams[1].pitchers[1].stamina, "A");
    League expected = UniformLeague();
    for (int slot = 7; slot <= kPitcherCount; ++slot) {
        expected[1].pitchers[slot].stamina = "A";
    }
    ArrangePitchingStaff(expected);
    EXPECT_EQ(ReadBytes(path), TeamDataText(expected, 1));
    // The report beside it tells the league as saved: the file by its hash, each team's totals.
    const PageRecord report = RecordOfPage(ReadBytes(folder / "league.txt.report.html"));
    ASSERT_EQ(report.state, PageRecord::State::Valid);
    EXPECT_EQ(report.record.read, kRead);
    EXPECT_EQ(report.record.saved, (LeagueFileStamp{"league.txt", Sha256Hex(ReadBytes(path))}));
    EXPECT_EQ(report.record.season, 1);
    for (int t = 1; t <= kTeamCount; ++t) {
        EXPECT_EQ(report.record.teams[t].fielderAfter, TeamFielderStrength(expected[t]));
        EXPECT_EQ(report.record.teams[t].pitcherAfter, TeamPitcherStrength(expected[t]));
    }
    // The history beside it has that one season and a link to its report.
    const std::string history = ReadBytes(folder / "league.txt.history.html");
    EXPECT_NE(history.find("<a href=\"league.txt.report.html\">"), std::string::npos);
}

// Each season saved under a name of its own: the next season reads the league saved, and its
// history chains both reports. A season saved over the league it read replaces that league's
// report (kept as .bak), and the new report carries the seasons before it: the history keeps
// them all, the replaced one linked to its .bak. The history itself, made from the reports,
// keeps no .bak.
TEST_F(SaveTest, TheHistoryChainsTheSeasonsByTheLeaguesTheyReadAndSaved) {
    int seasons = 1;
    const auto saveSeason = [this, &seasons](const std::string& read, const std::string& saved) {
        ScriptedScreen next;
        Game season{next, SeededRandom(1), KELVORO_SOURCE_DIR};
        season.teams = game.teams;
        // Every off-season changes the league.
        season.teams[1].fielders[1].name = "選手" + std::to_string(++seasons);
        season.userTeam = 2;
        season.offSeasonLog =
            StartOffSeasonLog(season.teams, {read, Sha256Hex(ReadBytes(folder / read))});
        next.savePaths = {(folder / saved).string()};
        SaveTeamState(season);
        const PageRecord report = RecordOfPage(ReadBytes(folder / (saved + ".report.html")));
        EXPECT_EQ(report.state, PageRecord::State::Valid) << saved;
        return report.record.season;
    };
    screen.savePaths = {(folder / "season1.txt").string()};
    SaveTeamState(game);
    EXPECT_EQ(saveSeason("season1.txt", "season2.txt"), 2);
    const std::string history = ReadBytes(folder / "season2.txt.history.html");
    EXPECT_NE(history.find("<a href=\"season1.txt.report.html\">"), std::string::npos);
    EXPECT_NE(history.find("<a href=\"season2.txt.report.html\">"), std::string::npos);
    EXPECT_EQ(history.find("class=\"break\""), std::string::npos);

    EXPECT_EQ(saveSeason("season2.txt", "season2.txt"), 3);
    EXPECT_TRUE(std::filesystem::exists(folder / "season2.txt.report.html.bak"));
    EXPECT_FALSE(std::filesystem::exists(folder / "season2.txt.history.html.bak"));
    const std::string over = ReadBytes(folder / "season2.txt.history.html");
    EXPECT_NE(over.find("1年目から3年目までの 3 シーズン"), std::string::npos);
    EXPECT_NE(over.find("<a href=\"season1.txt.report.html\">"), std::string::npos);
    EXPECT_NE(over.find("<a href=\"season2.txt.report.html.bak\">"), std::string::npos);
    EXPECT_EQ(over.find("ページなし"), std::string::npos);
    EXPECT_NE(over.find("<a href=\"season2.txt.report.html\">"), std::string::npos);
    EXPECT_EQ(over.find("class=\"break\""), std::string::npos);
}

// A report that cannot be written takes nothing from the save: the league is saved, the dialog
// does not open again, and the completion message says so and why in its last two lines.
TEST_F(SaveTest, AReportThatCannotBeWrittenLeavesTheSaveDone) {
    const std::string path = (folder / "league.txt").string();
    std::filesystem::create_directory(folder / "league.txt.report.html");
    screen.savePaths = {path};
    RunSteps(game, {SaveTeamState});

    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[1].title, "チームの状態の保存完了");
    const std::string text = screen.messages[1].text;
    EXPECT_EQ(text.substr(text.rfind("\r", text.rfind('\r') - 1) + 1),
              "シーズンオフの記録は保存できませんでした。\r同じ名前のフォルダーがあります。");
    EXPECT_TRUE(screen.savePaths.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_TRUE(StepsDone(game));
}

TEST_F(SaveTest, TheDialogAsksForATeamDataText) {
    struct RecordingScreen : ScriptedScreen {
        SaveFileRequest request;
        std::string SaveFileDialog(const SaveFileRequest& asked) override {
            request = asked;
            return ScriptedScreen::SaveFileDialog(asked);
        }
    } recording;
    Game recorded{recording, SeededRandom(1), KELVORO_SOURCE_DIR};
    recorded.teams = game.teams;
    recorded.userTeam = 2;
    recording.savePaths = {(folder / "league.txt").string()};
    SaveTeamState(recorded);

    const std::vector<std::pair<std::string, std::string>> filters = {
        {"ベストプレープロ野球 チームデータテキスト(*.txt)", "*.txt"},
        {"全てのファイル(*.*)", "*.*"}};
    EXPECT_EQ(recording.request.filters, filters);
    EXPECT_EQ(recording.request.initialFolder, std::filesystem::current_path().string());
    EXPECT_EQ(recording.request.title, "保存ファイル名の指定");
    EXPECT_EQ(recording.request.defaultExtension, "txt");
}

TEST_F(SaveTest, CancellingAsksUntilTheUserAgreesNotToSave) {
    const std::string path = (folder / "league.txt").string();
    screen.savePaths = {"", "", path};
    screen.answers = {MessageResult::No};
    SaveTeamState(game);
    const std::vector<std::string> titles = {"チームの状態の保存", "チームの状態の保存",
                                             "チームの状態の保存", "チームの状態の保存完了"};
    EXPECT_EQ(Titles(), titles);
    EXPECT_EQ(screen.messages[1].text, "データを保存しません。よろしいですか？");
    EXPECT_EQ(screen.messages[1].buttons, MessageButtons::YesNo);
    // The second cancel found no answer left, which counts as No: back to the dialog.
    EXPECT_EQ(screen.unansweredQuestions, 1);
    EXPECT_TRUE(std::filesystem::exists(path));

    ScriptedScreen quitting;
    Game quit{quitting, SeededRandom(1), KELVORO_SOURCE_DIR};
    quit.teams = game.teams;
    quit.userTeam = 2;
    quitting.savePaths = {""};
    quitting.answers = {MessageResult::Yes};
    RunSteps(quit, {SaveTeamState});
    ASSERT_EQ(quitting.messages.size(), 2u);
    EXPECT_EQ(quitting.messages[1].text, "データを保存しません。よろしいですか？");
    EXPECT_TRUE(StepsDone(quit));
    EXPECT_EQ(quit.teams, game.teams);  // nothing saved, nothing arranged
}

TEST_F(SaveTest, AnUnwritablePathIsReportedAndTheDialogOpensAgain) {
    const std::string missing = (folder / "gone" / "league.txt").string();
    const std::string good = (folder / "league.txt").string();
    screen.savePaths = {missing, good};
    SaveTeamState(game);

    ASSERT_EQ(screen.messages.size(), 3u);
    const auto& failure = screen.messages[1];
    EXPECT_EQ(failure.title, "チームの状態の保存");
    EXPECT_EQ(failure.buttons, MessageButtons::Ok);
    // The chosen name once, and why in plain words.
    EXPECT_EQ(failure.text,
              "ファイルを保存できませんでした。\r" + missing +
                  "\r保存先のフォルダーがありません。\r別のファイル名を指定してください。");
    EXPECT_EQ(screen.messages[2].title, "チームの状態の保存完了");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(std::filesystem::exists(good));
}

TEST_F(SaveTest, SavingOverAFolderFailsAndLeavesNothingBehind) {
    const std::filesystem::path taken = folder / "taken.txt";
    std::filesystem::create_directory(taken);
    WriteBytes(taken / "inside.txt", "kept");
    screen.savePaths = {taken.string(), ""};
    screen.answers = {MessageResult::Yes};
    SaveTeamState(game);
    ASSERT_EQ(screen.messages.size(), 3u);
    EXPECT_EQ(screen.messages[1].title, "チームの状態の保存");
    EXPECT_EQ(screen.messages[2].text, "データを保存しません。よろしいですか？");
    EXPECT_EQ(ReadBytes(taken / "inside.txt"), "kept");
    const auto entries = std::distance(std::filesystem::directory_iterator(taken.parent_path()),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1);  // no temporary file beside it
}

#ifndef _WIN32

// A pipe between the test and a save in a process of its own.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        close(ends[0]);
        close(ends[1]);
    }
    bool Send() const { return write(ends[1], "x", 1) == 1; }
    bool Receive() const {
        char byte = 0;
        return read(ends[0], &byte, 1) == 1;
    }
};

// The pipes of a save in a process of its own: it waits for a byte on `start`, and once the
// league is written says so on `written` and waits for a byte on `release` before it writes the
// report and the history.
struct HeldSave {
    Pipe start;
    Pipe written;
    Pipe release;
};

// A save of the league as the game makes it, one of its players named `tag`; the process exits 0
// when all three files are written.
pid_t SaveInAProcess(Game& game, const std::string& path, const std::string& tag,
                     const HeldSave& held) {
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    if (!held.start.Receive()) {
        _exit(2);
    }
    game.teams[1].fielders[1].name = tag;
    const SavedLeague saved = SaveLeagueWithPages(game, path, [&] {
        if (!held.written.Send() || !held.release.Receive()) {
            _exit(2);
        }
    });
    _exit(saved.league.ok && saved.pages.report.ok && saved.pages.history.ok ? 0 : 1);
}

// Two saves of one name, the first held between its league and its report while the second
// starts, or both started at once: whichever ends last, the report beside the league describes
// that league, and both saves are done.
TEST_F(SaveTest, TwoSavesOfOneNameLeaveTheReportOfTheLeagueBesideIt) {
    const std::string path = (folder / "league.txt").string();
    for (const bool staggered : {true, false}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE((staggered ? "staggered, round " : "at once, round ") +
                         std::to_string(round));
            const HeldSave first;
            const HeldSave second;
            ASSERT_TRUE(second.release.Send());  // the second is not held
            const pid_t saves[] = {SaveInAProcess(game, path, "先の選手", first),
                                   SaveInAProcess(game, path, "後の選手", second)};
            if (staggered) {
                ASSERT_TRUE(first.start.Send());
                ASSERT_TRUE(first.written.Receive());
                ASSERT_TRUE(second.start.Send());
                // The second waits for the first's turn; the first goes on after a moment.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ASSERT_TRUE(first.release.Send());
            } else {
                ASSERT_TRUE(first.release.Send());
                ASSERT_TRUE(first.start.Send() && second.start.Send());
            }
            for (const pid_t save : saves) {
                int status = 0;
                ASSERT_EQ(waitpid(save, &status, 0), save);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            }
            const std::string league = ReadBytes(path);
            const PageRecord report = RecordOfPage(ReadBytes(folder / "league.txt.report.html"));
            ASSERT_EQ(report.state, PageRecord::State::Valid);
            EXPECT_EQ(report.record.saved.sha256, Sha256Hex(league));
            EXPECT_EQ(ChainEndingAt(folder.path().string(), Sha256Hex(league)).seasons.size(), 1u);
        }
    }
}

#endif

}  // namespace
