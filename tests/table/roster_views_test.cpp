/*
 * Shows a roster and reads back the table view that the game keeps for that team: kind, index,
 * size, caption, titles, widths and cell texts. Each test first changes the league, then calls the
 * show function, then inspects the view. Expected texts are taken from the same records through
 * FielderColumn and PitcherColumn, so they follow the league in use.
 */
#include "game/roster_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_screen.h"
#include "small_league.h"

namespace {

// Expected heading of one column, counted from 1; the tests list a sample of the columns.
struct Title {
    int column;
    std::string text;
    int width;
};

class RosterViewsTest : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture for each test, so changes to the league do not reach the next
    // one.
    void SetUp() override { game.teams = SmallLeague(); }

    // Has to be declared before game, whose initializer uses it: members are built in order of
    // declaration.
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
            // The fielder test locks row 1 beforehand, so there this proves that showing the
            // roster resets the cells.
            EXPECT_FALSE(cell.Locked);
            EXPECT_FALSE(cell.Selected);
        }
    }
}

TEST_F(RosterViewsTest, FielderRosterCopiesColumnsTwoToTwentyOfAnyTeam) {
    game.teams[3].name = "A";
    game.teams[3].fielders[5].posC = "";  // an empty column stays an empty cell
    // Traces of an earlier showing: the lock must vanish, while the selected count must survive.
    // Redimension comes before LockRow because it clears the cells.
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
    const std::vector<Title> titles = {{1, "名前", 150}, {2, "席", 22},   {4, "捕", 22},
                                       {9, "外", 22},    {16, "長", 22},  {17, "信頼", 45},
                                       {18, "対左", 45}, {19, "指数", 45}};
    for (const Title& title : titles) {
        EXPECT_EQ(view.ColumnTitle[title.column], title.text);
        EXPECT_EQ(view.ColumnWidth[title.column], title.width);
    }
    for (int row = 1; row <= 16; ++row) {
        for (int column = 1; column <= 19; ++column) {
            // The list starts at record column 2, so list column 1 shows column 2 and list column
            // 19 shows column 20.
            EXPECT_EQ(view.Cell(row, column).Text,
                      FielderColumn(game.teams[3].fielders[row], column + 1));
        }
    }
    // List column 4 is record column 5, the posC emptied above.
    EXPECT_EQ(view.Cell(5, 4).Text, "");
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
    const std::vector<Title> titles = {{1, "名前", 150}, {2, "投法", 45}, {3, "タイプ", 55},
                                       {4, "球速", 45},  {5, "切", 22},   {10, "ス", 22},
                                       {11, "回復", 45}, {12, "指数", 45}};
    for (const Title& title : titles) {
        EXPECT_EQ(view.ColumnTitle[title.column], title.text);
        EXPECT_EQ(view.ColumnWidth[title.column], title.width);
    }
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 12; ++column) {
            // No shift here: the pitcher list starts at record column 1.
            EXPECT_EQ(view.Cell(row, column).Text,
                      PitcherColumn(game.teams[7].pitchers[row], column));
        }
    }
    EXPECT_EQ(view.Cell(12, 4).Text, "151");
}

}  // namespace
