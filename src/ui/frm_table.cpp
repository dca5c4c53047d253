/*
 * Paints a scrollable table from its own copy of a TableView and reports clicks on cells.
 * ShowTable must come first: it measures the view into geometry_, on which painting, refreshing
 * and hit testing all rely. RefreshTable and SetTableTitles then replace only contents and
 * schedule a repaint. The scroll bar's value is the single record of the scroll position: painting
 * subtracts it and hit testing adds it back. Rows and columns count from 1, and cell index 0 means
 * no cell.
 */
#include "ui/frm_table.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/twips.h"
#include "ui/widget_helpers.h"

namespace {

const QString kDesignCaption = QStringLiteral("表ウィンドウ");
const QString kTitleFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kTitleDesignPointSize = 9;
constexpr int kScrollBarWidthTwips = 255;
constexpr int kBlindHeightTwips = 120;
const QColor kGradientLeft{16, 8, 44};
const QColor kGradientRight{152, 123, 226};

// Colours of the cells are Windows COLORREF values, 0x00BBGGRR.
QColor FromColorRef(std::uint32_t colorRef) {
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return {static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
            static_cast<int>((colorRef >> 16) & 0xFF)};
}

QFont TitleFont(int pointSize) {
    QFont font(kTitleFontFamily);
    font.setBold(true);
    // QFont accepts only point sizes above 0, so a size left at 0 falls back to 9.
    font.setPointSize(pointSize > 0 ? pointSize : kTitleDesignPointSize);
    return font;
}

}  // namespace

FrmTable::FrmTable(QWidget* parent) : QWidget(parent) {
    setWindowTitle(kDesignCaption);
    vsbTable = new QScrollBar(Qt::Vertical, this);
    vsbTable->setEnabled(false);
    vsbTable->setTracking(false);  // the grid moves when a dragged thumb is released
    vsbTable->setGeometry(0, 0, ScrollBarWidth(), 1);
    // paintEvent reads the bar's value itself, so a repaint is all that scrolling needs.
    connect(vsbTable, &QScrollBar::valueChanged, this, [this] { update(); });
}

int FrmTable::ScrollBarWidth() const {
    return TwipsToPixelsX(kScrollBarWidthTwips);
}

int FrmTable::CellPointSize(int row, int column) const {
    // Entry 0 of rowTop does not stand for a row, so 13 entries mean 12 rows. The same holds for
    // columnLeft.
    const int rows = static_cast<int>(geometry_.rowTop.size()) - 1;
    // at() throws when the index lies outside the grid that was built, and so also before the
    // first ShowTable.
    return cellPointSize_.at(static_cast<std::size_t>(CellIndex(row, column, rows)));
}

int FrmTable::BlindHeight() {
    return TwipsToPixelsY(kBlindHeightTwips);
}

void FrmTable::ShowTable(const TableView& view) {
    view_ = view;
    // Everything below takes its row and column counts and its sizes from this result, so it has
    // to be measured before the rest.
    geometry_ = MeasureTable(view_);
    const int rows = static_cast<int>(geometry_.rowTop.size()) - 1;
    const int columns = static_cast<int>(geometry_.columnLeft.size()) - 1;

    // One entry more than there are cells, because index 0 is no cell: 12 rows and 5 columns give
    // 61 entries.
    cellPointSize_.assign(static_cast<std::size_t>(rows * columns) + 1, kDefaultCellFontSize);
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const int size = view_.Cell(row, column).FontSize;
            cellPointSize_[static_cast<std::size_t>(CellIndex(row, column, rows))] =
                size != 0 ? size : kDefaultCellFontSize;
        }
    }

    const int scrollBarHeight = geometry_.visibleHeight;
    vsbTable->setGeometry(geometry_.gridWidth, 0, ScrollBarWidth(), scrollBarHeight);
    vsbTable->setEnabled(geometry_.scrolls);
    if (geometry_.scrolls) {
        // setRange keeps the current value if it still fits and otherwise moves it to the nearest
        // end, so a rebuilt grid can stay scrolled.
        vsbTable->setRange(0, geometry_.scrollMax);
        vsbTable->setSingleStep(geometry_.scrollStep);
        vsbTable->setPageStep(geometry_.scrollStep);
    } else {
        // An empty range forces the value back to 0; otherwise a short grid shown after a long one
        // would be painted shifted upwards.
        vsbTable->setRange(0, 0);
    }
    setFixedSize(ScrollBarWidth() + geometry_.gridWidth + 1,
                 geometry_.visibleHeight + BlindHeight());
    RefreshTable(view);
    SetTableTitles(view);
}

// Walks the rows and columns measured by the last ShowTable, so the given view must have at least
// those. Only text and colour are taken over; a changed font size or row height needs ShowTable.
void FrmTable::RefreshTable(const TableView& view) {
    const int rows = static_cast<int>(geometry_.rowTop.size()) - 1;
    const int columns = static_cast<int>(geometry_.columnLeft.size()) - 1;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            TableCell& shown = view_.Cell(row, column);
            const TableCell& given = view.Cell(row, column);
            shown.Text = given.Text;
            shown.ForeColor = given.ForeColor;
        }
    }
    cellsShown_ = true;
    update();
}

void FrmTable::SetTableTitles(const TableView& view) {
    // An empty caption leaves the window title as it was.
    if (!view.Caption.empty()) {
        setWindowTitle(QString::fromStdString(view.Caption));
    }
    view_.RowTitle = view.RowTitle;
    view_.ColumnTitle = view.ColumnTitle;
    titlesShown_ = true;
    update();
}

// Fonts are built once for each point size from the widget's own font. The returned reference
// stays valid when more sizes are added, since a std::map does not move its elements.
const QFont& FrmTable::CellFont(int pointSize) {
    auto found = cellFonts_.find(pointSize);
    if (found == cellFonts_.end()) {
        QFont font = this->font();
        font.setPointSize(pointSize);
        found = cellFonts_.emplace(pointSize, font).first;
    }
    return found->second;
}

void FrmTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = -vsbTable->value();
    const int visible = geometry_.visibleHeight;
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.save();
    // Keeps the scrolled grid out of the strip below it, which retains the window colour filled in
    // above.
    painter.setClipRect(0, 0, width(), visible);
    painter.fillRect(0, top, width(), geometry_.gridHeight, kLightYellow);
    if (view_.TitleRowHeight > 0) {
        QLinearGradient gradient(1, 0, geometry_.gridWidth - 1, 0);
        gradient.setColorAt(0, kGradientLeft);
        gradient.setColorAt(1, kGradientRight);
        painter.fillRect(1, top + 1, geometry_.gridWidth - 2, view_.TitleRowHeight, gradient);
    }
    // The order matters: rules go over the background fills, and texts go over both.
    PaintRules(painter, top);
    if (titlesShown_) {
        PaintTitles(painter, top);
    }
    if (cellsShown_) {
        PaintCells(painter, top, visible);
    }
    painter.restore();
}

void FrmTable::PaintRules(QPainter& painter, int top) {
    // A pen of width 0 is cosmetic: it stays one pixel wide under any scaling.
    painter.setPen(QPen(Qt::black, 0));
    const int width = this->width();
    const int height = geometry_.gridHeight;
    const int gridWidth = geometry_.gridWidth;
    painter.drawLine(0, top, width - 1, top);
    // The outer frame spans the whole widget, scroll bar included, while the inner rules below
    // stop at the grid's width.
    painter.drawLine(0, top + height - 1, width - 1, top + height - 1);
    painter.drawLine(0, top, 0, top + height - 1);
    painter.drawLine(width - 1, top, width - 1, top + height - 1);

    // y is the next free pixel line, and each rule takes one line of its own. With a title 20 high
    // and a first row 16 high, the rules fall at 21 and 38, and the second row starts at 39.
    int y = 1;
    if (view_.TitleRowHeight > 0) {
        y = 1 + view_.TitleRowHeight;
        painter.drawLine(1, top + y, gridWidth, top + y);
        ++y;
    }
    for (int row = 1; row < static_cast<int>(geometry_.rowTop.size()); ++row) {
        y += view_.RowHeight[row];
        painter.drawLine(1, top + y, gridWidth, top + y);
        ++y;
    }
    int x = 1;
    // Works like the rows: without row titles the first column starts at x = 1 and no title rule
    // is drawn.
    if (view_.RowTitleWidth > 0) {
        x = 1 + view_.RowTitleWidth;
        painter.drawLine(x, top + 1, x, top + height);
        ++x;
    }
    for (int column = 1; column < static_cast<int>(geometry_.columnLeft.size()); ++column) {
        x += view_.ColumnWidth[column];
        painter.drawLine(x, top + 1, x, top + height);
        ++x;
    }
}

void FrmTable::PaintTitles(QPainter& painter, int top) {
    painter.setPen(Qt::white);
    const int titleHeight = view_.TitleRowHeight;
    for (int column = 1; column < static_cast<int>(geometry_.columnLeft.size()); ++column) {
        const int columnWidth = view_.ColumnWidth[column];
        // A column of width 0 has no room for text, and without a title row no column title is
        // drawn at all.
        if (titleHeight < 1 || columnWidth < 1) {
            continue;
        }
        painter.setFont(TitleFont(view_.ColumnTitleFontSize[column]));
        const QRect box(geometry_.columnLeft[static_cast<std::size_t>(column)], top + 1,
                        columnWidth, titleHeight);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromStdString(view_.ColumnTitle[column]));
    }
    if (view_.RowTitleWidth < 1) {
        return;
    }
    for (int row = 1; row < static_cast<int>(geometry_.rowTop.size()); ++row) {
        painter.setFont(TitleFont(view_.RowTitleFontSize[row]));
        const QRect box(1, top + geometry_.rowTop[static_cast<std::size_t>(row)],
                        view_.RowTitleWidth, view_.RowHeight[row]);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromStdString(view_.RowTitle[row]));
    }
}

void FrmTable::PaintCells(QPainter& painter, int top, int visibleBottom) {
    const int rows = static_cast<int>(geometry_.rowTop.size()) - 1;
    for (int column = 1; column < static_cast<int>(geometry_.columnLeft.size()); ++column) {
        const int columnWidth = view_.ColumnWidth[column];
        if (columnWidth < 1) {
            continue;
        }
        const int left = geometry_.columnLeft[static_cast<std::size_t>(column)];
        for (int row = 1; row <= rows; ++row) {
            const int y = top + geometry_.rowTop[static_cast<std::size_t>(row)];
            const int rowHeight = view_.RowHeight[row];
            // Skips rows wholly outside the visible part. With the bottom at 200, a row 20 high is
            // skipped at y = -20 and at y = 200, but drawn at -19 and at 199.
            if (y + rowHeight <= 0 || y >= visibleBottom) {
                continue;
            }
            const TableCell& cell = view_.Cell(row, column);
            if (cell.Text.empty()) {
                continue;
            }
            const QRect box(left, y, columnWidth, rowHeight);
            // setClipRect replaces the clip set in paintEvent, so the visible area has to be
            // included again; otherwise a half-visible last row would write into the strip below.
            // The clip also cuts long text at the cell's edge. The restore() in paintEvent ends
            // it.
            painter.setClipRect(box.intersected(QRect(0, 0, width(), visibleBottom)));
            painter.setFont(
                CellFont(cellPointSize_[static_cast<std::size_t>(CellIndex(row, column, rows))]));
            painter.setPen(FromColorRef(cell.ForeColor));
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                             QString::fromStdString(cell.Text));
        }
    }
}

// Gives the index of the cell at a widget position, or 0 when the point is off the cells or none
// are shown yet.
int FrmTable::CellUnder(const QPoint& point) const {
    if (!cellsShown_ || point.y() < 0 || point.y() >= geometry_.visibleHeight) {
        return 0;
    }
    // Undoes the shift made when painting: a click at y = 10 with the bar at 40 is looked up at
    // 50.
    const CellAt at = CellAtPoint(view_, geometry_, point.x(), point.y() + vsbTable->value());
    if (at.row == 0) {
        return 0;
    }
    return CellIndex(at.row, at.column, static_cast<int>(geometry_.rowTop.size()) - 1);
}

void FrmTable::mousePressEvent(QMouseEvent* event) {
    // Pressing another button resets the remembered cell, so the release that follows cannot count
    // as a click.
    pressedCell_ = event->button() == Qt::LeftButton ? CellUnder(event->position().toPoint()) : 0;
}

void FrmTable::mouseReleaseEvent(QMouseEvent* event) {
    const int cell = pressedCell_;
    // Cleared before any return, so one press yields at most one click. The release must find the
    // same cell, and dragging off a cell therefore cancels the click.
    pressedCell_ = 0;
    if (event->button() != Qt::LeftButton || cell == 0 ||
        CellUnder(event->position().toPoint()) != cell) {
        return;
    }
    const int rows = static_cast<int>(geometry_.rowTop.size()) - 1;
    emit cellClicked(CellRow(cell, rows), CellColumn(cell, rows));
}

void FrmTable::wheelEvent(QWheelEvent* event) {
    // The wheel over the grid turns its scroll bar, in the bar's own steps.
    if (vsbTable->isEnabled()) {
        QCoreApplication::sendEvent(vsbTable, event);
    } else {
        // Qt offers an ignored wheel event to the parent widget, which can then scroll instead.
        event->ignore();
    }
}
