#pragma once

// A table window's grid: one widget that paints the titles, the rules and every cell of a
// TableView and turns a click on a cell into its (row, column). From the keyboard the arrow keys
// move a cell cursor and Enter or Space clicks the cell under it. Pointing at a column title
// shows what the column means, at a cell its tip.

#include <QFont>
#include <QWidget>
#include <map>
#include <utility>

#include "table/table_view.h"
#include "ui/layout/table_geometry.h"

class QScrollBar;

class ListWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ListWindow(QWidget* parent = nullptr);

    // Builds the grid of a freshly filled view: sizes, fonts, titles and cells.
    void ShowTable(const TableView& view);
    // Copies the text, colour, tip and flags of every cell and shows the cells.
    void RefreshTable(const TableView& view);
    // Sets the caption and the title texts and shows the titles.
    void SetTableTitles(const TableView& view);

    TableKind Kind() const { return view_.kind; }
    int Index() const { return view_.index; }
    const TableGeometry& Geometry() const { return geometry_; }
    int ScrollBarWidth() const;
    // The point size a cell is drawn in, fixed when the grid was built.
    int CellPointSize(int row, int column) const;
    // The strip below the visible grid that the window keeps in its plain background colour.
    static int BlindHeight();
    // The cell under the keyboard's cursor.
    CellAt Cursor() const { return cursor_; }
    // Puts the cursor on a cell, scrolling its row into view.
    void MoveCursor(int row, int column);
    // Whether the focus is on the cursor's cell: the list has the focus, and no click that gave
    // it is still under way.
    bool CursorHasFocus() const { return hasFocus() && !focusUntold_; }
    // What pointing at a point of the window shows: a column's legend or a cell's tip.
    QString TipAt(const QPoint& point) const;
    QScrollBar* ScrollBar() const { return scrollBar_; }

    // The grid as a screen reader reads it (list_accessibility.h): the cells as shown, where a
    // cell or a title is in the window as it is scrolled, the part of the grid in view, and a
    // press on a cell, which clicks it.
    const TableView& ShownView() const { return view_; }
    int RowCount() const { return static_cast<int>(geometry_.rowTop.size()) - 1; }
    int ColumnCount() const { return static_cast<int>(geometry_.columnLeft.size()) - 1; }
    bool CellsShown() const { return cellsShown_; }
    bool TitlesShown() const { return titlesShown_; }
    QRect CellRect(int row, int column) const;
    QRect TitleRect(int column) const;
    QRect VisibleGrid() const;
    // The title (row 0) or the cell under a point of the window as it is scrolled; column 0 for
    // none.
    CellAt GridCellAt(const QPoint& point) const;
    void PressCell(int row, int column);

  signals:
    void CellClicked(int row, int column);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QScrollBar* scrollBar_;
    TableView view_;
    TableGeometry geometry_;
    bool titlesShown_ = false;
    bool cellsShown_ = false;
    std::vector<int> cellPointSize_;  // by CellIndex, fixed when the grid is built
    int pressedCell_ = 0;
    bool focusUntold_ = false;  // the mouse gave the focus; its click tells where it is
    CellAt cursor_;
    std::map<std::pair<int, bool>, QFont> cellFonts_;  // by point size and boldness

    int CellUnder(const QPoint& point) const;
    const QFont& CellFont(int pointSize, bool bold);
    void PaintTitles(QPainter& painter, int top);
    void PaintCells(QPainter& painter, int top, int visibleBottom);
    void PaintRules(QPainter& painter, int top);
};
