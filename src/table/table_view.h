#pragma once

// The descriptor of a table window: sizes, titles and cells. The phases fill and change it; the
// screen builds a window from it and copies its cells on every refresh.

#include <cstdint>
#include <string>
#include <vector>

#include "data/one_based.h"

inline constexpr int kMaxTableRows = 191;
inline constexpr int kMaxTableColumns = 20;

// The colour of a cell's text, by its red, green and blue.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kColorBlack{0, 0, 0};
inline constexpr Color kColorBlue{0, 0, 255};  // a cell that cannot be chosen
// A cell chosen in camp: dark enough to be read on the list's light yellow (a contrast of 4.8:1).
inline constexpr Color kColorGrey{112, 112, 112};
inline constexpr int kDefaultCellFontSize = 15;

enum class TableKind : int {
    FielderRoster = 1,
    PitcherRoster = 2,
    RookieFielderList = 3,
    RookiePitcherList = 4,
    InfoList = 5,
    TradeableFielderList = 6,
    TradeablePitcherList = 7,
};

// What a column of a list is for. The phases find the cells they react to by role, never by
// their column number.
enum class ColumnRole : int {
    Shown,       // shown only
    Name,        // a player's name: the cell a choice clicks
    TeamMark,    // the mark of the player's team
    CampRating,  // a rating the camp can raise by a point
};

struct TableCell {
    std::string Text;
    bool Locked = false;
    bool Selected = false;
    Color ForeColor = kColorBlack;
    int FontSize = 0;  // 0 shows the default 15 points
    std::string Tip;   // shown while the pointer rests on the cell; "" for none

    bool operator==(const TableCell&) const = default;
};

// Identifies the open window of a view for the screen; 0 = no window.
using WindowId = int;

struct TableView {
    WindowId Window = 0;
    int RowCount = 0;
    int ColumnCount = 0;
    std::string Caption;  // empty: the window keeps "表ウィンドウ"
    // Per row and per column, as many as the rows and columns (Redimension sizes them).
    OneBasedVector<std::string> RowTitle;
    int RowTitleWidth = 0;
    OneBasedVector<int> RowHeight;
    OneBasedVector<int> RowTitleFontSize;
    OneBasedVector<std::string> ColumnTitle;
    OneBasedVector<int> ColumnWidth;
    int TitleRowHeight = 0;
    OneBasedVector<int> ColumnTitleFontSize;
    OneBasedVector<std::string> ColumnLegend;  // what each column means
    OneBasedVector<ColumnRole> Role;
    OneBasedVector<int> RecordColumn;  // the player's record column it shows; 0: none
    // (0..RowCount, 0..ColumnCount) row by row in one block; row 0 and column 0 unused.
    std::vector<TableCell> Cells;
    TableKind Kind = TableKind::InfoList;
    int Index = 0;
    int SelectedCount = 0;

    // Sets the sizes and clears every cell, row and column, as the builders do before filling a
    // list.
    void Redimension(int rowCount, int columnCount);
    TableCell& Cell(int row, int column);
    const TableCell& Cell(int row, int column) const;
};

// Cell labels are numbered column by column.
int CellIndex(int row, int column, int rowCount);
int CellColumn(int index, int rowCount);
int CellRow(int index, int rowCount);

// Locks every cell of a row and colours it blue.
void LockRow(TableView& view, int row);
