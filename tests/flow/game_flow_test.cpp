/*
 * Runs the game's start, load, reset and end steps against a scripted screen and checks what the
 * player would have seen. A test queues file paths and team choices on the screen first, because
 * the flow under test takes them from there as its dialogs open. The screen writes what happens
 * into a log, and the tests compare that log, in order, along with the state left in the game.
 * Runs that are cancelled or refused end in one shared check that no game is left.
 */
#include "flow/game_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "draft_fixture.h"
#include "file_text.h"
#include "flow/user_actions.h"
#include "game/game_end.h"
#include "retirement/retirement.h"
#include "test_league.h"

namespace {

// A program folder with the designed rookie class, and team data texts written into it.
struct FlowTable {
    FlowTable()
        : folder(ProgramFolderWithRookies(DesignedRookieLines())),
          game(screen, random.Source(), folder) {}

    // The bytes go out in binary mode, so the CRLF line ends in the texts stay as built. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned.
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Declaration order matters here: members are built from top to bottom, and the game takes the
    // screen, the random source and the folder in its constructor. It has to stay last.
    std::string folder;
    ScriptedScreen screen;
    ScriptedRandom random;
    Game game;
};

// Back in the state of no game: nothing loaded, the start menu item enabled, the status labels
// empty.
void ExpectNoGame(const FlowTable& table) {
    EXPECT_FALSE(table.game.gameLoaded);
    EXPECT_EQ(table.game.gamePhase, GamePhase::NoGame);
    EXPECT_TRUE(table.screen.startEnabled);
    EXPECT_FALSE(table.screen.statusWindowShown);
    EXPECT_TRUE(table.screen.openTables.empty());
    // A reset logs the user team line with an empty team name and manager, which leaves two spaces
    // before the slash. Checking the last entry shows that nothing was logged after the reset. The
    // log must not be empty here, so call this after a reset has run.
    EXPECT_EQ(table.screen.log.back(), "user team  / ");
}

TEST(NewGameTest, LoadsChoosesTheTeamAndOpensTheDraft) {
    FlowTable table;
    League league = DesignedLeague();
    // Two fielders far apart in the league get an "E", to show that the lift to "D" reaches beyond
    // the user's team 3. Fielder 3 of team 4 keeps its "C" as the control.
    league[4].fielders[2].jitsu = "E";
    league[9].fielders[16].jitsu = "E";
    table.screen.teamDataFiles.push_back(table.WriteFile("league.txt", TeamDataText(league, 1)));
    table.screen.teamChoices.push_back(3);
    // Set to true beforehand so that the later check for false proves the new game disabled the
    // item.
    table.screen.startEnabled = true;
    StartNewGame(table.game);

    // The comparison stops after five entries, since the draft that opens next may log more. The
    // log must hold at least five, or the range would run past its end.
    const std::vector<std::string> opening(table.screen.log.begin(), table.screen.log.begin() + 5);
    const std::vector<std::string> expected = {
        "start dialog -> " + table.folder + "/league.txt",
        "select team [指揮するチームの選択] The Kelvoro 2 を始めます。\\r指揮するチームを選択"
        "してください。 -> 3",
        "user team 朔港ヘロンズ / 監督03",
        "status window shown",
        "state ドラフト会議",
    };
    EXPECT_EQ(opening, expected);
    EXPECT_TRUE(table.game.gameLoaded);
    EXPECT_FALSE(table.screen.startEnabled);
    EXPECT_EQ(table.game.userTeam, 3);
    EXPECT_EQ(table.game.gamePhase, GamePhase::DraftNomination);  // the draft waits for team 3
    EXPECT_EQ(table.game.teams[4].fielders[2].jitsu, "D");
    EXPECT_EQ(table.game.teams[9].fielders[16].jitsu, "D");
    EXPECT_EQ(table.game.teams[4].fielders[3].jitsu, "C");
}

// The new game lifts every jitsu "E" to "D" and nothing else: not a "-", nor another column's "E".
TEST(NewGameTest, OnlyAJitsuOfERisesToD) {
    League league = UniformLeague("E", "E");
    // Pairs of the value before and after. The lower-case "e" and the "E " with a trailing space
    // show that the match is exact.
    const std::vector<std::pair<std::string, std::string>> jitsu = {
        {"E", "D"}, {"-", "-"}, {"D", "D"}, {"A", "A"}, {"e", "e"}, {"E ", "E "}};
    for (std::size_t i = 0; i < jitsu.size(); ++i) {
        // The pairs count from 0 but fielder slots from 1, so they fill slots 1 to 6 of team 7.
        league[7].fielders[static_cast<int>(i) + 1].jitsu = jitsu[i].first;
    }
    RaiseJitsuFloor(league);
    for (std::size_t i = 0; i < jitsu.size(); ++i) {
        const FielderRecord& fielder = league[7].fielders[static_cast<int>(i) + 1];
        EXPECT_EQ(fielder.jitsu, jitsu[i].second) << "jitsu \"" << jitsu[i].first << "\"";
        EXPECT_EQ(fielder.eye, "E");
        EXPECT_EQ(fielder.posC, "E");
    }
    // A fielder outside the six prepared slots is lifted too, while a pitcher's "E" stays.
    EXPECT_EQ(league[12].fielders[16].jitsu, "D");
    EXPECT_EQ(league[12].pitchers[1].technique, "E");
}

TEST(NewGameTest, CancelledStartDialogReturnsToNoGameWithoutAMessage) {
    FlowTable table;
    // With no file path queued, the start dialog counts as cancelled, and the reset line is all
    // that gets logged.
    NewGame(table.game);
    EXPECT_EQ(table.screen.log, std::vector<std::string>{"user team  / "});
    ExpectNoGame(table);
}

TEST(NewGameTest, CancelledTeamChoiceReturnsToNoGameWithoutAMessage) {
    FlowTable table;
    table.screen.teamDataFiles.push_back(
        table.WriteFile("league.txt", TeamDataText(UniformLeague(), 1)));
    // A choice of 0 is how the script cancels the team selection; real teams count from 1.
    table.screen.teamChoices.push_back(0);
    NewGame(table.game);
    EXPECT_TRUE(table.screen.messages.empty());
    EXPECT_EQ(table.screen.log.size(), 3u);  // start dialog, team selection, reset
    EXPECT_EQ(table.game.userTeam, 0);
    ExpectNoGame(table);
}

// One refused file: how to build its bytes, and the three parts of the message it must produce.
struct ReadErrorCase {
    const char* name;
    std::string (*bytes)();  // nullptr: no file at all
    const char* text;
    const char* title;
    const char* place;  // the first failing place, as kelvoro-check names it; {file} for the path
};

// GoogleTest finds this function by its name and parameter types and uses it to print a case in
// readable form.
void PrintTo(const ReadErrorCase& c, std::ostream* out) {
    *out << c.name << " -> " << c.title;
}

// Cuts the text just before the twelfth separator line, which leaves eleven team blocks. The first
// search starts at 0 and each later one a character past the previous hit, so that the same line
// is not found twice.
std::string LayoutOneWithElevenTeams() {
    const std::string text = TeamDataText(UniformLeague(), 1);
    std::size_t twelfth = 0;
    for (int block = 0; block < 12; ++block) {
        twelfth = text.find(kSeparatorLine, block == 0 ? 0 : twelfth + 1);
    }
    return text.substr(0, twelfth);
}

std::string LayoutTwoWithOneSymbolMissing() {
    League league = UniformLeague();
    for (int team = 1; team <= kTeamCount; ++team) {
        // Teams other than 7 get a symbol, such as "S3" for team 3, so the first failing place is
        // certain to be in team 7.
        league[team].symbol = team == 7 ? "" : "S" + std::to_string(team);
    }
    return TeamDataText(league, 2);
}

// The separator line is found here, so the refusal comes from the line after it.
std::string NoTeamComment() {
    return std::string(kSeparatorLine) + "\r\n; not a team\r\n";
}

std::string ReadMe() {
    return "The Kelvoro 2\r\n\r\nこのフォルダにはゲームが入っています。\r\n";
}

std::string EmptyFile() {
    return "";
}

class ReadErrorTest : public ::testing::TestWithParam<ReadErrorCase> {};

// A refused file shows its read error, and nothing else, and leaves no game running. Under the
// error's own text the message names the first place that failed and where to find them all.
TEST_P(ReadErrorTest, RefusedFileShowsItsErrorAndLeavesNoGame) {
    const ReadErrorCase& c = GetParam();
    FlowTable table;
    // A case without bytes points to a path that was not written, which makes opening the file
    // fail.
    const std::string path = c.bytes == nullptr
                                 ? table.folder + "/missing.txt"
                                 : table.WriteFile(std::string(c.name) + ".txt", c.bytes());
    table.screen.teamDataFiles.push_back(path);
    // A choice is queued although it should stay unused: if it is still there afterwards, the
    // selection did not open.
    table.screen.teamChoices.push_back(1);
    NewGame(table.game);
    const std::vector<std::string> expected = {
        "start dialog -> " + path,
        std::string("message 0 [") + c.title + "] " + c.text + "\\r" +
            ReplaceAll(c.place, "{file}", path) +
            "\\rすべての箇所は kelvoro-check で確かめられます。 -> 1",
        "user team  / ",
    };
    EXPECT_EQ(table.screen.log, expected);
    EXPECT_EQ(table.screen.teamChoices.size(), 1u);  // the team selection never opened
    ExpectNoGame(table);
}

// Error 1 stands for a missing team block, 2 for a bad field within a team, and 3 for a file that
// is absent or not recognised as team data. The last argument names each test after its case, so
// case names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    LoadGame, ReadErrorTest,
    ::testing::Values(
        ReadErrorCase{"ElevenTeams", LayoutOneWithElevenTeams, "不正なデータファイルです。",
                      "読み込みエラー1", "チーム12「」 チームのブロックがファイルにありません"},
        ReadErrorCase{"MissingSymbol", LayoutTwoWithOneSymbolMissing, "不正なデータファイルです。",
                      "読み込みエラー2",
                      "チーム7「椿原クレインズ」 258行目 UNIFORM行 4列目(BGM): (空)"},
        ReadErrorCase{"NoTeamComment", NoTeamComment,
                      "ファイルが存在しないか、不正なデータファイルです。", "読み込みエラー3",
                      "最初の区切り行の次の行がチームのコメント行ではありません: \"; not a team\""},
        ReadErrorCase{"ReadMe", ReadMe, "ファイルが存在しないか、不正なデータファイルです。",
                      "読み込みエラー3",
                      "最初の500行に区切り行(\";\" のあとに \"-\" が68個の行)がないか、"
                      "その次の行が空です"},
        ReadErrorCase{"EmptyFile", EmptyFile, "ファイルが存在しないか、不正なデータファイルです。",
                      "読み込みエラー3", "ファイルが空です"},
        ReadErrorCase{"NoFile", nullptr, "ファイルが存在しないか、不正なデータファイルです。",
                      "読み込みエラー3", "ファイルを開けません: {file}"}),
    [](const ::testing::TestParamInfo<ReadErrorCase>& param) { return param.param.name; });

// A file that lacks a team is refused even right after a complete file was read and the team
// choice cancelled: no team is left over from the earlier file.
TEST(LoadGameTest, NoTeamIsLeftOverFromAnEarlierFile) {
    FlowTable table;
    table.screen.teamDataFiles.push_back(
        table.WriteFile("full.txt", TeamDataText(UniformLeague(), 1)));
    // The first run reads all twelve teams and is then cancelled, so team 12 has been filled once
    // before the shorter file is read.
    table.screen.teamChoices.push_back(0);
    NewGame(table.game);
    ASSERT_TRUE(table.screen.messages.empty());
    table.screen.teamDataFiles.push_back(table.WriteFile("eleven.txt", LayoutOneWithElevenTeams()));
    table.screen.teamChoices.push_back(1);
    NewGame(table.game);
    // Stops the test unless exactly one message exists, since the next line reads the first one.
    ASSERT_EQ(table.screen.messages.size(), 1u);
    EXPECT_EQ(table.screen.messages[0].title, "読み込みエラー1");
    EXPECT_EQ(table.game.teams[12].name, "");
    ExpectNoGame(table);
}

TEST(LoadGameTest, AcceptsBothLayouts) {
    for (int layout : {1, 2}) {
        FlowTable table;
        League league = UniformLeague();
        // Layout 2 needs a symbol for each team, while layout 1 loads without any.
        if (layout == 2) {
            for (TeamRecord& team : league) {
                team.symbol = "S";
            }
        }
        table.screen.teamDataFiles.push_back(
            table.WriteFile("league.txt", TeamDataText(league, layout)));
        // Loading is called on its own here, so no team choice has to be queued.
        LoadGame(table.game);
        EXPECT_TRUE(table.game.gameLoaded) << layout;
        EXPECT_TRUE(table.screen.messages.empty()) << layout;
        EXPECT_EQ(table.game.teams[12].name, TestTeamName(12));
    }
}

TEST(ResetGameTest, ClearsPicksAndLeavingSlotsAndEnablesStart) {
    FlowTable table;
    // The values set by hand all differ from the state without a game, so the checks below can
    // pass only if the reset changed them.
    table.game.teams[5].draftPick[2] = PlayerRef::Pitcher(4);
    table.game.teams[5].leavingSlot[kLeavingFielder] = 7;
    table.game.gameLoaded = true;
    table.game.gamePhase = GamePhase::Camp;
    table.screen.startEnabled = false;
    ResetGame(table.game);
    EXPECT_TRUE(table.game.teams[5].draftPick[2].IsNobody());
    EXPECT_EQ(table.game.teams[5].leavingSlot[kLeavingFielder], 0);
    ExpectNoGame(table);
}

TEST(EndGameTest, SaysGoodbyeClosesTheStatusWindowAndEndsTheProgram) {
    FlowTable table;
    table.game.gameLoaded = true;
    table.game.gamePhase = GamePhase::Camp;
    EndGame(table.game);
    // The order counts: the goodbye message is answered before the status window closes, and
    // ending the program comes last.
    const std::vector<std::string> expected = {
        "message 0 [The Kelvoro 2 の終了] これでゲームは終了です。お疲れ様でした。 -> 1",
        "status window closed",
        "stop music",
        "end program",
    };
    EXPECT_EQ(table.screen.log, expected);
    EXPECT_FALSE(table.game.gameLoaded);
    EXPECT_EQ(table.game.gamePhase, GamePhase::NoGame);
}

}  // namespace
