/*
 * Checks that showing a team's roster fills its view with the right texts, caption, sizes and
 * colours. Each test prepares records in a small league, shows one roster and compares the view
 * cell by cell with the records. The fielder test also starts from a view that has been used
 * before, to tell what a new showing resets from what it keeps.
 */
#include "game/roster_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_cells.h"
#include "scripted_screen.h"
#include "test_league.h"

namespace {

class RosterViewsTest : public ::testing::Test {
  protected:
    void SetUp() override { game.teams = SmallLeague(); }

    ScriptedScreen screen;
    Game game{screen, SeededRandom(1), ""};
};

// Rows are passed in while columns come from the view, so a caller checks columnCount separately.
// The unlocked and unselected cells matter most for a view shown a second time.
void ExpectCommonLayout(const TableView& view, int rows) {
    EXPECT_EQ(view.rowTitleWidth, 0);
    EXPECT_EQ(view.titleRowHeight, 20);
    for (int row = 1; row <= rows; ++row) {
        EXPECT_EQ(view.rowHeight[row], 20);
    }
    for (int column = 1; column <= view.columnCount; ++column) {
        EXPECT_EQ(view.columnTitleFontSize[column], 15);
        for (int row = 1; row <= rows; ++row) {
            const TableCell& cell = view.Cell(row, column);
            EXPECT_EQ(cell.fontSize, 15);
            EXPECT_EQ(cell.textColor, kColorBlack);
            EXPECT_FALSE(cell.locked);
            EXPECT_FALSE(cell.selected);
        }
    }
}

// Every rating column of the team its own letter in each row, so that a list column showing
// another column's field is seen: two columns never hold the same letters in all sixteen rows.
void RateEveryColumnApart(TeamRecord& team) {
    // Columns before arm move two letters per row, the others one. In row 3, column c takes letter
    // c + 6 or c + 3, wrapped round the letter count. With a single step, columns a whole letter
    // count apart would match in every row; with two, such a pair drifts apart by one letter per
    // row.
    const int firstAbility = RecordColumnOf(&FielderRecord::arm);
    for (int row = 1; row <= kFielderCount; ++row) {
        for (int column = RecordColumnOf(&FielderRecord::posC);
             column <= RecordColumnOf(&FielderRecord::power); ++column) {
            const int step = column < firstAbility ? 2 * row : row;
            FielderColumn(team.fielders[row], column) =
                kRatingLetters[static_cast<std::size_t>(column + step) % kRatingLetters.size()];
        }
    }
}

TEST_F(RosterViewsTest, FielderRosterCopiesColumnsTwoToTwentyOfAnyTeam) {
    // Has to come before posC is emptied below, as it would write a letter over the blank.
    RateEveryColumnApart(game.teams[3]);
    game.teams[3].name = "A";
    game.teams[3].fielders[5].posC = "";  // an empty column stays an empty cell
    // Set before the roster is shown and expected to be 2 afterwards, unlike the lock on row 1,
    // which must be gone.
    game.fielderRosterViews[3].selectedCount = 2;
    game.fielderRosterViews[3].Resize(16, 19);
    LockRow(game.fielderRosterViews[3], 1);
    ShowFielderRoster(game, 3);

    const TableView& view = game.fielderRosterViews[3];
    EXPECT_EQ(view.kind, TableKind::FielderRoster);
    EXPECT_EQ(view.index, 3);
    EXPECT_EQ(view.rowCount, 16);
    EXPECT_EQ(view.columnCount, 19);
    EXPECT_EQ(view.caption, "Aの野手一覧");
    EXPECT_EQ(view.selectedCount, 2);
    ExpectCommonLayout(view, 16);
    ExpectColumnsOf(view, FielderColumns(), kNameColumnWidth);
    for (int row = 1; row <= 16; ++row) {
        // List column 1 shows record column 2 and list column 19 shows record column 20, hence the
        // + 1 below.
        for (int column = 1; column <= 19; ++column) {
            EXPECT_EQ(view.Cell(row, column).text,
                      FielderColumn(game.teams[3].fielders[row], column + 1));
        }
    }
    // Looks the cell up by its field, so it also ties posC to its place in the list.
    EXPECT_EQ(CellShowing<&FielderRecord::posC>(view, 5).text, "");
    EXPECT_EQ(screen.openTables.count(view.window), 1u);
}

TEST_F(RosterViewsTest, PitcherRosterCopiesEveryColumn) {
    // Row 12 is the last, and its speed must appear exactly as stored.
    game.teams[7].pitchers[12].speed = "151";
    ShowPitcherRoster(game, 7);

    const TableView& view = game.pitcherRosterViews[7];
    EXPECT_EQ(view.kind, TableKind::PitcherRoster);
    EXPECT_EQ(view.index, 7);
    EXPECT_EQ(view.rowCount, 12);
    EXPECT_EQ(view.columnCount, 12);
    EXPECT_EQ(view.caption, "Team 7の投手一覧");
    ExpectCommonLayout(view, 12);
    ExpectColumnsOf(view, PitcherColumns(), kNameColumnWidth);
    for (int row = 1; row <= 12; ++row) {
        // Pitcher columns have the same numbers in list and record, without the fielders' shift.
        for (int column = 1; column <= 12; ++column) {
            EXPECT_EQ(view.Cell(row, column).text,
                      PitcherColumn(game.teams[7].pitchers[row], column));
        }
    }
    EXPECT_EQ(CellShowing<&PitcherRecord::speed>(view, 12).text, "151");
}

}  // namespace
