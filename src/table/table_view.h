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
    std::string text;
    bool locked = false;
    bool selected = false;
    Color textColor = kColorBlack;
    int fontSize = 0;  // 0 shows the default 15 points
    std::string tip;   // shown while the pointer rests on the cell; "" for none

    bool operator==(const TableCell&) const = default;
};

// Identifies the open window of a view for the screen; 0 = no window.
using WindowId = int;

struct TableView {
    WindowId window = 0;
    int rowCount = 0;
    int columnCount = 0;
    std::string caption;  // empty: the window keeps "表ウィンドウ"
    // Per row and per column, as many as the rows and columns (Resize sizes them).
    OneBasedVector<std::string> rowTitle;
    int rowTitleWidth = 0;
    OneBasedVector<int> rowHeight;
    OneBasedVector<int> rowTitleFontSize;
    OneBasedVector<std::string> columnTitle;
    OneBasedVector<int> columnWidth;
    int titleRowHeight = 0;
    OneBasedVector<int> columnTitleFontSize;
    OneBasedVector<std::string> columnLegend;  // what each column means
    OneBasedVector<ColumnRole> role;
    OneBasedVector<int> recordColumn;  // the player's record column it shows; 0: none
    // (0..rowCount, 0..columnCount) row by row in one block; row 0 and column 0 unused.
    std::vector<TableCell> cells;
    TableKind kind = TableKind::InfoList;
    int index = 0;
    int selectedCount = 0;

    // Sets the sizes and clears every cell, row and column, as the builders do before filling a
    // list.
    void Resize(int rows, int columns);
    TableCell& Cell(int row, int column);
    const TableCell& Cell(int row, int column) const;
};

// Cell labels are numbered column by column.
int CellIndex(int row, int column, int rowCount);
int CellColumn(int index, int rowCount);
int CellRow(int index, int rowCount);

// Locks every cell of a row and colours it blue.
void LockRow(TableView& view, int row);
