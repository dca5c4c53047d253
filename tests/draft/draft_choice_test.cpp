#include "draft/draft_choice.h"

#include <gtest/gtest.h>

#include "data/ratings.h"
#include "player_refs.h"
#include "scripted_screen.h"
#include "test_league.h"

namespace {

using F = FielderRecord;
using P = PitcherRecord;

// A league of uniform teams and a class of twelve rookies rated "-" everywhere, to be shaped by
// each test.
struct ChoiceTable {
    ChoiceTable() : game(screen, SeededRandom(1), "") {
        game.teams = UniformLeague("C", "C");
        for (int k = 1; k <= kRookieClassSize; ++k) {
            for (int column = 5; column <= 17; ++column) {
                FielderColumn(game.draft.rookieFielders[k].player, column) = "-";
            }
            for (int column = 5; column <= 10; ++column) {
                PitcherColumn(game.draft.rookiePitchers[k].player, column) = "-";
            }
        }
    }
    // Sets the team's total on a fielder item: its first fielders get S (6 points each), one the
    // rest, the others "-".
    void SetFielderTotal(int team, Ability ability, int total) {
        RateTeamItem(game.teams, team, ability, "-");
        for (int slot = 1; total > 0; ++slot) {
            const int value = total >= 6 ? 6 : total;
            FielderColumn(game.teams[team].fielders[slot], ability.column) = RatingLetter(value);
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
    table.SetFielderTotal(1, AbilityOf(&F::arm), 50);
    table.SetFielderTotal(1, AbilityOf(&F::run), 30);
    table.SetFielderTotal(1, AbilityOf(&F::eye), 30);
    table.SetFielderTotal(1, AbilityOf(&F::skill), 60);
    table.SetFielderTotal(1, AbilityOf(&F::power), 40);
    const Ability ranking[] = {AbilityOf(&F::skill), AbilityOf(&F::arm), AbilityOf(&F::power),
                               AbilityOf(&F::run), AbilityOf(&F::eye)};
    for (int place = 1; place <= 5; ++place) {
        EXPECT_EQ(WeakestFielderItem(table.game, 1, place), ranking[place - 1]) << place;
    }
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 0), Ability{});
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 6), Ability{});
}

// Fielder totals over 16 players and pitcher totals over 12 are compared as they stand.
TEST(WeakestItemTest, FullSetComparesFielderAndPitcherTotalsUnscaled) {
    ChoiceTable table;
    table.SetFielderTotal(1, AbilityOf(&F::run), 37);  // a fielder average far below the pitchers'
    EXPECT_EQ(WeakestItem(table.game, 1, 10),
              AbilityOf(&P::technique));  // all pitcher items are 36
    table.SetFielderTotal(1, AbilityOf(&F::run), 35);
    EXPECT_EQ(WeakestItem(table.game, 1, 10), AbilityOf(&F::run));
    EXPECT_EQ(WeakestPitcherItem(table.game, 1, 5), AbilityOf(&P::technique));
}

// An item nobody on the team is rated in (total 0) still takes a place, after the others, in
// listed order, so the weakest item is always found.
TEST(WeakestItemTest, ItemsTotallingZeroTakeTheLastPlacesInListedOrder) {
    ChoiceTable table;
    RateTeamItem(table.game.teams, 1, AbilityOf(&F::run), "-");
    RateTeamItem(table.game.teams, 1, AbilityOf(&F::eye), "-");
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 4), AbilityOf(&F::run));
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 5), AbilityOf(&F::eye));
    RateTeamItem(table.game.teams, 1, AbilityOf(&F::arm), "-");
    RateTeamItem(table.game.teams, 1, AbilityOf(&F::skill), "-");
    RateTeamItem(table.game.teams, 1, AbilityOf(&F::power), "-");
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 1), AbilityOf(&F::arm));
    EXPECT_EQ(WeakestFielderItem(table.game, 1, 5), AbilityOf(&F::power));
}

TEST(RankedRookieTest, BestLetterFirstLowerIndexFirstOnEqualLetters) {
    ChoiceTable table;
    table.game.draft.rookieFielders[7].player.arm = "A";
    table.game.draft.rookieFielders[3].player.arm = "A";
    table.game.draft.rookieFielders[5].player.arm = "S";
    table.game.draft.rookieFielders[1].player.arm = "E";
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 1), PlayerRef::Fielder(5));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 2), PlayerRef::Fielder(3));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 3), PlayerRef::Fielder(7));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 4), PlayerRef::Fielder(1));
    // Rookies rated "-" take the remaining places in index order.
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 5), PlayerRef::Fielder(2));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 12), PlayerRef::Fielder(12));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&F::arm), 13), PlayerRef{});

    table.game.draft.rookiePitchers[4].player.control = "B";
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&P::control), 1), PlayerRef::Pitcher(4));
    EXPECT_EQ(RankedRookie(table.game, AbilityOf(&P::control), 2), PlayerRef::Pitcher(1));
}

TEST(ChooseComputerRookieTest, RoundOneNominatesTheBestOnTheNeedEvenIfTaken) {
    ChoiceTable table;
    table.SetFielderTotal(2, AbilityOf(&F::eye), 20);
    table.game.draft.rookieFielders[9].player.eye = "B";
    table.game.draft.rookieFielders[4].player.eye = "C";
    table.game.draft.rookieFielders[9].joiningTeam = 5;
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 1, DraftPass::Nomination), PlayerRef::Fielder(9));
    // In the substitute pass the same need looks for the best rookie still free.
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 1, DraftPass::Substitute), PlayerRef::Fielder(4));
    // Two teams with the same need name the same rookie.
    table.SetFielderTotal(3, AbilityOf(&F::eye), 20);
    EXPECT_EQ(ChooseComputerRookie(table.game, 3, 1, DraftPass::Nomination), PlayerRef::Fielder(9));
}

TEST(ChooseComputerRookieTest, RoundTwoWantsTheOtherKind) {
    ChoiceTable table;
    table.SetFielderTotal(2, AbilityOf(&F::power), 10);  // the weakest overall is a fielder item
    table.game.teams[2].draftPick[1] = PlayerRef::Pitcher(3);  // but a pitcher came in round 1
    table.game.draft.rookieFielders[6].player.power = "A";
    table.game.draft.rookiePitchers[2].player.technique = "A";
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Nomination), PlayerRef::Fielder(6));
    table.game.teams[2].draftPick[1] = PlayerRef::Fielder(6);
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Nomination), PlayerRef::Pitcher(2));
}

// When no rookie is rated on the need, the free ones are still reached in index order; only a
// class with none of the kind left makes the team name nobody.
TEST(ChooseComputerRookieTest, NamesNobodyOnlyWhenNoRookieOfTheKindIsFree) {
    ChoiceTable table;
    table.game.teams[2].draftPick[1] =
        PlayerRef::Fielder(4);  // wants a pitcher, need technique, all rated "-"
    for (int k = 1; k <= kRookieClassSize; ++k) {
        table.game.draft.rookiePitchers[k].joiningTeam = k <= 10 ? 1 : 0;
    }
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Substitute),
              PlayerRef::Pitcher(11));
    table.game.draft.rookiePitchers[11].joiningTeam = 1;
    table.game.draft.rookiePitchers[12].joiningTeam = 1;
    EXPECT_EQ(ChooseComputerRookie(table.game, 2, 2, DraftPass::Substitute), PlayerRef{});
}

}  // namespace
