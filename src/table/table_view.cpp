/*
 * Holds a table's cells in one block, row after row, with a row 0 and a column 0 besides the
 * counted ones. Apart from that block, CellIndex numbers cells from 1 down the columns, and
 * CellColumn and CellRow turn such a number back.
 */
#include "table/table_view.h"

#include <stdexcept>

void TableView::Redimension(int rowCount, int columnCount) {
    // Tested before anything changes, so a refused size leaves the view as it was.
    if (rowCount < 1 || rowCount > kMaxTableRows || columnCount < 1 ||
        columnCount > kMaxTableColumns) {
        throw std::out_of_range("table size");
    }
    RowCount = rowCount;
    ColumnCount = columnCount;
    RowTitle.assign(rowCount);
    RowHeight.assign(rowCount);
    RowTitleFontSize.assign(rowCount);
    ColumnTitle.assign(columnCount);
    ColumnWidth.assign(columnCount);
    ColumnTitleFontSize.assign(columnCount);
    ColumnLegend.assign(columnCount);
    Role.assign(columnCount);
    RecordColumn.assign(columnCount);
    // Made anew rather than overwritten with a blank cell each: fewer copies for the same cells.
    Cells.clear();
    Cells.resize(static_cast<std::size_t>(rowCount + 1) *
                 static_cast<std::size_t>(columnCount + 1));
}

namespace {

// Where cell (row, column) of a view lies in its block of cells.
std::size_t CellAt(const TableView& view, int row, int column) {
    if (row < 0 || row > view.RowCount || column < 0 || column > view.ColumnCount) {
        throw std::out_of_range("table cell");
    }
    // With 19 columns a row takes 20 cells, so row 2, column 3 lies at 2 * 20 + 3 = 43.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(view.ColumnCount + 1) +
           static_cast<std::size_t>(column);
}

}  // namespace

TableCell& TableView::Cell(int row, int column) {
    return Cells.at(CellAt(*this, row, column));
}

const TableCell& TableView::Cell(int row, int column) const {
    return Cells.at(CellAt(*this, row, column));
}

int CellIndex(int row, int column, int rowCount) {
    // With 16 rows, row 3 of column 2 is 3 + 1 * 16 = 19.
    return row + (column - 1) * rowCount;
}

int CellColumn(int index, int rowCount) {
    // Rounds up: 19 / 16 leaves a rest and gives column 2, while 16 / 16 leaves none and stays in
    // column 1.
    return index / rowCount + (index % rowCount != 0 ? 1 : 0);
}

int CellRow(int index, int rowCount) {
    return index - (CellColumn(index, rowCount) - 1) * rowCount;
}

void LockRow(TableView& view, int row) {
    for (int column = 1; column <= view.ColumnCount; ++column) {
        TableCell& cell = view.Cell(row, column);
        cell.Locked = true;
        cell.ForeColor = kColorBlue;
    }
}
