/*
 * Drives the camp from StartCamp to its end on a scripted screen: clicks choose rating cells in
 * the user's two roster views, CampExecutionClick asks for consent, raises the chosen letters by
 * one step and trains the computer teams. The fixture holds the game and screen that the tests
 * share with its helpers; records are edited first and StartCamp called next, because the click
 * helpers find their columns in the views it lays out. The later tests call the raising and
 * training functions directly and compare copies of the league taken before and after.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "camp/camp.h"
#include "camp/camp_growth.h"
#include "data/ratings.h"
#include "data/team_data_lines.h"
#include "game/roster_views.h"
#include "list_cells.h"
#include "scripted_screen.h"
#include "steps.h"
#include "test_league.h"

namespace {

using F = FielderRecord;
using P = PitcherRecord;

// The computer-training tests below work on teams 1, 2 and 6, so this must be none of them, and
// kUser + 1 must be a team as well, since it stands for "another team".
constexpr int kUser = 3;

// Every rated ability "C", every position "D": nobody is strong, every cell can take a point.
League PlainLeague() {
    // The two letters differ on purpose: "C" is worth 3 and "D" 2, so position columns have lower
    // totals than the trained abilities. A training choice that took positions into account would
    // pick one of them and fail the "all equal" case.
    League teams = UniformLeague("C", "C");
    for (TeamRecord& team : teams) {
        for (FielderRecord& fielder : team.fielders) {
            for (int column = kFielderPositions.first; column <= kFielderPositions.last; ++column) {
                FielderColumn(fielder, column) = "D";
            }
        }
    }
    return teams;
}

// A random source that plays back fixed numbers, then 0.
RandomSource Numbers(std::deque<double> values) {
    // The queue is shared because a copy of the returned function must go on where the last draw
    // stopped instead of replaying the numbers. It also lets the lambda pop values though its own
    // captures are const.
    auto queue = std::make_shared<std::deque<double>>(std::move(values));
    return [queue] {
        if (queue->empty()) {
            return 0.0;
        }
        // Copied before the pop, since front() gives a reference that pop_front() makes invalid.
        const double r = queue->front();
        queue->pop_front();
        return r;
    };
}

struct CampTest : ::testing::Test {
    ScriptedScreen screen;
    // Must stay below screen: members are built in the order they are declared, and the game takes
    // a reference to the screen. The fixed seed keeps the draws the same from run to run.
    Game game{screen, SeededRandom(7), "."};

    // The phase is left as the game was built, so a test that does not call StartCamp stands
    // outside the camp.
    void SetUp() override {
        game.teams = PlainLeague();
        game.userTeam = kUser;
        game.gameLoaded = true;
    }

    // Slots count from 1 and match the rows of the lists: the test that sets Fielder(2).arm clicks
    // row 2.
    FielderRecord& Fielder(int slot) { return game.teams[kUser].fielders[slot]; }
    PitcherRecord& Pitcher(int slot) { return game.teams[kUser].pitchers[slot]; }
    TableView& Fielders() { return game.fielderRosterViews[kUser]; }
    TableView& Pitchers() { return game.pitcherRosterViews[kUser]; }

    // A click on the row's cell that shows the field.
    template <auto field>
    void ClickFielder(int row) {
        // This is a column of the table as laid out, a different numbering from the record columns
        // of RecordColumnOf. It is asked for at each click, so the view must have been filled
        // before.
        CampCellClick(game, row, ColumnShowing<field>(Fielders()), TableKind::FielderRoster, kUser);
    }
    template <auto field>
    void ClickPitcher(int row) {
        CampCellClick(game, row, ColumnShowing<field>(Pitchers()), TableKind::PitcherRoster, kUser);
    }
    // The limit of three belongs to the team, not to a list, so both views have to be added up.
    int SelectedTotal() { return Fielders().selectedCount + Pitchers().selectedCount; }

    // The shown window must always equal the view after a change.
    void ExpectWindowsShowViews() {
        // at() throws when the window is not open, so a closed roster fails the test too. Use this
        // only while the camp runs; at its end the window numbers are back to 0.
        EXPECT_EQ(screen.openTables.at(Fielders().window).cells, Fielders().cells);
        EXPECT_EQ(screen.openTables.at(Pitchers().window).cells, Pitchers().cells);
    }
};

// Wants both the lock and the blue text in every column, name included. A false result says only
// that at least one cell is free, which is why the tests also look at single cells.
bool RowLocked(const TableView& view, int row) {
    for (int c = 1; c <= view.columnCount; ++c) {
        if (!view.Cell(row, c).locked || view.Cell(row, c).textColor != kColorBlue) {
            return false;
        }
    }
    return true;
}

TEST_F(CampTest, StartOpensTheUserRostersWithTheExecuteButton) {
    StartCamp(game);
    EXPECT_EQ(game.gamePhase, GamePhase::Camp);
    EXPECT_EQ(screen.gameState, "キャンプ");
    // ASSERT, not EXPECT: the next lines read messages[0], which must not happen on an empty list.
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].title, "キャンプの開始");
    EXPECT_EQ(screen.messages[0].text,
              "キャンプを開始します。\r選手にポイントを加算して、能力を強化します。"
              "ポイントを加算したい項目をクリックしてください。");
    EXPECT_EQ(screen.gameExplanation,
              "選手一覧ウィンドウから、選手の強化したい項目をクリックして、選択してください。\r"
              "キャンプを終了する場合は、実行ボタンを押してください。\r"
              "クリックして選択した項目に、1ポイント、チーム合計で3ポイントまで加算できます。"
              "青色で表示されている選手、\"S\"、\"A\"、\"-\"の項目には、加算できません。");
    EXPECT_TRUE(screen.executionEnabled);
    EXPECT_EQ(Fielders().kind, TableKind::FielderRoster);
    EXPECT_EQ(Pitchers().index, kUser);
    EXPECT_EQ(screen.openTables.size(), 2u);
    ExpectWindowsShowViews();
}

// Positions count along with abilities: row 1 has posC "A", arm "S" and power "A", three in all,
// and is closed entirely. Row 3 has posC "A" and skill "S", only two, so its other cells stay
// open.
TEST_F(CampTest, FielderLocks) {
    // Three S/A among the rated columns: the whole row, "E" cells too.
    Fielder(1).posC = "A";
    Fielder(1).arm = "S";
    Fielder(1).power = "A";
    Fielder(1).eye = "E";
    Fielder(2).eye = "A";
    Fielder(2).jitsu = "A";
    Fielder(2).su = "S";
    // Exactly two: only those two cells.
    Fielder(3).posC = "A";
    Fielder(3).skill = "S";
    // A "-" cell alone.
    Fielder(4).pos2B = "-";
    // A rookie is locked throughout, a traded player is not.
    Fielder(5).isRookie = true;
    Fielder(6).isTraded = true;
    Fielder(6).posC = "A";
    Fielder(6).arm = "A";
    StartCamp(game);

    EXPECT_TRUE(RowLocked(Fielders(), 1));
    EXPECT_TRUE(CellShowing<&F::eye>(Fielders(), 1).locked);  // "E"
    EXPECT_TRUE(RowLocked(Fielders(), 2));
    EXPECT_FALSE(RowLocked(Fielders(), 3));
    EXPECT_TRUE(CellShowing<&F::posC>(Fielders(), 3).locked);   // "A"
    EXPECT_TRUE(CellShowing<&F::skill>(Fielders(), 3).locked);  // "S"
    EXPECT_FALSE(CellShowing<&F::pos1B>(Fielders(), 3).locked);
    EXPECT_FALSE(CellShowing<&F::name>(Fielders(), 3).locked);
    EXPECT_TRUE(CellShowing<&F::pos2B>(Fielders(), 4).locked);  // "-"
    EXPECT_EQ(CellShowing<&F::pos2B>(Fielders(), 4).textColor, kColorBlue);
    EXPECT_FALSE(CellShowing<&F::pos3B>(Fielders(), 4).locked);
    EXPECT_TRUE(RowLocked(Fielders(), 5));
    EXPECT_FALSE(RowLocked(Fielders(), 6));
    EXPECT_FALSE(CellShowing<&F::pos1B>(Fielders(), 6).locked);
    EXPECT_TRUE(CellShowing<&F::posC>(Fielders(), 6).locked);
    ExpectWindowsShowViews();

    ClickFielder<&F::pos1B>(3);
    ClickFielder<&F::eye>(6);
    EXPECT_EQ(Fielders().selectedCount, 2);
    // Two points are in use and a third is still free, so it is the locks and not the team limit
    // that must refuse these three clicks.
    ClickFielder<&F::eye>(1);
    ClickFielder<&F::skill>(3);
    ClickFielder<&F::posSS>(5);
    EXPECT_EQ(Fielders().selectedCount, 2);
}

TEST_F(CampTest, PitcherLocks) {
    Pitcher(1).sharpness = "S";
    Pitcher(1).control = "A";
    Pitcher(1).stamina = "A";
    Pitcher(2).quality = "-";
    Pitcher(3).isRookie = true;
    // The other ratings of this pitcher stay "C", so the traded mark is the only thing that could
    // lock the row.
    Pitcher(4).isTraded = true;
    StartCamp(game);

    EXPECT_TRUE(RowLocked(Pitchers(), 1));
    EXPECT_TRUE(CellShowing<&P::quality>(Pitchers(), 2).locked);
    EXPECT_FALSE(CellShowing<&P::technique>(Pitchers(), 2).locked);
    EXPECT_TRUE(RowLocked(Pitchers(), 3));
    EXPECT_FALSE(CellShowing<&P::sharpness>(Pitchers(), 4).locked);
}

TEST_F(CampTest, OnlyTheRatingColumnsTakePoints) {
    StartCamp(game);
    ClickFielder<&F::name>(1);
    ClickFielder<&F::batSide>(1);
    ClickFielder<&F::batType>(1);
    ClickFielder<&F::trust>(1);
    ClickFielder<&F::vsLeft>(1);
    ClickFielder<&F::index>(1);
    ClickPitcher<&P::name>(1);
    ClickPitcher<&P::delivery>(1);
    ClickPitcher<&P::pitchType>(1);
    ClickPitcher<&P::speed>(1);
    ClickPitcher<&P::recovery>(1);
    ClickPitcher<&P::index>(1);
    EXPECT_EQ(SelectedTotal(), 0);
    // These clicks on rating cells do count, which shows that the zero above came from the columns
    // and not from a camp that takes no clicks at all.
    ClickFielder<&F::posC>(1);
    ClickFielder<&F::power>(1);
    ClickPitcher<&P::sharpness>(1);
    EXPECT_EQ(SelectedTotal(), 3);
}

TEST_F(CampTest, ClicksOutsideTheCampAreIgnored) {
    StartCamp(game);
    // Only the phase changes; the rosters stay open and the cell is free, so nothing else can be
    // the reason for the refusal.
    game.gamePhase = GamePhase::TradeOffer;
    ClickFielder<&F::pos1B>(1);
    EXPECT_EQ(SelectedTotal(), 0);
    game.gamePhase = GamePhase::Camp;
    // Back in the camp and with the user's own team number, the kind of table is now the one thing
    // wrong.
    CampCellClick(game, 1, 5, TableKind::InfoList, kUser);
    EXPECT_EQ(SelectedTotal(), 0);

    // Another team's rosters, laid out as they would be in a trade: their cells take no point.
    ShowFielderRoster(game, kUser + 1);
    ShowPitcherRoster(game, kUser + 1);
    const TableView& otherFielders = game.fielderRosterViews[kUser + 1];
    const TableView& otherPitchers = game.pitcherRosterViews[kUser + 1];
    CampCellClick(game, 1, ColumnShowing<&F::pos1B>(otherFielders), TableKind::FielderRoster,
                  kUser + 1);
    CampCellClick(game, 1, ColumnShowing<&P::sharpness>(otherPitchers), TableKind::PitcherRoster,
                  kUser + 1);
    EXPECT_EQ(game.fielderRosterViews[kUser + 1].selectedCount, 0);
    EXPECT_EQ(game.pitcherRosterViews[kUser + 1].selectedCount, 0);
    EXPECT_FALSE(CellShowing<&F::pos1B>(otherFielders, 1).selected);
    EXPECT_EQ(SelectedTotal(), 0);
}

// The status window counts the points left after every click; at the limit a click on an unchosen
// cell shows no message, and the count says how to free a point.
TEST_F(CampTest, TheTeamTakesAtMostThreePoints) {
    StartCamp(game);
    EXPECT_EQ(screen.pointsLeft, "残り 3 ポイント");
    ClickFielder<&F::arm>(2);
    EXPECT_EQ(screen.pointsLeft, "残り 2 ポイント");
    ClickPitcher<&P::control>(4);
    ClickPitcher<&P::stamina>(5);
    EXPECT_EQ(screen.pointsLeft, "残り 0 ポイント");
    EXPECT_EQ(Fielders().selectedCount, 1);
    EXPECT_EQ(Pitchers().selectedCount, 2);
    // A chosen cell turns grey; freeing it further down must bring back black, the colour of an
    // open cell.
    EXPECT_EQ(CellShowing<&P::control>(Pitchers(), 4).textColor, kColorGrey);
    ExpectWindowsShowViews();

    // A fourth point changes nothing, in either view.
    ClickFielder<&F::run>(2);
    ClickPitcher<&P::control>(6);
    EXPECT_EQ(SelectedTotal(), 3);
    EXPECT_FALSE(CellShowing<&F::run>(Fielders(), 2).selected);
    EXPECT_EQ(CellShowing<&F::run>(Fielders(), 2).textColor, kColorBlack);
    // The third pick showed the bare zero; the hint in brackets appears only once a further click
    // has been refused.
    EXPECT_EQ(screen.pointsLeft, "残り 0 ポイント（選んだ項目はクリックで外せます）");
    EXPECT_EQ(screen.messages.size(), 1u);  // the camp's opening only

    // Clicking a chosen cell frees its point, which may go to the other view.
    ClickPitcher<&P::control>(4);
    EXPECT_FALSE(CellShowing<&P::control>(Pitchers(), 4).selected);
    EXPECT_EQ(CellShowing<&P::control>(Pitchers(), 4).textColor, kColorBlack);
    EXPECT_EQ(screen.pointsLeft, "残り 1 ポイント");
    // One fielder and two pitcher points become two and one: the freed point is not tied to the
    // list it came from, and the total is three again.
    ClickFielder<&F::run>(2);
    EXPECT_EQ(Fielders().selectedCount, 2);
    EXPECT_EQ(Pitchers().selectedCount, 1);
    ExpectWindowsShowViews();
}

TEST_F(CampTest, AnsweringNoKeepsTheSelection) {
    StartCamp(game);
    ClickFielder<&F::arm>(2);
    screen.answers = {MessageResult::No};
    CampExecutionClick(game);
    EXPECT_EQ(screen.messages.back().text, "キャンプを実行してよろしいですか？");
    EXPECT_EQ(screen.messages.back().title, "キャンプの実行");
    EXPECT_EQ(screen.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(CellShowing<&F::arm>(Fielders(), 2).selected);
    EXPECT_TRUE(screen.executionEnabled);
    // A click only marks the cell in the view. The record keeps its letter until the execution is
    // confirmed, so answering No has nothing to undo.
    EXPECT_EQ(Fielder(2).arm, "C");
}

// StartCamp is left out, so the click must end before the question is even asked.
TEST_F(CampTest, TheExecuteButtonWorksOnlyInTheCamp) {
    CampExecutionClick(game);
    EXPECT_TRUE(screen.messages.empty());
}

// Calls the two raising steps directly instead of executing the camp, which would close the
// windows and reset the views before the cells could be looked at. The letters go from "B" to "A",
// "E" to "D" and "D" to "C".
TEST_F(CampTest, SelectedCellsRiseOneStep) {
    Fielder(2).arm = "B";
    Fielder(7).posOF = "E";
    Pitcher(9).stamina = "D";
    StartCamp(game);
    ClickFielder<&F::arm>(2);
    ClickFielder<&F::posOF>(7);
    ClickPitcher<&P::stamina>(9);
    RaiseSelectedFielders(game);
    RaiseSelectedPitchers(game);
    EXPECT_EQ(Fielder(2).arm, "A");
    EXPECT_EQ(Fielder(7).posOF, "D");
    EXPECT_EQ(Pitcher(9).stamina, "C");
    // The view's text has to follow the record, and the cell stays marked, so raising does not
    // clear the choice by itself.
    EXPECT_EQ(CellShowing<&F::arm>(Fielders(), 2).text, "A");
    EXPECT_TRUE(CellShowing<&F::arm>(Fielders(), 2).selected);
    EXPECT_EQ(CellShowing<&P::stamina>(Pitchers(), 9).text, "C");
    EXPECT_EQ(Pitcher(9).speed, "140");
}

TEST_F(CampTest, ExecutionWithoutPointsGrowsOnlyTheComputerTeamsAndEndsTheCamp) {
    // StartCamp runs as an entry of a step list here, because StepsDone at the end asks whether
    // that list has been worked through.
    RunSteps(game, {StartCamp});
    const League before = game.teams;
    screen.answers = {MessageResult::Yes};
    CampExecutionClick(game);

    std::vector<std::string> titles;
    for (const auto& message : screen.messages) {
        titles.push_back(message.title);
    }
    // The execution title comes twice: first the question, then the report that the points were
    // added.
    const std::vector<std::string> expected = {"キャンプの開始", "キャンプの実行", "キャンプの実行",
                                               "キャンプの終了"};
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(screen.messages[2].text, "キャンプを実行し、能力加算を行いました。");
    EXPECT_EQ(screen.messages[3].text, "キャンプを終了します。");
    EXPECT_EQ(game.teams[kUser], before[kUser]);
    EXPECT_NE(game.teams[kUser + 1], before[kUser + 1]);
    EXPECT_FALSE(screen.executionEnabled);
    EXPECT_TRUE(screen.openTables.empty());
    EXPECT_EQ(Fielders().window, 0);
    EXPECT_EQ(screen.gameState, "");
    EXPECT_EQ(screen.gameExplanation, "");
    EXPECT_EQ(screen.pointsLeft, "");
    EXPECT_TRUE(StepsDone(game));
}

struct TrainingItemCase {
    const char* name;
    std::vector<std::pair<int, std::string>> lowered;  // record column, letter for every player
    // A record column, as the training functions return it, not a column of the table on screen.
    int expected;
};

// An item's total adds the letter values of the 16 fielders: "C" throughout gives 48, "D" 32 and
// "E" 16. With eye and power both at 32, the later column, power, wins. Arm and run at 16 are the
// lowest of all, yet power is expected, so they are no candidates.
TEST(TrainingItem, LowestTotalWithTiesToTheLaterItem) {
    const std::vector<TrainingItemCase> cases = {
        {"all equal: the last item", {}, RecordColumnOf(&FielderRecord::power)},
        {"eye lowest",
         {{RecordColumnOf(&FielderRecord::eye), "D"}},
         RecordColumnOf(&FielderRecord::eye)},
        {"eye and power tied lowest",
         {{RecordColumnOf(&FielderRecord::eye), "D"}, {RecordColumnOf(&FielderRecord::power), "D"}},
         RecordColumnOf(&FielderRecord::power)},
        {"jitsu and skill tied",
         {{RecordColumnOf(&FielderRecord::jitsu), "E"},
          {RecordColumnOf(&FielderRecord::skill), "E"}},
         RecordColumnOf(&FielderRecord::skill)},
        {"arm and run are not trained",
         {{RecordColumnOf(&FielderRecord::arm), "E"}, {RecordColumnOf(&FielderRecord::run), "E"}},
         RecordColumnOf(&FielderRecord::power)},
    };
    for (const TrainingItemCase& c : cases) {
        // Built anew for each case, so that letters lowered by one case do not reach the next.
        League teams = PlainLeague();
        for (const auto& [code, letter] : c.lowered) {
            for (int s = 1; s <= kFielderCount; ++s) {
                FielderColumn(teams[5].fielders[s], code) = letter;
            }
        }
        EXPECT_EQ(FielderTrainingItem(teams, 5), c.expected) << c.name;
    }

    League teams = PlainLeague();
    EXPECT_EQ(PitcherTrainingItem(teams, 5), RecordColumnOf(&PitcherRecord::stamina));
    // Twelve pitchers at "D" give 24 for control and quality against 36 for the rest; of the two,
    // quality comes later.
    for (int s = 1; s <= kPitcherCount; ++s) {
        teams[5].pitchers[s].control = "D";
        teams[5].pitchers[s].quality = "D";
    }
    EXPECT_EQ(PitcherTrainingItem(teams, 5), RecordColumnOf(&PitcherRecord::quality));
}

// Counts, per team, how many players moved and in which column.
struct Growth {
    // A set, so a player who rose in two columns counts once: a size of 3 means three different
    // players.
    std::set<int> slots;
    std::set<int> columns;
};

// Goes through the whole record, name and index included, so a change outside the ratings shows up
// as well.
Growth FielderGrowth(const League& before, const League& after, int team) {
    Growth growth;
    for (int s = 1; s <= kFielderCount; ++s) {
        for (int c = 1; c <= kFielderColumnCount; ++c) {
            const std::string& old = FielderColumn(before[team].fielders[s], c);
            const std::string& now = FielderColumn(after[team].fielders[s], c);
            if (old != now) {
                // A change must be exactly one step. Texts that are no rating are worth 0 before
                // and after, so a changed name would fail here too.
                EXPECT_EQ(RatingValue(now), RatingValue(old) + 1);
                growth.slots.insert(s);
                growth.columns.insert(c);
            }
        }
    }
    return growth;
}

Growth PitcherGrowth(const League& before, const League& after, int team) {
    Growth growth;
    for (int s = 1; s <= kPitcherCount; ++s) {
        for (int c = 1; c <= kPitcherColumnCount; ++c) {
            const std::string& old = PitcherColumn(before[team].pitchers[s], c);
            const std::string& now = PitcherColumn(after[team].pitchers[s], c);
            if (old != now) {
                EXPECT_EQ(RatingValue(now), RatingValue(old) + 1);
                growth.slots.insert(s);
                growth.columns.insert(c);
            }
        }
    }
    return growth;
}

TEST_F(CampTest, EveryComputerTeamTrainsItsWeakestItems) {
    for (int seed = 1; seed <= 20; ++seed) {
        // The source and the league are both renewed for each seed, so the expectations are tested
        // against twenty independent sets of draws.
        game.random = SeededRandom(static_cast<std::uint64_t>(seed));
        game.teams = PlainLeague();
        for (int t = 1; t <= kTeamCount; ++t) {
            for (int s = 1; s <= kFielderCount; ++s) {
                // Eight "B" and eight "E" total 40, below the 48 of the other items, so su is the
                // weakest while everybody can still rise.
                game.teams[t].fielders[s].su = s % 2 == 0 ? "B" : "E";
            }
            // One "E" among eleven "C" gives 34 against 36, just enough to make technique the
            // weakest. The team number doubles as the pitcher's slot, so there must not be more
            // teams than pitchers.
            game.teams[t].pitchers[t].technique = "E";
        }
        const League before = game.teams;
        TrainComputerFielders(game);
        TrainComputerPitchers(game);
        for (int t = 1; t <= kTeamCount; ++t) {
            const Growth fielders = FielderGrowth(before, game.teams, t);
            const Growth pitchers = PitcherGrowth(before, game.teams, t);
            // The user's team was given the same weak items, so only the skipping of that team can
            // keep it unchanged.
            if (t == kUser) {
                EXPECT_TRUE(fielders.slots.empty());
                EXPECT_TRUE(pitchers.slots.empty());
                continue;
            }
            EXPECT_EQ(fielders.slots.size(), 3u);
            EXPECT_EQ(fielders.columns, std::set<int>{RecordColumnOf(&FielderRecord::su)});
            EXPECT_EQ(pitchers.slots.size(), 2u);
            EXPECT_EQ(pitchers.columns, std::set<int>{RecordColumnOf(&PitcherRecord::technique)});
        }
    }
}

TEST_F(CampTest, ComputerTrainingSkipsWhoCannotRise) {
    // power is the weakest: all "D" except slots 1..4 "A"/"S"/"-" and strong slots 5..6.
    TeamRecord& team = game.teams[1];
    for (int s = 1; s <= kFielderCount; ++s) {
        team.fielders[s].power = "E";
    }
    team.fielders[1].power = "A";
    team.fielders[2].power = "S";
    team.fielders[3].power = "-";
    // Three letters of "S" or "A" make these two too strong for training, although their own power
    // is "E" and could rise.
    for (int s : {5, 6}) {
        team.fielders[s].posC = "A";
        team.fielders[s].pos1B = "A";
        team.fielders[s].arm = "S";
    }
    // Slots 1..3 rise nowhere, 5 and 6 are too strong, so the first qualifying slots are 4, 7, 8.
    game.random = Numbers({0.0, 0.0, 0.0});
    // A draw of 0 takes the first who qualifies. Slot 4 holds "D" after the first point and could
    // rise by its letter, yet the second goes to slot 7: a player gets one point at most per
    // training.
    TrainComputerFielders(game);
    EXPECT_EQ(team.fielders[1].power, "A");
    EXPECT_EQ(team.fielders[2].power, "S");
    EXPECT_EQ(team.fielders[3].power, "-");
    EXPECT_EQ(team.fielders[5].power, "E");
    EXPECT_EQ(team.fielders[4].power, "D");
    EXPECT_EQ(team.fielders[7].power, "D");
    EXPECT_EQ(team.fielders[8].power, "D");
    // Slot 9 qualifies as well but comes fourth, and a team has only three fielder points.
    EXPECT_EQ(team.fielders[9].power, "E");
}

TEST_F(CampTest, ComputerTrainingTurnsATextThatIsNoLetterIntoE) {
    // Every power of team 1 and every technique of team 2 is "-" but a few texts that are no
    // rating letter (value 0): the weakest items, and only those players can take the points.
    TeamRecord& fielders = game.teams[1];
    TeamRecord& pitchers = game.teams[2];
    for (FielderRecord& f : fielders.fielders) {
        f.power = "-";
    }
    for (PitcherRecord& p : pitchers.pitchers) {
        p.technique = "-";
    }
    fielders.fielders[4].power = "X";
    fielders.fielders[9].power = "e";
    fielders.fielders[16].power = "Ｅ";
    pitchers.pitchers[3].technique = "B ";
    pitchers.pitchers[11].technique = "";
    TrainComputerFielders(game);
    TrainComputerPitchers(game);
    // Three such fielders and two such pitchers match the points a team hands out, so each of them
    // must be chosen whatever the draws are.
    for (int slot : {4, 9, 16}) {
        EXPECT_EQ(fielders.fielders[slot].power, "E") << slot;
    }
    // "-" is worth 0 just like "X", yet it stays: it is a rating letter that means no rise, so the
    // value alone cannot decide who qualifies.
    EXPECT_EQ(fielders.fielders[1].power, "-");
    EXPECT_EQ(pitchers.pitchers[3].technique, "E");
    EXPECT_EQ(pitchers.pitchers[11].technique, "E");
    EXPECT_EQ(pitchers.pitchers[1].technique, "-");
}

TEST_F(CampTest, ComputerTrainingNeverGoesFromAOrToSAndEndsWhenNobodyQualifies) {
    // Team 2's weakest item is technique. Pitchers 1..6 hold "A" there (and in stamina, so two
    // S/A: not strong); pitchers 7..12 are "S" everywhere else and too strong. Only pitcher 6,
    // lowered to "B", can rise, and only to "A".
    TeamRecord& team = game.teams[2];
    for (int s = 1; s <= kPitcherCount; ++s) {
        PitcherRecord& p = team.pitchers[s];
        const bool strong = s > 6;
        for (std::string* rating : {&p.sharpness, &p.control, &p.stability, &p.quality}) {
            *rating = strong ? "S" : "E";
        }
        p.stamina = strong ? "S" : "A";
        p.technique = strong ? "E" : "A";
    }
    team.pitchers[6].technique = "B";
    // Technique totals 5 x 5 + 4 + 6 x 1 = 35, while sharpness, control, stability and quality
    // reach 42 and stamina 66. Were another item the weakest, the checks below would prove
    // nothing, hence the ASSERT.
    ASSERT_EQ(PitcherTrainingItem(game.teams, 2), RecordColumnOf(&PitcherRecord::technique));
    const League before = game.teams;
    // The team has two points but only one pitcher who can rise, so the training must stop with a
    // point left over instead of drawing on.
    TrainComputerPitchers(game);
    EXPECT_EQ(team.pitchers[6].technique, "A");
    const Growth growth = PitcherGrowth(before, game.teams, 2);
    EXPECT_EQ(growth.slots, std::set<int>{6});
}

TEST_F(CampTest, ComputerTeamsTrainTheirRookiesAndTradedPlayersToo) {
    // Everyone is marked, so the points cannot go to an unmarked player. The same rookie mark
    // locks a whole row in the user's camp.
    for (FielderRecord& fielder : game.teams[6].fielders) {
        fielder.isRookie = true;
        fielder.isTraded = true;
    }
    for (PitcherRecord& pitcher : game.teams[6].pitchers) {
        pitcher.isRookie = true;
    }
    const League before = game.teams;
    TrainComputerFielders(game);
    TrainComputerPitchers(game);
    EXPECT_EQ(FielderGrowth(before, game.teams, 6).slots.size(), 3u);
    EXPECT_EQ(PitcherGrowth(before, game.teams, 6).slots.size(), 2u);
}

TEST_F(CampTest, ComputerDrawsAreUniformOverTheQualifyingPlayers) {
    // Team 1 only: slots 1..8 qualify for power, the others hold "A".
    std::vector<int> hits(kFielderCount + 1, 0);
    // Seeded once, before the loop: a new seed in each run would repeat the same three draws 240
    // times.
    game.random = SeededRandom(99);
    for (int run = 0; run < 240; ++run) {
        game.teams = PlainLeague();
        for (int s = 1; s <= kFielderCount; ++s) {
            // Eight "E" and eight "A" total 8 + 40 = 48, level with the items left at "C", and
            // power is trained only because a tie goes to the later item. Higher letters in slots
            // 9 to 16 would move the training elsewhere.
            game.teams[1].fielders[s].power = s <= 8 ? "E" : "A";
        }
        TrainComputerFielders(game);
        for (int s = 1; s <= kFielderCount; ++s) {
            // A rise from "E" shows as "D", a letter that no fielder's power holds at the start of
            // a run.
            hits[static_cast<std::size_t>(s)] += game.teams[1].fielders[s].power == "D" ? 1 : 0;
        }
    }
    // Each of 8 players gets 3/8 of the runs: 90 expected, give or take 8.
    for (int s = 1; s <= 8; ++s) {
        // The margin of 30 is nearly four times the usual spread, so an even draw passes, while
        // one that favours the first slots does not.
        EXPECT_NEAR(hits[static_cast<std::size_t>(s)], 90, 30) << s;
    }
    for (int s = 9; s <= kFielderCount; ++s) {
        EXPECT_EQ(hits[static_cast<std::size_t>(s)], 0);
    }
}

}  // namespace
