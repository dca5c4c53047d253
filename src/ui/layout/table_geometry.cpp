/*
 * Turns the sizes in a table view into pixel positions, and points back into cells. MeasureTable
 * runs first, and its result goes to the hit tests together with the same view, since they take
 * starts from the geometry but widths and heights from the view. Rows and columns count from 1,
 * which leaves 0 free to mean no hit.
 */
#include "ui/layout/table_geometry.h"

#include <algorithm>
#include <cmath>

TableGeometry MeasureTable(const TableView& view) {
    TableGeometry geometry;
    // The position lists are sized by these capped counts, and the hit tests take their loop
    // limits from the lists.
    const int columns = std::min(view.columnCount, kMaxTableColumns);
    const int rows = std::min(view.rowCount, kMaxTableRows);

    geometry.columnLeft.assign(static_cast<std::size_t>(columns) + 1, 0);
    // A row title 50 wide puts column 1 at 52; without row titles it starts at 1.
    int x = view.rowTitleWidth > 0 ? view.rowTitleWidth + 2 : 1;
    for (int column = 1; column <= columns; ++column) {
        geometry.columnLeft[static_cast<std::size_t>(column)] = x;
        // The extra pixel is the rule after the column, which belongs to no cell.
        x += view.columnWidth[column] + 1;
    }
    geometry.rowTop.assign(static_cast<std::size_t>(rows) + 1, 0);
    int y = view.titleRowHeight + 2;
    for (int row = 1; row <= rows; ++row) {
        geometry.rowTop[static_cast<std::size_t>(row)] = y;
        y += view.rowHeight[row] + 1;
    }

    geometry.gridWidth = view.rowTitleWidth + 1;
    for (int column = 1; column <= columns; ++column) {
        geometry.gridWidth += view.columnWidth[column] + 1;
    }
    geometry.gridHeight = view.titleRowHeight + 2;
    for (int row = 1; row <= rows; ++row) {
        geometry.gridHeight += view.rowHeight[row] + 1;
    }
    geometry.scrolls = geometry.gridHeight > kVisibleGridHeight;
    geometry.visibleHeight = std::min(geometry.gridHeight, kVisibleGridHeight);
    // Without rows the division below would be by zero. With a title height of 18 and 30 rows of
    // 16, the height is 20 + 30 * 17 = 530, so scrollMax is 130 and the step 510 / 30 = 17.
    if (geometry.scrolls && rows > 0) {
        geometry.scrollMax = geometry.gridHeight - kVisibleGridHeight;
        // The average row pitch, rounded half to even as the stored step.
        const double pitch =
            static_cast<double>(geometry.gridHeight - view.titleRowHeight - 2) / rows;
        geometry.scrollStep = static_cast<int>(std::nearbyint(pitch));
    }
    return geometry;
}

namespace {

int ColumnAtX(const TableView& view, const TableGeometry& geometry, int x) {
    const int columns = static_cast<int>(geometry.columnLeft.size()) - 1;
    for (int column = 1; column <= columns; ++column) {
        const int left = geometry.columnLeft[static_cast<std::size_t>(column)];
        if (x >= left && x < left + view.columnWidth[column]) {
            return column;
        }
    }
    return 0;
}

}  // namespace

CellAt CellAtPoint(const TableView& view, const TableGeometry& geometry, int x, int y) {
    const int rows = static_cast<int>(geometry.rowTop.size()) - 1;
    CellAt at;
    at.column = ColumnAtX(view, geometry, x);
    for (int row = 1; row <= rows; ++row) {
        const int top = geometry.rowTop[static_cast<std::size_t>(row)];
        if (y >= top && y < top + view.rowHeight[row]) {
            at.row = row;
        }
    }
    // A hit in one direction alone is dropped, so callers never get a half-filled cell.
    if (at.row == 0 || at.column == 0) {
        return {};
    }
    return at;
}

int TitleColumnAtPoint(const TableView& view, const TableGeometry& geometry, int x, int y) {
    // Titles start at pixel 1, so a height of 18 covers y from 1 to 18.
    return y >= 1 && y < 1 + view.titleRowHeight ? ColumnAtX(view, geometry, x) : 0;
}
