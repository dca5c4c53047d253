#pragma once

// A table window's grid: one widget that paints the titles, the rules and every cell of a
// TableView and turns a click on a cell into its (row, column).

#include <QFont>
#include <QWidget>
#include <map>

#include "table/table_view.h"
#include "ui/table_geometry.h"

class QScrollBar;

class FrmTable : public QWidget {
    Q_OBJECT

  public:
    explicit FrmTable(QWidget* parent = nullptr);

    // Builds the grid of a freshly filled view: sizes, fonts, titles and cells.
    void ShowTable(const TableView& view);
    // Copies the text and colour of every cell and shows the cells.
    void RefreshTable(const TableView& view);
    // Sets the caption and the title texts and shows the titles.
    void SetTableTitles(const TableView& view);

    TableKind Kind() const { return view_.Kind; }
    int Index() const { return view_.Index; }
    const TableGeometry& Geometry() const { return geometry_; }
    int ScrollBarWidth() const;
    // The point size a cell is drawn in, fixed when the grid was built.
    int CellPointSize(int row, int column) const;
    // The strip below the visible grid that the window keeps in its plain background colour.
    static int BlindHeight();

    QScrollBar* vsbTable;

  signals:
    void cellClicked(int row, int column);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    TableView view_;
    TableGeometry geometry_;
    bool titlesShown_ = false;
    bool cellsShown_ = false;
    std::vector<int> cellPointSize_;  // by CellIndex, fixed when the grid is built
    int pressedCell_ = 0;
    std::map<int, QFont> cellFonts_;

    int CellUnder(const QPoint& point) const;
    const QFont& CellFont(int pointSize);
    void PaintTitles(QPainter& painter, int top);
    void PaintCells(QPainter& painter, int top, int visibleBottom);
    void PaintRules(QPainter& painter, int top);
};
