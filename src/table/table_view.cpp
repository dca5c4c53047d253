/*
 * Sizes a table view, finds its cells in one flat block, and converts between cell positions and
 * label numbers. The block runs row by row and includes an unused row 0 and column 0, whereas
 * label numbers run column by column from 1, so the two kinds of index must not be mixed.
 */
#include "table/table_view.h"

#include <stdexcept>

void TableView::Resize(int rows, int columns) {
    // Checked before anything changes, so a refused size leaves the view as it was.
    if (rows < 1 || rows > kMaxTableRows || columns < 1 || columns > kMaxTableColumns) {
        throw std::out_of_range("table size");
    }
    rowCount = rows;
    columnCount = columns;
    rowTitle.assign(rows);
    rowHeight.assign(rows);
    rowTitleFontSize.assign(rows);
    columnTitle.assign(columns);
    columnWidth.assign(columns);
    columnTitleFontSize.assign(columns);
    columnLegend.assign(columns);
    role.assign(columns);
    recordColumn.assign(columns);
    // Made anew rather than overwritten with a blank cell each: fewer copies for the same cells.
    cells.clear();
    // 12 rows and 5 columns take 13 * 6 = 78 cells.
    cells.resize(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns + 1));
}

namespace {

// Where cell (row, column) of a view lies in its block of cells.
std::size_t CellAt(const TableView& view, int row, int column) {
    // Row and column are checked separately, because a column too large could still give an index
    // inside the block, in a later row.
    if (row < 0 || row > view.rowCount || column < 0 || column > view.columnCount) {
        throw std::out_of_range("table cell");
    }
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(view.columnCount + 1) +
           static_cast<std::size_t>(column);
}

}  // namespace

TableCell& TableView::Cell(int row, int column) {
    return cells.at(CellAt(*this, row, column));
}

const TableCell& TableView::Cell(int row, int column) const {
    return cells.at(CellAt(*this, row, column));
}

int CellIndex(int row, int column, int rowCount) {
    return row + (column - 1) * rowCount;
}

int CellColumn(int index, int rowCount) {
    // Division rounded up: with 10 rows, label 20 is row 10 of column 2 and label 21 is row 1 of
    // column 3.
    return index / rowCount + (index % rowCount != 0 ? 1 : 0);
}

int CellRow(int index, int rowCount) {
    return index - (CellColumn(index, rowCount) - 1) * rowCount;
}

void LockRow(TableView& view, int row) {
    for (int column = 1; column <= view.columnCount; ++column) {
        TableCell& cell = view.Cell(row, column);
        cell.locked = true;
        cell.textColor = kColorBlue;
    }
}
