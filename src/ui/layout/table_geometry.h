#pragma once

// Where everything of a table window lies, in pixels of its grid surface: the grid of width W and
// height H, the visible height V, the scroll bar's steps and which cell a point falls on.

#include <vector>

#include "table/table_view.h"

inline constexpr int kVisibleGridHeight = 400;

struct TableGeometry {
    int gridWidth = 0;      // W
    int gridHeight = 0;     // H
    int visibleHeight = 0;  // V
    bool scrolls = false;
    int scrollMax = 0;
    int scrollStep = 0;           // both SmallChange and LargeChange
    std::vector<int> columnLeft;  // entry i: first pixel of column i (entry 0 unused)
    std::vector<int> rowTop;      // entry j: first pixel of row j (entry 0 unused)
};

TableGeometry MeasureTable(const TableView& view);

// The cell (row, column) under a point of the grid surface; row 0 when the point lies on a rule,
// a title or beyond the grid.
struct CellAt {
    int row = 0;
    int column = 0;
};
CellAt CellAtPoint(const TableView& view, const TableGeometry& geometry, int x, int y);
// The column whose title is under a point of the grid surface; 0 for none.
int TitleColumnAtPoint(const TableView& view, const TableGeometry& geometry, int x, int y);
