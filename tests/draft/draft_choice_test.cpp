#include "draft/draft_choice.h"

#include <gtest/gtest.h>

#include "data/ratings.h"
#include "scripted_screen.h"
#include "uniform_league.h"

namespace {

// A league of uniform teams and a class of twelve rookies rated "-" everywhere, to be shaped by
// each test.
struct ChoiceTable {
    ChoiceTable() : game(screen, SeededRandom(1), "") {
        game.teams = UniformLeague("C", "C");
        for (int k = 1; k <= kRookieClassSize; ++k) {
            for (int column = 5; column <= 17; ++column) {
                FielderColumn(game.rookieFielders[k].player, column) = "-";
            }
            for (int column = 5; column <= 10; ++column) {
                PitcherColumn(game.rookiePitchers[k].player, column) = "-";
            }
        }
    }
    // Sets the team's total on a fielder item: its first fielders get S (6 points each), one the
    // rest, the others "-".
    void SetFielderTotal(int team, int itemCode, int total) {
        RateTeamItem(game.teams, team, itemCode, "-");
        for (int slot = 1; total > 0; ++slot) {
            const int value = total >= 6 ? 6 : total;
            FielderColumn(game.teams[team].fielders[slot], itemCode) = RatingLetter(value);
            total -= value;
        }
    }
    ScriptedScreen screen;
    Game game;
};

TEST(DraftTurnTest, TurnsAlternateBetweenTheTwoHalvesFromTeam12) {
    const int teams[] = {12, 6, 11, 5, 10, 4, 9, 3, 8, 2, 7, 1};
    for (int turn = 1; turn <= 12; ++turn) {
        EXPECT_EQ(TeamOfDraftTurn(turn), teams[turn - 1]) << turn;
        EXPECT_EQ(DraftTurnOfTeam(teams[turn - 1]), turn);
    }
    EXPECT_EQ(TeamOfDraftTurn(0), 0);
    EXPECT_EQ(TeamOfDraftTurn(13), 0);
    EXPECT_EQ(DraftTurnOfTeam(0), 0);
    EXPECT_EQ(DraftTurnOfTeam(13), 0);
}

// Totals arm 50, run 30, eye 30, skill 60, power 40 rank skill, arm, power, run, eye: of two
// equal lowest totals the one listed last is the weakest.
TEST(WeakestItemTest, TiesGoToTheItemListedEarlierSoTheWeakestIsListedLast) {
    ChoiceTable table;
    table.SetFielderTotal(1, item::arm, 50);
    table.SetFielderTotal(1, item::run, 30);
    table.SetFielderTotal(1, item::eye, 30);
    table.SetFielderTotal(1, item::skill, 60);
    table.SetFielderTotal(1, item::power, 40);
    const int ranking[] = {item::skill, item::arm, item::power, item::run, item::eye};
    for (int place = 1; place <= 5; ++place) {
        EXPECT_EQ(WeakestFielderItem(table.game, 1, place), ranking[place - 1]) << place;
    }
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 0), 0);
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 6), 0);
}

// Fielder totals over 16 players and pitcher totals over 12 are compared as they stand.
TEST(WeakestItemTest, FullSetComparesFielderAndPitcherTotalsUnscaled) {
    ChoiceTable table;
    table.SetFielderTotal(1, item::run, 37);  // a fielder average far below the pitchers'
    EXPECT_EQ(WeakestItem(table.game, 1, 10), item::technique);  // all pitcher items are 36
    table.SetFielderTotal(1, item::run, 35);
    EXPECT_EQ(WeakestItem(table.game, 1, 10), item::run);
    EXPECT_EQ(WeakestPitcherItem(table.game, 1, 5), item::technique);
}

// An item nobody on the team is rated in (total 0) still takes a place, after the others, in
// listed order, so the weakest item is always found.
TEST(WeakestItemTest, ItemsTotallingZeroTakeTheLastPlacesInListedOrder) {
    ChoiceTable table;
    RateTeamItem(table.game.teams, 1, item::run, "-");
    RateTeamItem(table.game.teams, 1, item::eye, "-");
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 4), item::run);
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 5), item::eye);
    RateTeamItem(table.game.teams, 1, item::arm, "-");
    RateTeamItem(table.game.teams, 1, item::skill, "-");
    RateTeamItem(table.game.teams, 1, item::power, "-");
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 1), item::arm);
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 5), item::power);
}

TEST(RankedRookieTest, BestLetterFirstLowerIndexFirstOnEqualLetters) {
    ChoiceTable table;
    table.game.rookieFielders[7].player.arm = "A";
    table.game.rookieFielders[3].player.arm = "A";
    table.game.rookieFielders[5].player.arm = "S";
    table.game.rookieFielders[1].player.arm = "E";
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 1), 5);
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 2), 3);
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 3), 7);
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 4), 1);
    // Rookies rated "-" take the remaining places in index order.
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 5), 2);
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 12), 12);
    EXPECT_EQ(RankedRookieFielder(table.game, item::arm, 13), 0);

    table.game.rookiePitchers[4].player.control = "B";
    EXPECT_EQ(RankedRookiePitcher(table.game, item::control, 1), 104);
    EXPECT_EQ(RankedRookiePitcher(table.game, item::control, 2), 101);
}

TEST(ChooseComputerRookieTest, RoundOneNominatesTheBestOnTheNeedEvenIfTaken) {
    ChoiceTable table;
    table.SetFielderTotal(2, item::eye, 20);
    table.game.rookieFielders[9].player.eye = "B";
    table.game.rookieFielders[4].player.eye = "C";
    table.game.rookieFielders[9].joiningTeam = 5;
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 1, DraftPass::Nomination), 9);
    // In the substitute pass the same need looks for the best rookie still free.
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 1, DraftPass::Substitute), 4);
    // Two teams with the same need name the same rookie.
    table.SetFielderTotal(3, item::eye, 20);
    EXPECT_EQ(ChooseComputerRookie(table.game, 3, 1, DraftPass::Nomination), 9);
}

TEST(ChooseComputerRookieTest, RoundTwoWantsTheOtherKind) {
    ChoiceTable table;
    table.SetFielderTotal(2, item::power, 10);  // the weakest overall is a fielder item
    table.game.teams[2].draftPick[1] = 103;     // but a pitcher came in round 1
    table.game.rookieFielders[6].player.power = "A";
    table.game.rookiePitchers[2].player.technique = "A";
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Nomination), 6);
    table.game.teams[2].draftPick[1] = 6;
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Nomination), 102);
}

// When no rookie is rated on the need, the free ones are still reached in index order; only a
// class with none of the kind left makes the team name nobody.
TEST(ChooseComputerRookieTest, NamesNobodyOnlyWhenNoRookieOfTheKindIsFree) {
    ChoiceTable table;
    table.game.teams[2].draftPick[1] = 4;  // wants a pitcher, need technique, all rated "-"
    for (int k = 1; k <= kRookieClassSize; ++k) {
        table.game.rookiePitchers[k].joiningTeam = k <= 10 ? 1 : 0;
    }
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Substitute), 111);
    table.game.rookiePitchers[11].joiningTeam = 1;
    table.game.rookiePitchers[12].joiningTeam = 1;
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Substitute), 0);
}

}  // namespace
