#include "save/save_team_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/sha256.h"
#include "data/team_data_writer.h"
#include "report/season_page.h"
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
                  "\rシーズンオフの記録: league.txt.report.html　リーグの歴史: "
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
// report (kept as .bak), but the new report carries the seasons before it: the history keeps
// them all, the replaced one told by the new report. The history itself, made from the reports,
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
    EXPECT_NE(over.find("1年目から3年目までの 3 シーズン（うち 1 シーズンは後の年の記録から）"),
              std::string::npos);
    EXPECT_NE(over.find("<a href=\"season1.txt.report.html\">"), std::string::npos);
    EXPECT_NE(over.find("ページなし: 3年目の"), std::string::npos);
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

}  // namespace
