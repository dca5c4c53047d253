#pragma once

// What a screen reader (NVDA or Narrator on Windows, Orca on Linux) finds in a list window, whose
// grid is painted: a table of cells, each with its text, its row and column, its column's title
// as its header and its tip as its description. A cell the phases ignore (a locked one) is
// unavailable, every other one can be pressed as a click; the cell cursor is the focused cell,
// and the cells chosen in the camp are the selected ones. The column titles come first among the
// table's children, then the cells row by row, then the window's scroll bar.

class ListWindow;

// Lets Qt's accessibility find the table of every list window. Call once the application exists.
void InstallListAccessibility();

// What a list window tells a screen reader: the grid was built anew, the cursor moved to another
// cell while the list has the focus, a cell's text or its state (locked, chosen) changed, the
// titles changed.
void NotifyGridBuilt(ListWindow* list);
void NotifyCursorMoved(ListWindow* list);
struct CellChange {
    bool text = false;
    bool locked = false;
    bool chosen = false;
};
void NotifyCellChanged(ListWindow* list, int row, int column, const CellChange& change);
void NotifyTitlesChanged(ListWindow* list);
