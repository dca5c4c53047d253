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

void ExpectCommonLayout(const TableView& view, int rows) {
    EXPECT_EQ(view.RowTitleWidth, 0);
    EXPECT_EQ(view.TitleRowHeight, 20);
    for (int row = 1; row <= rows; ++row) {
        EXPECT_EQ(view.RowHeight[row], 20);
    }
    for (int column = 1; column <= view.ColumnCount; ++column) {
        EXPECT_EQ(view.ColumnTitleFontSize[column], 15);
        for (int row = 1; row <= rows; ++row) {
            const TableCell& cell = view.Cell(row, column);
            EXPECT_EQ(cell.FontSize, 15);
            EXPECT_EQ(cell.ForeColor, kColorBlack);
            EXPECT_FALSE(cell.Locked);
            EXPECT_FALSE(cell.Selected);
        }
    }
}

// Every rating column of the team its own letter in each row, so that a list column showing
// another column's field is seen: two columns never hold the same letters in all sixteen rows.
void RateEveryColumnApart(TeamRecord& team) {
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
    RateEveryColumnApart(game.teams[3]);
    game.teams[3].name = "A";
    game.teams[3].fielders[5].posC = "";  // an empty column stays an empty cell
    game.fielderRosterViews[3].SelectedCount = 2;
    game.fielderRosterViews[3].Redimension(16, 19);
    LockRow(game.fielderRosterViews[3], 1);
    ShowFielderRoster(game, 3);

    const TableView& view = game.fielderRosterViews[3];
    EXPECT_EQ(view.Kind, TableKind::FielderRoster);
    EXPECT_EQ(view.Index, 3);
    EXPECT_EQ(view.RowCount, 16);
    EXPECT_EQ(view.ColumnCount, 19);
    EXPECT_EQ(view.Caption, "Aの野手一覧");
    EXPECT_EQ(view.SelectedCount, 2);
    ExpectCommonLayout(view, 16);
    ExpectColumnsOf(view, FielderColumns(), kNameColumnWidth);
    for (int row = 1; row <= 16; ++row) {
        for (int column = 1; column <= 19; ++column) {
            EXPECT_EQ(view.Cell(row, column).Text,
                      FielderColumn(game.teams[3].fielders[row], column + 1));
        }
    }
    EXPECT_EQ(CellShowing<&FielderRecord::posC>(view, 5).Text, "");
    EXPECT_EQ(screen.openTables.count(view.Window), 1u);
}

TEST_F(RosterViewsTest, PitcherRosterCopiesEveryColumn) {
    game.teams[7].pitchers[12].speed = "151";
    ShowPitcherRoster(game, 7);

    const TableView& view = game.pitcherRosterViews[7];
    EXPECT_EQ(view.Kind, TableKind::PitcherRoster);
    EXPECT_EQ(view.Index, 7);
    EXPECT_EQ(view.RowCount, 12);
    EXPECT_EQ(view.ColumnCount, 12);
    EXPECT_EQ(view.Caption, "Team 7の投手一覧");
    ExpectCommonLayout(view, 12);
    ExpectColumnsOf(view, PitcherColumns(), kNameColumnWidth);
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            EXPECT_EQ(view.Cell(row, column).Text,
                      PitcherColumn(game.teams[7].pitchers[row], column));
        }
    }
    EXPECT_EQ(CellShowing<&PitcherRecord::speed>(view, 12).Text, "151");
}

}  // namespace
