#pragma once

// How the phase tests look at a list: its columns are its description's, and a cell is found by
// the field it shows or by its role, never by a column number, so that a column moved in the
// description moves in the tests too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/team_data_lines.h"
#include "table/list_columns.h"

// The column of the view that shows the field of the player's record; 0, and a failure, if none.
template <auto field>
int ColumnShowing(const TableView& view) {
    constexpr int recordColumn = RecordColumnOf(field);
    for (int c = 1; c <= view.columnCount; ++c) {
        if (view.recordColumn[c] == recordColumn) {
            return c;
        }
    }
    ADD_FAILURE() << "no column of " << view.caption << " shows record column " << recordColumn;
    return 0;
}

template <auto field>
const TableCell& CellShowing(const TableView& view, int row) {
    return view.Cell(row, ColumnShowing<field>(view));
}

inline const TableCell& CellOfRole(const TableView& view, int row, ColumnRole role) {
    return view.Cell(row, ColumnOf(view, role));
}

// The view's columns are the description's, the name column nameWidth wide.
inline void ExpectColumnsOf(const TableView& view, const std::vector<ListColumn>& columns,
                            int nameWidth) {
    ASSERT_EQ(view.columnCount, static_cast<int>(columns.size())) << view.caption;
    for (int c = 1; c <= view.columnCount; ++c) {
        const ListColumn& column = columns[static_cast<std::size_t>(c) - 1];
        SCOPED_TRACE(view.caption + " column " + std::to_string(c));
        EXPECT_EQ(view.columnTitle[c], column.title);
        EXPECT_EQ(view.columnWidth[c], column.width != 0 ? column.width : nameWidth);
        EXPECT_EQ(view.columnTitleFontSize[c], 15);
        EXPECT_EQ(view.role[c], column.role);
        EXPECT_EQ(view.recordColumn[c], column.recordColumn);
        EXPECT_EQ(view.columnLegend[c], column.legend);
    }
}
