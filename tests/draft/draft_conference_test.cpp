#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/team_data_writer.h"
#include "draft/draft.h"
#include "draft/draft_lists.h"
#include "draft_fixture.h"
#include "flow/game_flow.h"
#include "golden.h"
#include "list_cells.h"
#include "phase_names.h"
#include "player_refs.h"
#include "steps.h"

namespace {

const std::string kFielders = "新人野手一覧";
const std::string kPitchers = "新人投手一覧";

std::string GoldenPath(const std::string& name) {
    return std::string(KELVORO_TEST_DIR) + "/draft/golden/" + name + ".log";
}

// After the conference every team holds one fielder and one pitcher, and every rookie's team
// holds him.
void ExpectCompleteDraft(const Game& game) {
    for (int team = 1; team <= kTeamCount; ++team) {
        const auto& pick = game.teams[team].draftPick;
        EXPECT_FALSE(pick[1].IsNobody()) << "team " << team;
        EXPECT_FALSE(pick[2].IsNobody()) << "team " << team;
        EXPECT_NE(pick[1].IsPitcher(), pick[2].IsPitcher()) << "team " << team;
        for (int round = 1; round <= 2; ++round) {
            const PlayerRef rookie = pick[round];
            const int joining = rookie.IsPitcher()
                                    ? game.draft.rookiePitchers[rookie.slot].joiningTeam
                                    : game.draft.rookieFielders[rookie.slot].joiningTeam;
            EXPECT_EQ(joining, team) << "team " << team << " round " << round;
        }
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        EXPECT_NE(game.draft.rookieFielders[k].joiningTeam, 0) << "fielder " << k;
        EXPECT_NE(game.draft.rookiePitchers[k].joiningTeam, 0) << "pitcher " << k;
    }
    EXPECT_EQ(game.draft.round, 3);
    // The draft step is over and leaves nothing waiting.
    EXPECT_TRUE(StepsDone(game));
    EXPECT_EQ(game.gamePhase, GamePhase::NothingWaits);
}

// The user (team 1, last in every pass) loses a lottery in both rounds and takes substitutes;
// on the way every wrong click of the draft is tried once.
TEST(DraftConferenceTest, UserLosesBothLotteriesAndTakesSubstitutes) {
    DraftTable table;
    Game& game = *table.game;
    ScriptedScreen& screen = table.screen;
    // While the computer teams nominate, a click on a free rookie's name changes nothing.
    screen.duringWait = [&] {
        if (screen.waitCount == 3) {
            screen.ClickCell(game, kFielders, 1, 1);
        }
    };
    RunSteps(game, {StartDraft});
    screen.duringWait = nullptr;
    ASSERT_EQ(game.gamePhase, GamePhase::DraftNomination);
    EXPECT_EQ(game.draft.turn, 12);
    for (int team = 2; team <= kTeamCount; ++team) {
        EXPECT_FALSE(game.draft.nominations[team][1].IsNobody()) << team;
    }

    EXPECT_FALSE(table.Click(kPitchers, 2,
                             ColumnShowing<&PitcherRecord::pitchType>(table.List(kPitchers)),
                             MessageResult::Yes));                  // not the name
    EXPECT_TRUE(table.ClickName(kPitchers, 2, MessageResult::No));  // asked, refused: still waiting
    EXPECT_EQ(game.gamePhase, GamePhase::DraftNomination);
    EXPECT_TRUE(game.draft.nominations[1][1].IsNobody());

    table.random.PushDraw(2, 3);  // fielder 1 among teams 10, 11, 12: team 11
    table.random.PushDraw(1, 2);  // pitcher 1 among teams 5, 6: team 5
    table.random.PushDraw(2, 2);  // pitcher 2 among teams 1, 4: team 4, the user loses
    table.ClickName(kPitchers, 2, MessageResult::Yes);
    ASSERT_EQ(game.gamePhase, GamePhase::DraftSubstitute);
    EXPECT_TRUE(table.random.Exhausted());
    EXPECT_EQ(game.draft.rookiePitchers[2].joiningTeam, 4);

    EXPECT_FALSE(table.ClickName(kPitchers, 2, MessageResult::Yes));  // blue
    EXPECT_TRUE(table.ClickName(kFielders, 5, MessageResult::Yes));
    ASSERT_EQ(game.gamePhase, GamePhase::DraftNomination);
    EXPECT_EQ(game.draft.round, 2);

    // The user holds a fielder: refused, no question.
    EXPECT_FALSE(table.ClickName(kFielders, 7, MessageResult::Yes));
    table.random.PushDraw(2, 2);  // fielder 7 among teams 5, 6: team 6
    table.random.PushDraw(3, 3);  // pitcher 5 among teams 1, 7, 8: team 8, the user loses
    table.random.PushDraw(1, 2);  // pitcher 8 among teams 11, 12: team 11
    table.ClickName(kPitchers, 5, MessageResult::Yes);
    ASSERT_EQ(game.gamePhase, GamePhase::DraftSubstitute);

    EXPECT_FALSE(table.ClickName(kPitchers, 5, MessageResult::Yes));  // blue
    EXPECT_TRUE(table.ClickName(kPitchers, 7, MessageResult::No));
    EXPECT_EQ(game.gamePhase, GamePhase::DraftSubstitute);
    // The last substitute ends the conference.
    screen.answers.push_back(MessageResult::Yes);
    screen.ClickCell(game, kPitchers, 7, 1);
    EXPECT_TRUE(screen.answers.empty());

    ExpectCompleteDraft(game);
    EXPECT_EQ(game.teams[1].draftPick[1], PlayerRef::Fielder(5));
    EXPECT_EQ(game.teams[1].draftPick[2], PlayerRef::Pitcher(7));
    EXPECT_TRUE(screen.openTables.empty());  // no draft window is left open
    EXPECT_EQ(screen.unansweredQuestions, 0);
    EXPECT_TRUE(MatchesGolden(screen.LogText() + DraftSummary(game),
                              GoldenPath("user_loses_both_lotteries")));
}

// The whole conference from loading a league: the user (team 12, first in every pass) names the
// first free rookie each time and loses the round-1 lottery, since every draw gives the lowest
// team.
TEST(DraftConferenceTest, FromLoadingALeagueToTheEndOfTheDraft) {
    DraftTable table;
    Game& game = *table.game;
    const std::string file = game.programFolder + "/league.txt";
    std::ofstream(file, std::ios::binary) << TeamDataText(DesignedLeague(), 1);
    game.teams = League{};
    game.userTeam = 0;
    table.screen.teamDataFiles.push_back(file);
    table.screen.teamChoices.push_back(12);
    NewGame(game);  // queues the whole off-season; the test plays its draft alone
    RunSteps(game, {StartDraft});
    ASSERT_EQ(game.gamePhase, GamePhase::DraftNomination);
    EXPECT_EQ(game.draft.turn, 1);
    PlayFirstFreeRookies(game, table.screen);
    ExpectCompleteDraft(game);
    EXPECT_EQ(game.teams[12].draftPick[1], PlayerRef::Fielder(5));  // lost fielder 1 to team 10
    EXPECT_EQ(game.teams[12].draftPick[2], PlayerRef::Pitcher(7));
    std::string log = table.screen.LogText() + DraftSummary(game);
    log.replace(log.find(game.programFolder), game.programFolder.size(), "<program folder>");
    EXPECT_TRUE(MatchesGolden(log, GoldenPath("from_loading_to_the_end")));
}

// Whole conferences on the sample leagues with the shipped rookie file and a fixed seed.
class SampleLeagueDraftTest : public ::testing::TestWithParam<int> {};

TEST_P(SampleLeagueDraftTest, PlaysBothRoundsFromLoadingToTheEnd) {
    const int layout = GetParam();
    const std::string source = KELVORO_SOURCE_DIR;
    ScriptedScreen screen;
    Game game(screen, SeededRandom(2026), source);
    screen.teamDataFiles.push_back(source + "/samples/league_layout" + std::to_string(layout) +
                                   ".txt");
    screen.teamChoices.push_back(layout == 1 ? 5 : 10);
    NewGame(game);
    ASSERT_TRUE(game.gameLoaded);
    RunSteps(game, {StartDraft});
    PlayFirstFreeRookies(game, screen);
    ExpectCompleteDraft(game);
    EXPECT_TRUE(screen.openTables.empty());  // no draft window is left open
    std::string log = screen.LogText() + DraftSummary(game);
    log.replace(log.find(source), source.size(), "<source>");
    EXPECT_TRUE(MatchesGolden(log, GoldenPath("sample_league_layout" + std::to_string(layout))));
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleLeagueDraftTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Layout" + std::to_string(param.param);
                         });

// The user's turn in the middle of a pass: the pass stops there and resumes at the next turn.
TEST(DraftConferenceTest, PassResumesAtTheTurnAfterTheUser) {
    DraftTable table;
    Game& game = *table.game;
    game.teams[6] = game.teams[1];  // uniform, as the user's team usually is not
    game.teams[6].name = "楓丘アウルズ";
    game.userTeam = 6;  // turn 2
    RunSteps(game, {StartDraft});
    ASSERT_EQ(game.gamePhase, GamePhase::DraftNomination);
    EXPECT_EQ(game.draft.turn, 2);
    EXPECT_FALSE(game.draft.nominations[12][1].IsNobody());
    EXPECT_TRUE(game.draft.nominations[11][1].IsNobody());
    PlayFirstFreeRookies(game, table.screen);
    ExpectCompleteDraft(game);
    EXPECT_TRUE(MatchesGolden(table.screen.LogText() + DraftSummary(game),
                              GoldenPath("user_in_the_middle")));
}

// Every candidate of a lottery can win it: the k-th draw gives the k-th candidate in team order,
// and the losers take substitutes in turn order, the earlier one first, never the lost rookie.
class ThreeCandidateLotteryTest : public ::testing::TestWithParam<int> {};
class TwoCandidateLotteryTest : public ::testing::TestWithParam<int> {};

TEST_P(ThreeCandidateLotteryTest, EachCandidateCanWin) {
    const int k = GetParam();
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    table.random.PushDraw(k, 3);  // fielder 1 among teams 10, 11, 12
    table.random.PushDraw(1, 2);  // pitcher 1 among teams 5, 6
    table.random.PushDraw(1, 2);  // pitcher 2 among teams 1, 4
    table.ClickName(kPitchers, 2, MessageResult::Yes);
    EXPECT_EQ(game.draft.rookieFielders[1].joiningTeam, 9 + k);
    // Arm ranking after fielder 1: fielder 6 (B), then fielder 11 (C). Turn order 12, 11, 10.
    std::vector<int> losers;
    for (int team : {12, 11, 10}) {
        if (team != 9 + k) {
            losers.push_back(team);
        }
    }
    EXPECT_EQ(game.teams[losers[0]].draftPick[1], PlayerRef::Fielder(6));
    EXPECT_EQ(game.teams[losers[1]].draftPick[1], PlayerRef::Fielder(11));
    // The log the report is written from keeps the lottery and both substitutes.
    const OffSeasonLog& log = game.offSeasonLog;
    ASSERT_FALSE(log.lotteries.empty());
    const DraftLottery& lottery = log.lotteries.front();
    EXPECT_EQ(lottery.round, 1);
    EXPECT_EQ(lottery.rookie, game.draft.rookieFielders[1].player.name);
    EXPECT_EQ(lottery.teams, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(lottery.winner, 9 + k);
    for (std::size_t i = 0; i < losers.size(); ++i) {
        const auto substitute =
            std::find_if(log.substitutes.begin(), log.substitutes.end(),
                         [&](const DraftSubstitute& entry) { return entry.team == losers[i]; });
        ASSERT_NE(substitute, log.substitutes.end()) << "team " << losers[i];
        EXPECT_EQ(substitute->round, 1);
        EXPECT_EQ(substitute->rookie, game.draft.rookieFielders[i == 0 ? 6 : 11].player.name);
    }
    PlayFirstFreeRookies(game, table.screen);
    ExpectCompleteDraft(game);
}

TEST_P(TwoCandidateLotteryTest, EachCandidateCanWin) {
    const int k = GetParam();
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    table.random.PushDraw(1, 3);
    table.random.PushDraw(k, 2);  // pitcher 1 among teams 5, 6
    table.random.PushDraw(k, 2);  // pitcher 2 among teams 1 (the user) and 4
    table.ClickName(kPitchers, 2, MessageResult::Yes);
    EXPECT_EQ(game.draft.rookiePitchers[1].joiningTeam, 4 + k);
    EXPECT_EQ(game.teams[k == 1 ? 6 : 5].draftPick[1],
              PlayerRef::Pitcher(6));  // the loser's substitute
    EXPECT_EQ(game.draft.rookiePitchers[2].joiningTeam, k == 1 ? 1 : 4);
    EXPECT_EQ(game.gamePhase, k == 1 ? GamePhase::DraftNomination : GamePhase::DraftSubstitute);
    PlayFirstFreeRookies(game, table.screen);
    ExpectCompleteDraft(game);
}

std::string WinnerName(const ::testing::TestParamInfo<int>& param) {
    return "Candidate" + std::to_string(param.param);
}
INSTANTIATE_TEST_SUITE_P(Winners, ThreeCandidateLotteryTest, ::testing::Values(1, 2, 3),
                         WinnerName);
INSTANTIATE_TEST_SUITE_P(Winners, TwoCandidateLotteryTest, ::testing::Values(1, 2), WinnerName);

// Whatever the class and the lotteries, and wherever the user sits in the turn order, the
// conference ends with every team holding one fielder and one pitcher.
TEST(DraftConferenceTest, EveryTeamEndsWithOneFielderAndOnePitcher) {
    for (int user = 1; user <= kTeamCount; ++user) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            ScriptedScreen screen;
            Game game(screen, SeededRandom(seed * 100 + static_cast<unsigned>(user)),
                      std::string(KELVORO_SOURCE_DIR));
            game.teams = DesignedLeague();
            game.userTeam = user;
            RunSteps(game, {StartDraft});
            PlayFirstFreeRookies(game, screen);
            SCOPED_TRACE("user " + std::to_string(user) + " seed " + std::to_string(seed));
            ExpectCompleteDraft(game);
            EXPECT_TRUE(screen.openTables.empty());  // no draft window is left open
        }
    }
}

TEST(DraftConferenceTest, ClicksOutsideTheUsersTurnChangeNothing) {
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    const auto nominations = game.draft.nominations;
    for (GamePhase phase :
         {GamePhase::NoGame, GamePhase::DraftRunning, GamePhase::SubstituteRunning,
          GamePhase::TradeOffer, GamePhase::TradePartner, GamePhase::Camp}) {
        game.gamePhase = phase;
        const std::size_t logSize = table.screen.log.size();
        EXPECT_FALSE(table.ClickName(kFielders, 3, MessageResult::Yes));
        EXPECT_FALSE(table.ClickName(kPitchers, 3, MessageResult::Yes));
        EXPECT_FALSE(table.ClickName("ドラフト情報", 1, MessageResult::Yes));
        EXPECT_EQ(table.screen.log.size(), logSize + 3) << PhaseName(phase);  // the clicks only
        EXPECT_EQ(game.gamePhase, phase);
    }
    EXPECT_EQ(game.draft.nominations, nominations);
}

// The user wins a pitcher in round 1 and loses a fielder lottery in round 2: the substitute prompt
// asks for a fielder.
TEST(DraftConferenceTest, UserHoldingAPitcherIsAskedForASubstituteFielder) {
    DraftTable table;
    Game& game = *table.game;
    ScriptedScreen& screen = table.screen;
    RunSteps(game, {StartDraft});
    table.random.PushDraw(1, 3);  // fielder 1: team 10
    table.random.PushDraw(1, 2);  // pitcher 1: team 5
    table.random.PushDraw(1, 2);  // pitcher 2: the user, team 4 takes pitcher 7 instead
    ASSERT_TRUE(table.ClickName(kPitchers, 2, MessageResult::Yes));
    ASSERT_EQ(game.draft.round, 2);
    EXPECT_EQ(game.teams[4].draftPick[1], PlayerRef::Pitcher(7));
    EXPECT_EQ(screen.messages.back().text,
              "新人野手一覧ウィンドウから、2位指名選手を選択してください。");
    EXPECT_FALSE(table.ClickName(kPitchers, 9, MessageResult::Yes));  // refused
    EXPECT_EQ(screen.messages.back().text, "1位指名で既に投手を獲得しているので、指名できません。");
    table.random.PushDraw(1, 2);  // fielder 7 among teams 5, 6
    table.random.PushDraw(2, 2);  // fielder 8 among the user and team 4: team 4
    ASSERT_TRUE(table.ClickName(kFielders, 8, MessageResult::Yes));
    ASSERT_EQ(game.gamePhase, GamePhase::DraftSubstitute);
    EXPECT_EQ(screen.messages.back().text,
              "抽選の結果、交渉権を逃しました。\r代わりの新人野手を選択してください。");
    EXPECT_EQ(screen.messages.back().title, "2位指名の結果");
    EXPECT_EQ(screen.gameExplanation,
              "新人野手一覧ウィンドウから、代わりの新人野手の名前をクリックしてください。\r1位指名"
              "で投手を獲得しているので、投手を選択することは出来ません。\r青色で表示されている選手"
              "は、既に入団するチームが決定しているので選択できません。");
    PlayFirstFreeRookies(game, screen);
    ExpectCompleteDraft(game);
    EXPECT_FALSE(game.teams[1].draftPick[2].IsPitcher());
}

// Twelve different nominees: every rookie goes straight to his team without a draw, and the
// substitute pass passes every turn without a pause.
TEST(DraftConferenceTest, TwelveDifferentNomineesNeedNoDraw) {
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    for (int team = 1; team <= kTeamCount; ++team) {
        game.draft.nominations[team][1] =
            team % 2 == 0 ? PlayerRef::Fielder(team) : PlayerRef::Pitcher(team);
    }
    game.draft.turn = 0;
    game.gamePhase = GamePhase::DraftRunning;
    const int draws = table.random.DrawCount();
    const std::size_t start = table.screen.log.size();
    RunLottery(game);
    EXPECT_EQ(table.random.DrawCount(), draws);
    const std::vector<std::string> log(table.screen.log.begin() + static_cast<long>(start),
                                       table.screen.log.end());
    int decided = 0;
    for (const std::string& line : log) {
        decided += line.find("に入団が決定しました。") != std::string::npos ? 1 : 0;
        EXPECT_EQ(line.find("抽選を行います"), std::string::npos) << line;
    }
    EXPECT_EQ(decided, 12);
    const auto substitutes =
        std::find(log.begin(), log.end(),
                  "message 0 [ドラフト会議　1位指名　代わりの選手指名の開始] "
                  "交渉権を逃したチームが、代わりの選手の指名を行います。 -> 1");
    ASSERT_NE(substitutes, log.end());
    EXPECT_EQ(*(substitutes + 1), "titles 1 新人野手一覧");  // straight on to round 2
    EXPECT_EQ(game.draft.round, 2);
}

// The screen may end the program from any call; the draft lets that through untouched.
TEST(DraftConferenceTest, ProgramEndedFromTheScreenUnwindsTheDraft) {
    struct ClosingScreen : ScriptedScreen {
        void Wait(int milliseconds) override {
            ScriptedScreen::Wait(milliseconds);
            if (waitCount == 5) {
                throw ProgramEnded{};
            }
        }
    } screen;
    Game game(screen, SeededRandom(1), ProgramFolderWithRookies(DesignedRookieLines()));
    game.teams = DesignedLeague();
    game.userTeam = 1;
    EXPECT_THROW(RunSteps(game, {StartDraft}), ProgramEnded);
    EXPECT_EQ(game.draft.turn, 4);  // the pause before the fifth turn ended it
}

TEST(DraftConferenceTest, SubstituteRefusalSaysChoose) {
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    game.draft.round = 2;
    game.teams[1].draftPick[1] = PlayerRef::Pitcher(3);
    game.gamePhase = GamePhase::DraftSubstitute;
    table.ClickName(kPitchers, 4, MessageResult::Yes);
    ASSERT_FALSE(table.screen.messages.empty());
    EXPECT_EQ(table.screen.messages.back().text,
              "1位指名で既に投手を獲得しているので、選択できません。");
    EXPECT_EQ(table.screen.messages.back().title, "ドラフト会議");
    EXPECT_EQ(game.draft.rookiePitchers[4].joiningTeam, 0);
}

TEST(DraftListsTest, InformationRowsFollowTheTurnOrder) {
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    const TableView& info = table.screen.openTables.at(table.screen.FindTable("ドラフト情報"));
    EXPECT_EQ(info.Cell(1, 1).text, game.teams[12].name);
    EXPECT_EQ(info.Cell(2, 1).text, game.teams[6].name);
    EXPECT_EQ(info.Cell(12, 1).text, game.teams[1].name);
    EXPECT_EQ(NameCell(info, 1).text, "新人野手01");  // team 12's nominee on the row of its turn
    EXPECT_EQ(NameCell(info, 12).text, "");           // the user has not named anyone yet
    EXPECT_EQ(info.columnWidth[1], 250);
    EXPECT_EQ(info.columnTitle[2], "指名選手");

    const TableView& fielders = table.screen.openTables.at(table.screen.FindTable(kFielders));
    EXPECT_EQ(fielders.kind, TableKind::RookieFielderList);
    ExpectColumnsOf(fielders, FielderColumns(), kNameColumnWidth);
    EXPECT_EQ(CellShowing<&FielderRecord::trust>(fielders, 1).text, " 3");  // as read, spaced
    EXPECT_EQ(CellShowing<&FielderRecord::arm>(fielders, 1).text, "A");
    const TableView& pitchers = table.screen.openTables.at(table.screen.FindTable(kPitchers));
    ExpectColumnsOf(pitchers, PitcherColumns(), kNameColumnWidth);
    EXPECT_EQ(CellShowing<&PitcherRecord::speed>(pitchers, 1).text, "140");
}

TEST(DraftListsTest, ResultsNameBothPicksOnTheRowOfTheTurn) {
    DraftTable table;
    Game& game = *table.game;
    RunSteps(game, {StartDraft});
    game.teams[3].draftPick[1] = PlayerRef::Pitcher(7);
    game.teams[3].draftPick[2] = PlayerRef::Fielder(2);
    ShowDraftResults(game);
    const TableView& results = game.draft.infoView;
    EXPECT_EQ(results.caption, "ドラフト会議の結果");
    EXPECT_EQ(results.columnCount, 3);
    const int row = DraftTurnOfTeam(3);
    EXPECT_EQ(row, 8);
    EXPECT_EQ(results.Cell(row, 1).text, game.teams[3].name);
    EXPECT_EQ(results.Cell(row, 2).text, "新人投手07");
    EXPECT_EQ(results.Cell(row, 3).text, "新人野手02");
}

}  // namespace
