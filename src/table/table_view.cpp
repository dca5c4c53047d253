#include "table/table_view.h"

#include <stdexcept>

void TableView::Redimension(int rowCount, int columnCount) {
    if (rowCount < 1 || rowCount > kMaxTableRows || columnCount < 1 ||
        columnCount > kMaxTableColumns) {
        throw std::out_of_range("table size");
    }
    RowCount = rowCount;
    ColumnCount = columnCount;
    Cells.assign(static_cast<std::size_t>(rowCount) + 1,
                 std::vector<TableCell>(static_cast<std::size_t>(columnCount) + 1));
}

TableCell& TableView::Cell(int row, int column) {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const TableCell& TableView::Cell(int row, int column) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

int CellIndex(int row, int column, int rowCount) {
    return row + (column - 1) * rowCount;
}

int CellColumn(int index, int rowCount) {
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
