#include "table/table_view.h"

#include <gtest/gtest.h>

TEST(CellIndexTest, CellsAreNumberedColumnByColumn) {
    EXPECT_EQ(CellIndex(3, 3, 16), 35);
    EXPECT_EQ(CellRow(35, 16), 3);
    EXPECT_EQ(CellColumn(35, 16), 3);
    // The edges of a column: the last row of column 1 and the first row of column 2.
    EXPECT_EQ(CellRow(16, 16), 16);
    EXPECT_EQ(CellColumn(16, 16), 1);
    EXPECT_EQ(CellRow(17, 16), 1);
    EXPECT_EQ(CellColumn(17, 16), 2);
}

TEST(TableViewTest, RedimensionClearsEveryCell) {
    TableView view;
    view.Resize(2, 3);
    view.Cell(2, 3).text = "x";
    LockRow(view, 1);
    EXPECT_TRUE(view.Cell(1, 2).locked);
    EXPECT_EQ(view.Cell(1, 2).textColor, kColorBlue);
    view.Resize(2, 3);
    EXPECT_EQ(view.Cell(2, 3), TableCell{});
    EXPECT_EQ(view.Cell(1, 2), TableCell{});
    EXPECT_THROW(view.Cell(3, 1), std::out_of_range);
}
