/*
 * Checks how each team picks the fielder and the pitcher who make room for its rookies, and how
 * the retirement phase then announces, lists and replaces them. The base fixture builds a league,
 * places the rookies and feeds scripted draws to ChooseRetiringPlayers, so its tests can read
 * leavingSlot after the choice alone. The derived fixture marks one weakest fielder and pitcher
 * per team and runs the StartRetirement step to its end in SetUp. Its tests only inspect what that
 * run left in the screen log, the table view and the rosters.
 */
#include "retirement/retirement.h"
#include "table/list_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scripted_random.h"
#include "scripted_screen.h"
#include "steps.h"
#include "test_league.h"

namespace {

// Rookie i joins team 13 - i, so the rookies' index order is not the team order. Rookie fielders
// are outfielders rated "B", rookie pitchers 145 km/h rated "B".
void PlaceRookies(Game& game) {
    for (int i = 1; i <= kRookieClassSize; ++i) {
        const int team = kTeamCount + 1 - i;
        FielderRecord& f = game.draft.rookieFielders[i].player;
        // Starting from a complete league player fills the fields not set below; the ratings that
        // matter are then overwritten.
        f = game.teams[1].fielders[1];
        // An empty mark lets the phase test tell a mark kept from the team's slot from one brought
        // in by the rookie.
        f.slotMark = "";
        f.name = "RF" + std::to_string(i);
        f.arm = f.run = f.eye = f.jitsu = f.su = f.skill = f.power = f.posOF = "B";
        game.draft.rookieFielders[i].joiningTeam = team;
        PitcherRecord& p = game.draft.rookiePitchers[i].player;
        p = game.teams[1].pitchers[1];
        p.name = "RP" + std::to_string(i);
        p.speed = "145";
        p.sharpness = p.control = p.stability = p.quality = p.technique = p.stamina = "B";
        game.draft.rookiePitchers[i].joiningTeam = team;
        // The picks hold the rookie's index i, not the team number: team 12 gets fielder 1 and
        // pitcher 1.
        game.teams[team].draftPick[1] = PlayerRef::Fielder(i);
        game.teams[team].draftPick[2] = PlayerRef::Pitcher(i);
    }
}

// The draws of ChooseRetiringPlayers: the first rookie fielder's draw and the first rookie
// pitcher's draws as given; every other rookie draws 1, so his team loses its weakest.
std::vector<int> RetirementDraws(int firstFielder, std::vector<int> firstPitcher = {1}) {
    // One draw per fielder comes first, then the first pitcher's draws, then one for each
    // remaining pitcher. With N rookies of each kind and firstPitcher {81, 51}, that makes N + 2 +
    // (N - 1) = 2N + 1 draws.
    std::vector<int> draws(kRookieClassSize, 1);
    draws.front() = firstFielder;
    draws.insert(draws.end(), firstPitcher.begin(), firstPitcher.end());
    draws.insert(draws.end(), kRookieClassSize - 1, 1);
    return draws;
}

// Must agree with PlaceRookies: rookie 1 joins team 13 - 1 = 12. The tests vary only this team's
// draws, which come first among the fielders and first among the pitchers.
constexpr int kFirstRookieTeam = 12;

class RetirementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The league has to exist before PlaceRookies, which copies players of team 1 and writes
        // the draft picks into the teams.
        game.teams = SmallLeague();
        game.userTeam = 3;
        PlaceRookies(game);
    }

    // Runs ChooseRetiringPlayers on exactly these draws of 1..100.
    void ChooseWith(const std::vector<int>& draws) {
        // A new script for each call lets a test run several cases in a loop without draws left
        // over from the case before.
        ScriptedRandom random;
        for (int d : draws) {
            random.PushDraw(d, 100);
        }
        game.random = random.Source();
        ChooseRetiringPlayers(game);
        // The count also pins how many draws a choice takes: a pitcher's second draw may happen
        // only when his first one is above 80.
        EXPECT_EQ(random.DrawCount(), static_cast<int>(draws.size()));
    }

    TeamRecord& FirstRookieTeam() { return game.teams[kFirstRookieTeam]; }
    FielderRecord& FirstRookieFielder() { return game.draft.rookieFielders[1].player; }

    // Declared before game because game's initializer uses it, and members are constructed in
    // declaration order.
    ScriptedScreen screen;
    Game game{screen, SeededRandom(1), ""};
};

// One draw when the first already settles on the weakest pitcher, two when the second must pick
// between the strongest and the strongest but one.
struct DrawCase {
    std::vector<int> pitcherDraws;
    int expectedSlot;
};

TEST_F(RetirementTest, FielderLeavesAsWeakestOrStrongestWithTiesToTheHigherSlot) {
    // Slots 3 and 9 tie for weakest, slots 2 and 5 for strongest. Draws 80 and 81 sit on either
    // side of the boundary, so the expected slot jumps from 9 to 5 between them.
    FirstRookieTeam().fielders[3].arm = "E";
    FirstRookieTeam().fielders[9].arm = "E";
    FirstRookieTeam().fielders[2].arm = "S";
    FirstRookieTeam().fielders[5].arm = "S";
    const std::vector<std::pair<int, int>> cases = {{1, 9}, {80, 9}, {81, 5}, {100, 5}};
    for (const auto& [draw, expected] : cases) {
        ChooseWith(RetirementDraws(draw));
        EXPECT_EQ(FirstRookieTeam().leavingSlot[kLeavingFielder], expected) << "draw " << draw;
    }
}

TEST_F(RetirementTest, PitcherLeavesAsWeakestStrongestOrSecondStrongest) {
    // Two share the lowest and two the highest strength.
    FirstRookieTeam().pitchers[4].sharpness = "E";
    FirstRookieTeam().pitchers[10].sharpness = "E";
    FirstRookieTeam().pitchers[2].sharpness = "S";
    FirstRookieTeam().pitchers[7].sharpness = "S";
    // The first draw splits at 80/81 as for fielders. Above 80 a second draw splits at 50/51: up
    // to 50 the strongest leaves, from 51 the second strongest.
    const std::vector<DrawCase> cases = {
        {{1}, 10},
        {{80}, 10},
        {{81, 1}, 7},
        {{81, 50}, 7},
        // The higher slot counts as the strongest, so the lower one is the strongest but one.
        {{81, 51}, 2},
        {{100, 100}, 2},
    };
    for (const DrawCase& c : cases) {
        ChooseWith(RetirementDraws(1, c.pitcherDraws));
        EXPECT_EQ(FirstRookieTeam().leavingSlot[kLeavingPitcher], c.expectedSlot)
            << "draws " << c.pitcherDraws.front() << " " << c.pitcherDraws.back();
    }
}

TEST_F(RetirementTest, SecondStrongestPitcherCountsSpeedPoints) {
    FirstRookieTeam().pitchers[7].speed = "148";  // 7 points: the unique strongest
    // Slots 2 and 11 tie behind slot 7. If speed were ignored, they would be the top two, and the
    // cases would give 11 and 2 instead of 7 and 11.
    FirstRookieTeam().pitchers[2].sharpness = "S";
    FirstRookieTeam().pitchers[11].sharpness = "S";
    const std::vector<DrawCase> cases = {{{81, 50}, 7}, {{81, 51}, 11}};
    for (const DrawCase& c : cases) {
        ChooseWith(RetirementDraws(1, c.pitcherDraws));
        EXPECT_EQ(FirstRookieTeam().leavingSlot[kLeavingPitcher], c.expectedSlot);
    }
}

TEST_F(RetirementTest, FielderCandidatesShareAPositionWithTheRookie) {
    // The rookie becomes a pure catcher, so only slots 6 and 13 can match him. Their grades differ
    // from his B, which shows that playing the position is enough.
    FirstRookieFielder().posOF = "-";
    FirstRookieFielder().posC = "B";
    TeamRecord& team = FirstRookieTeam();
    team.fielders[6].posC = "C";
    team.fielders[13].posC = "D";
    team.fielders[6].arm = "D";
    // The weakest and the strongest of the team are pure outfielders.
    team.fielders[1].arm = "E";
    team.fielders[2].arm = "S";
    const std::vector<std::pair<int, int>> cases = {{1, 6}, {100, 13}};
    for (const auto& [draw, expected] : cases) {
        ChooseWith(RetirementDraws(draw));
        EXPECT_EQ(team.leavingSlot[kLeavingFielder], expected) << "draw " << draw;
    }
}

TEST_F(RetirementTest, AnOutfielderRookieReplacesOnlyAFielderWhoPlaysTheOutfield) {
    // The rookie plays only the outfield; the team's weakest and strongest play only shortstop.
    TeamRecord& team = FirstRookieTeam();
    // Moving these two out of the outfield removes them as candidates, although their arms below
    // make them the extremes of the whole team.
    for (int slot : {3, 8}) {
        team.fielders[slot].posOF = "-";
        team.fielders[slot].posSS = "B";
    }
    team.fielders[3].arm = "E";
    team.fielders[8].arm = "S";
    // Slots 5 and 14 are the weakest and strongest among those who still play the outfield, so
    // they are the expected leavers.
    team.fielders[5].arm = "D";
    team.fielders[14].arm = "A";
    const std::vector<std::pair<int, int>> cases = {{1, 5}, {100, 14}};
    for (const auto& [draw, expected] : cases) {
        ChooseWith(RetirementDraws(draw));
        EXPECT_EQ(team.leavingSlot[1], expected) << "draw " << draw;
    }
}

TEST_F(RetirementTest, RookieWithNoSharedPositionChoosesAmongAllSixteen) {
    TeamRecord& team = FirstRookieTeam();
    // Neither slot shares a position with the rookies tried below, so they can be chosen only if
    // an empty match widens the choice to the whole team.
    team.fielders[1].arm = "E";
    team.fielders[2].arm = "S";
    // A catcher on a team without catchers, and a rookie with no position at all.
    const std::vector<std::string> rookieCatcher = {"B", "-"};
    for (const std::string& posC : rookieCatcher) {
        FirstRookieFielder().posOF = "-";
        FirstRookieFielder().posC = posC;
        const std::vector<std::pair<int, int>> cases = {{1, 1}, {100, 2}};
        for (const auto& [draw, expected] : cases) {
            ChooseWith(RetirementDraws(draw));
            EXPECT_EQ(team.leavingSlot[kLeavingFielder], expected)
                << "posC " << posC << " draw " << draw;
        }
    }
}

TEST_F(RetirementTest, RookiesDrawInIndexOrderFieldersFirst) {
    std::vector<int> draws;
    for (int i = 1; i <= kRookieClassSize; ++i) {
        // Odd rookies lose their team its weakest fielder, even ones its strongest, so a draw
        // given to the wrong rookie changes the slot.
        draws.push_back(i % 2 == 1 ? 1 : 100);
    }
    for (int i = 1; i <= kRookieClassSize; ++i) {
        if (i % 2 == 1) {
            draws.push_back(1);
        } else {
            // 100 selects the strong end and the following 1 the strongest himself; an odd
            // rookie's single 1 needs no second draw.
            draws.insert(draws.end(), {100, 1});
        }
    }
    for (TeamRecord& team : game.teams) {
        team.fielders[3].arm = "E";
        team.fielders[5].arm = "S";
        team.pitchers[4].control = "E";
        team.pitchers[8].control = "S";
    }
    ChooseWith(draws);
    for (int i = 1; i <= kRookieClassSize; ++i) {
        // Rookie i and team 13 - i differ in parity. Drawing in team order would therefore swap
        // the expected slots: rookie 12 on team 1 would get the first draw, 1, instead of 100.
        const TeamRecord& team = game.teams[kTeamCount + 1 - i];
        EXPECT_EQ(team.leavingSlot[kLeavingFielder], i % 2 == 1 ? 3 : 5) << "rookie " << i;
        EXPECT_EQ(team.leavingSlot[kLeavingPitcher], i % 2 == 1 ? 4 : 8) << "rookie " << i;
    }
}

// Team t's weakest fielder is in slot t and its weakest pitcher in slot 13 - t; every draw is 1.
class RetirementPhaseTest : public RetirementTest {
  protected:
    void SetUp() override {
        // The base SetUp replaces the whole league, so it must run before the weakest players are
        // marked.
        RetirementTest::SetUp();
        for (int t = 1; t <= kTeamCount; ++t) {
            game.teams[t].fielders[t].arm = "E";
            game.teams[t].pitchers[kTeamCount + 1 - t].stamina = "E";
        }
        game.random = random.Source();  // every draw gives 1: each team loses its weakest
        RunSteps(game, {StartRetirement});
    }

    // A member rather than a local, because a test reads its draw count after SetUp has returned.
    ScriptedRandom random;
};

TEST_F(RetirementPhaseTest, AnnouncesTheUserTeamsLeaversThenListsEveryTeam) {
    // Stops the test here if a message is missing, since both are indexed below.
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.log.front(), "state 選手の退団");
    // With every draw at 1 no pitcher needs a second one, which leaves one draw per rookie.
    EXPECT_EQ(random.DrawCount(), 2 * kRookieClassSize);
    // The user's team is 3, so its leavers are fielder slot 3 and pitcher slot 13 - 3 = 10.
    EXPECT_EQ(screen.messages[0].text, "新人選手入団に伴い、F3-3選手とP3-10選手が引退しました。");
    EXPECT_EQ(screen.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(screen.messages[0].title, "Team 3の退団選手");
    EXPECT_EQ(screen.messages[1].text, "各球団の退団選手の一覧を表示します。");
    EXPECT_EQ(screen.messages[1].title, "選手の退団");

    // The list is open while the second message is, and closed as the phase ends.
    const auto at = [this](const std::string& line) {
        // A line that is not in the log yields the log's size, and each way of missing one of the
        // three lines then fails a comparison below.
        return std::find(screen.log.begin(), screen.log.end(), line) - screen.log.begin();
    };
    const auto opened = at("open table 1 退団選手一覧");
    const auto listMessage = at("message 0 [選手の退団] 各球団の退団選手の一覧を表示します。 -> 1");
    const auto closed = at("close table 1 退団選手一覧");
    EXPECT_LT(opened, listMessage);
    EXPECT_LT(listMessage, closed);
    EXPECT_EQ(closed + 1, static_cast<long>(screen.log.size()));
    EXPECT_TRUE(StepsDone(game));
    EXPECT_TRUE(screen.openTables.empty());
    EXPECT_EQ(game.retirement.retiredView.window, 0);
}

TEST_F(RetirementPhaseTest, RetiredListShowsTheLeaversInTeamOrder) {
    // The closed view has window 0 but keeps its contents, which is what this test reads.
    const TableView& view = game.retirement.retiredView;
    EXPECT_EQ(view.kind, TableKind::InfoList);
    EXPECT_EQ(view.index, 0);
    EXPECT_EQ(view.rowCount, 12);
    EXPECT_EQ(view.columnCount, 3);
    EXPECT_EQ(view.caption, "退団選手一覧");
    EXPECT_EQ(view.rowTitleWidth, 0);
    EXPECT_EQ(view.titleRowHeight, 20);
    const std::vector<std::pair<std::string, int>> columns = {
        {"チーム", 250}, {"野手", kNameColumnWidth}, {"投手", kNameColumnWidth}};
    for (int c = 1; c <= 3; ++c) {
        // View columns count from 1 and the vector from 0, so column 1 is compared with
        // columns[0].
        EXPECT_EQ(view.columnTitle[c], columns[static_cast<std::size_t>(c) - 1].first);
        EXPECT_EQ(view.columnWidth[c], columns[static_cast<std::size_t>(c) - 1].second);
        EXPECT_EQ(view.columnTitleFontSize[c], 15);
    }
    for (int t = 1; t <= kTeamCount; ++t) {
        const std::string number = std::to_string(t);
        EXPECT_EQ(view.rowHeight[t], 20);
        EXPECT_EQ(view.Cell(t, 1).text, "Team " + number);
        // The names are those of the players who left, although the rookies already hold their
        // slots by now.
        EXPECT_EQ(view.Cell(t, 2).text, "F" + number + "-" + number);
        EXPECT_EQ(view.Cell(t, 3).text, "P" + number + "-" + std::to_string(kTeamCount + 1 - t));
    }
}

TEST_F(RetirementPhaseTest, RookiesTakeTheLeavingSlotsAndFielderSlotsKeepTheirMarks) {
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = game.teams[t];
        // 13 - t serves twice here: it is the index of the rookies joining team t and also the
        // slot of its weakest pitcher. For team 3 both are 10.
        const int rookie = kTeamCount + 1 - t;
        EXPECT_EQ(team.leavingSlot[kLeavingFielder], t);
        EXPECT_EQ(team.leavingSlot[kLeavingPitcher], rookie);

        FielderRecord expectedFielder = game.draft.rookieFielders[rookie].player;
        // The fielder's record is the rookie's except for the mark, which stays with the slot:
        // team 3's slot 3 still has "m3". The pitcher below is expected to match his rookie record
        // apart from the rookie flag.
        expectedFielder.slotMark = "m" + std::to_string(t);
        expectedFielder.isRookie = true;
        EXPECT_EQ(team.fielders[t], expectedFielder) << "team " << t;
        PitcherRecord expectedPitcher = game.draft.rookiePitchers[rookie].player;
        expectedPitcher.isRookie = true;
        EXPECT_EQ(team.pitchers[rookie], expectedPitcher) << "team " << t;

        // Exactly one rookie of each kind per team rules out a second copy placed in another slot.
        const auto rookieFielders = std::count_if(team.fielders.begin(), team.fielders.end(),
                                                  [](const auto& f) { return f.isRookie; });
        const auto rookiePitchers = std::count_if(team.pitchers.begin(), team.pitchers.end(),
                                                  [](const auto& p) { return p.isRookie; });
        EXPECT_EQ(rookieFielders, 1);
        EXPECT_EQ(rookiePitchers, 1);
    }
}

}  // namespace
