/*
 * Paints a table and its titles on one widget and reports presses of its cells through
 * CellClicked. ShowTable lays out the grid: it copies the view, measures it, sizes the window and
 * scroll bar, then has RefreshTable and SetTableTitles show the contents; later these two can
 * renew texts and states within the same grid. Painting, hit tests and the rectangles given out
 * all work from that copy and its measures, shifted by the scroll bar's value. Mouse, keys and
 * accessibility share one cell cursor, and their presses meet in PressCell.
 */
#include "ui/list_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "table/list_columns.h"
#include "ui/layout/widget_helpers.h"
#include "ui/list_accessibility.h"

namespace {

const QString kDesignCaption = QStringLiteral("表ウィンドウ");
const QString kTitleFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kTitleDesignPointSize = 9;
constexpr int kScrollBarWidthPixels = 17;
constexpr int kBlindHeightPixels = 8;
const QColor kGradientLeft{16, 8, 44};
const QColor kGradientRight{152, 123, 226};
// A cell chosen in the camp is framed as well as greyed, so that its mark is not one of shade
// alone.
const QColor kChosenFrame{192, 0, 0};
constexpr int kChosenFrameWidth = 2;
// The room a cell's text keeps from the rules on either side.
constexpr int kCellTextMargin = 2;

QColor QtColor(Color color) {
    return {color.red, color.green, color.blue};
}

QFont TitleFont(int pointSize) {
    QFont font(kTitleFontFamily);
    font.setBold(true);
    font.setPointSize(pointSize > 0 ? pointSize : kTitleDesignPointSize);
    return font;
}

}  // namespace

ListWindow::ListWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(kDesignCaption);
    setFocusPolicy(Qt::StrongFocus);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->hide();
    scrollBar_->setTracking(false);  // the grid moves when a dragged thumb is released
    scrollBar_->setGeometry(0, 0, ScrollBarWidth(), 1);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

int ListWindow::ScrollBarWidth() const {
    return kScrollBarWidthPixels;
}

int ListWindow::CellPointSize(int row, int column) const {
    const int rows = RowCount();
    return cellPointSize_.at(static_cast<std::size_t>(CellIndex(row, column, rows)));
}

int ListWindow::BlindHeight() {
    return kBlindHeightPixels;
}

void ListWindow::ShowTable(const TableView& view) {
    view_ = view;
    geometry_ = MeasureTable(view_);
    const int rows = RowCount();
    const int columns = ColumnCount();

    // Cell numbers start at 1, as 0 stands for no cell, hence the extra place: 3 rows and 4
    // columns take 13.
    cellPointSize_.assign(static_cast<std::size_t>(rows * columns) + 1, kDefaultCellFontSize);
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const int size = view_.Cell(row, column).fontSize;
            cellPointSize_[static_cast<std::size_t>(CellIndex(row, column, rows))] =
                size != 0 ? size : kDefaultCellFontSize;
        }
    }

    const int scrollBarHeight = geometry_.visibleHeight;
    scrollBar_->setGeometry(geometry_.gridWidth, 0, ScrollBarWidth(), scrollBarHeight);
    // A list that fits has no scroll bar, and the window ends at the grid's last rule.
    scrollBar_->setHidden(!geometry_.scrolls);
    if (geometry_.scrolls) {
        scrollBar_->setRange(0, geometry_.scrollMax);
        scrollBar_->setSingleStep(geometry_.scrollStep);
        scrollBar_->setPageStep(geometry_.scrollStep);
    } else {
        // An empty range puts the value back to 0 after a table that was scrolled.
        scrollBar_->setRange(0, 0);
    }
    // The bar takes 17 pixels and the frame's right rule one more: a scrolling grid 300 wide makes
    // a window of 318, with the bar at 300 to 316 and the rule at 317.
    const int scrollBarRoom = geometry_.scrolls ? ScrollBarWidth() + 1 : 0;
    setFixedSize(geometry_.gridWidth + scrollBarRoom, geometry_.visibleHeight + BlindHeight());
    // The cursor starts on the first row's name, the cell most lists are clicked in.
    const int nameColumn = ColumnOf(view_, ColumnRole::Name);
    cursor_ = {1, nameColumn != 0 ? nameColumn : 1};
    // Comes after the view, measures and cursor are set, because a reader may ask for them as soon
    // as the old cells are dropped.
    NotifyGridBuilt(this);
    // The copy already equals the view, so this reports no changed cell; it marks the cells as
    // shown.
    RefreshTable(view);
    SetTableTitles(view);
}

// Takes over only what may change while the grid stands: text, colour, tip, lock and choice. Row
// heights, column widths and font sizes stay as ShowTable measured them, so the view has to have
// the same rows and columns.
void ListWindow::RefreshTable(const TableView& view) {
    const bool told = cellsShown_ && QAccessible::isActive();  // a screen reader listens
    for (int row = 1; row <= RowCount(); ++row) {
        for (int column = 1; column <= ColumnCount(); ++column) {
            TableCell& shown = view_.Cell(row, column);
            const TableCell& given = view.Cell(row, column);
            if (told) {
                const CellChange change{shown.text != given.text, shown.locked != given.locked,
                                        shown.selected != given.selected};
                if (change.text || change.locked || change.chosen) {
                    NotifyCellChanged(this, row, column, change);
                }
            }
            shown.text = given.text;
            shown.textColor = given.textColor;
            shown.tip = given.tip;
            shown.locked = given.locked;
            shown.selected = given.selected;
        }
    }
    cellsShown_ = true;
    update();
}

void ListWindow::SetTableTitles(const TableView& view) {
    if (!view.caption.empty()) {
        setWindowTitle(QString::fromStdString(view.caption));
    }
    view_.rowTitle = view.rowTitle;
    view_.columnTitle = view.columnTitle;
    titlesShown_ = true;
    update();
    NotifyTitlesChanged(this);
}

// Kept by size and weight, as painting asks for a font for every cell with a text.
const QFont& ListWindow::CellFont(int pointSize, bool bold) {
    auto found = cellFonts_.find({pointSize, bold});
    if (found == cellFonts_.end()) {
        QFont font = this->font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        found = cellFonts_.emplace(std::make_pair(pointSize, bold), font).first;
    }
    return found->second;
}

void ListWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // All grid heights are added to this: scrolled by 40 it is -40, and a row at 50 is painted at
    // 10.
    const int top = -scrollBar_->value();
    const int visible = geometry_.visibleHeight;
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.save();
    painter.setClipRect(0, 0, width(), visible);
    painter.fillRect(0, top, width(), geometry_.gridHeight, kLightYellow);
    if (view_.titleRowHeight > 0) {
        QLinearGradient gradient(1, 0, geometry_.gridWidth - 1, 0);
        gradient.setColorAt(0, kGradientLeft);
        gradient.setColorAt(1, kGradientRight);
        painter.fillRect(1, top + 1, geometry_.gridWidth - 2, view_.titleRowHeight, gradient);
    }
    PaintRules(painter, top);
    if (titlesShown_) {
        PaintTitles(painter, top);
    }
    if (cellsShown_) {
        PaintCells(painter, top, visible);
    }
    if (hasFocus() && cursor_.row != 0) {
        const QRect cell = CellRect(cursor_.row, cursor_.column);
        // PaintCells leaves the clip on the last cell it drew, which would cut the cursor's frame
        // away.
        painter.setClipRect(0, 0, width(), visible);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's size at the right and bottom,
        // hence -2 there. In a cell of 60 by 20 it runs from 1 to 58 and from 1 to 18, one pixel
        // inside on every side.
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
    painter.restore();
}

void ListWindow::PaintRules(QPainter& painter, int top) {
    painter.setPen(QPen(Qt::black, 0));
    const int width = this->width();
    const int height = geometry_.gridHeight;
    const int gridWidth = geometry_.gridWidth;
    painter.drawLine(0, top, width - 1, top);
    painter.drawLine(0, top + height - 1, width - 1, top + height - 1);
    painter.drawLine(0, top, 0, top + height - 1);
    painter.drawLine(width - 1, top, width - 1, top + height - 1);

    // Each band is its size plus one pixel for the rule after it. With a title row of 20 and rows
    // of 16 the rules lie at 21, 38 and 55. The measured row and column places have to agree with
    // this walk.
    int y = 1;
    if (view_.titleRowHeight > 0) {
        y = 1 + view_.titleRowHeight;
        painter.drawLine(1, top + y, gridWidth, top + y);
        ++y;
    }
    for (int row = 1; row <= RowCount(); ++row) {
        y += view_.rowHeight[row];
        painter.drawLine(1, top + y, gridWidth, top + y);
        ++y;
    }
    int x = 1;
    if (view_.rowTitleWidth > 0) {
        x = 1 + view_.rowTitleWidth;
        painter.drawLine(x, top + 1, x, top + height);
        ++x;
    }
    for (int column = 1; column <= ColumnCount(); ++column) {
        x += view_.columnWidth[column];
        painter.drawLine(x, top + 1, x, top + height);
        ++x;
    }
}

void ListWindow::PaintTitles(QPainter& painter, int top) {
    painter.setPen(Qt::white);
    const int titleHeight = view_.titleRowHeight;
    for (int column = 1; column <= ColumnCount(); ++column) {
        const int columnWidth = view_.columnWidth[column];
        if (titleHeight < 1 || columnWidth < 1) {
            continue;
        }
        painter.setFont(TitleFont(view_.columnTitleFontSize[column]));
        const QRect box(geometry_.columnLeft[static_cast<std::size_t>(column)], top + 1,
                        columnWidth, titleHeight);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromStdString(view_.columnTitle[column]));
    }
    if (view_.rowTitleWidth < 1) {
        return;
    }
    for (int row = 1; row <= RowCount(); ++row) {
        painter.setFont(TitleFont(view_.rowTitleFontSize[row]));
        const QRect box(1, top + geometry_.rowTop[static_cast<std::size_t>(row)],
                        view_.rowTitleWidth, view_.rowHeight[row]);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromStdString(view_.rowTitle[row]));
    }
}

void ListWindow::PaintCells(QPainter& painter, int top, int visibleBottom) {
    const int rows = RowCount();
    for (int column = 1; column <= ColumnCount(); ++column) {
        const int columnWidth = view_.columnWidth[column];
        if (columnWidth < 1) {
            continue;
        }
        const int left = geometry_.columnLeft[static_cast<std::size_t>(column)];
        for (int row = 1; row <= rows; ++row) {
            const int y = top + geometry_.rowTop[static_cast<std::size_t>(row)];
            const int rowHeight = view_.rowHeight[row];
            // Skips rows wholly above or below the visible part. Scrolled by 40, a row at 24 of
            // height 16 has y = -16 and ends at 0, so it is left out; one pixel less of scrolling
            // brings it in.
            if (y + rowHeight <= 0 || y >= visibleBottom) {
                continue;
            }
            const TableCell& cell = view_.Cell(row, column);
            if (cell.text.empty()) {
                continue;
            }
            const QRect box(left, y, columnWidth, rowHeight);
            // Each text is cut at its own cell, so one that is still too wide cannot run into its
            // neighbour, and at the visible edge.
            painter.setClipRect(box.intersected(QRect(0, 0, width(), visibleBottom)));
            const QString text = QString::fromStdString(cell.text);
            // A long name, such as one of five characters in a rookie list, is set condensed
            // rather than touching the rules.
            painter.setFont(CondensedToFit(
                CellFont(cellPointSize_[static_cast<std::size_t>(CellIndex(row, column, rows))],
                         cell.selected),
                text, columnWidth - 2 * kCellTextMargin));
            painter.setPen(QtColor(cell.textColor));
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
            if (cell.selected) {
                painter.setPen(QPen(kChosenFrame, kChosenFrameWidth, Qt::SolidLine, Qt::SquareCap,
                                    Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                // The pen is 2 wide and centred on its line, so with the line one pixel inside,
                // the frame fills the cell's outermost two pixels and stays within the clip.
                painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
            }
        }
    }
}

int ListWindow::CellUnder(const QPoint& point) const {
    // The strip below the grid is excluded first: scrolled by 40 with 200 visible, a point at 205
    // would otherwise hit the hidden row at 245.
    if (!cellsShown_ || point.y() < 0 || point.y() >= geometry_.visibleHeight) {
        return 0;
    }
    const CellAt at = CellAtPoint(view_, geometry_, point.x(), point.y() + scrollBar_->value());
    if (at.row == 0) {
        return 0;
    }
    return CellIndex(at.row, at.column, RowCount());
}

// Only remembers the cell; the click counts on release. A press of another button clears it, and
// so calls off a click under way.
void ListWindow::mousePressEvent(QMouseEvent* event) {
    pressedCell_ = event->button() == Qt::LeftButton ? CellUnder(event->position().toPoint()) : 0;
}

void ListWindow::mouseReleaseEvent(QMouseEvent* event) {
    const int cell = pressedCell_;
    pressedCell_ = 0;
    const bool focusUntold = std::exchange(focusUntold_, false);
    if (event->button() != Qt::LeftButton || cell == 0 ||
        CellUnder(event->position().toPoint()) != cell) {
        // The focus came with this press but no cell was clicked, so the cell the cursor stayed on
        // is told now.
        if (focusUntold) {
            NotifyCursorMoved(this);
        }
        return;
    }
    // The cursor goes where the click went; the grid stays where the player sees it.
    PressCell(CellRow(cell, RowCount()), CellColumn(cell, RowCount()));
}

// Does not look at the lock; a screen reader's action does that before calling. The signal goes
// last, when the cursor already stands on the cell.
void ListWindow::PressCell(int row, int column) {
    cursor_ = {row, column};
    update();
    NotifyCursorMoved(this);
    emit CellClicked(row, column);
}

// Relative to the widget: a row scrolled off the top has a negative y. Row and column start at 1.
QRect ListWindow::CellRect(int row, int column) const {
    return {geometry_.columnLeft[static_cast<std::size_t>(column)],
            geometry_.rowTop[static_cast<std::size_t>(row)] - scrollBar_->value(),
            view_.columnWidth[column], view_.rowHeight[row]};
}

QRect ListWindow::TitleRect(int column) const {
    return {geometry_.columnLeft[static_cast<std::size_t>(column)], 1 - scrollBar_->value(),
            view_.columnWidth[column], view_.titleRowHeight};
}

QRect ListWindow::VisibleGrid() const {
    return {0, 0, geometry_.gridWidth, geometry_.visibleHeight};
}

// A title answers with row 0 and its column. Unlike CellUnder, this leaves the test against the
// visible part to the caller.
CellAt ListWindow::GridCellAt(const QPoint& point) const {
    const int y = point.y() + scrollBar_->value();
    if (const int column = TitleColumnAtPoint(view_, geometry_, point.x(), y)) {
        return {0, column};
    }
    return CellAtPoint(view_, geometry_, point.x(), y);
}

void ListWindow::MoveCursor(int row, int column) {
    // An arrow at the edge stays there. std::clamp needs a lower bound no higher than the upper,
    // so the table must have a row and a column.
    cursor_ = {std::clamp(row, 1, RowCount()), std::clamp(column, 1, ColumnCount())};
    // The grid scrolls to keep the cursor's row in view, from above with the height of the title
    // row to spare, so that the first row brings the titles back.
    const int top = geometry_.rowTop[static_cast<std::size_t>(cursor_.row)];
    // Includes the rule under the row. A row at 200 of height 16 ends at 217; with 150 visible and
    // no scrolling the bar goes to 67.
    const int bottom = top + view_.rowHeight[cursor_.row] + 1;
    // The 2 are the rules above and below the title row: with a title row of 20 the first row is
    // at 22, which gives 0. Without one it gives -1, which the scroll bar limits to 0.
    const int above = top - view_.titleRowHeight - 2;
    if (above < scrollBar_->value()) {
        scrollBar_->setValue(above);
    } else if (bottom > scrollBar_->value() + geometry_.visibleHeight) {
        scrollBar_->setValue(bottom - geometry_.visibleHeight);
    }
    // The bar repaints only when its value changes, and the cursor's frame moves either way.
    update();
    NotifyCursorMoved(this);
}

void ListWindow::keyPressEvent(QKeyEvent* event) {
    if (!cellsShown_ || cursor_.row == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            MoveCursor(cursor_.row, cursor_.column - 1);
            return;
        case Qt::Key_Right:
            MoveCursor(cursor_.row, cursor_.column + 1);
            return;
        case Qt::Key_Up:
            MoveCursor(cursor_.row - 1, cursor_.column);
            return;
        case Qt::Key_Down:
            MoveCursor(cursor_.row + 1, cursor_.column);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter on the number pad carries the keypad modifier. With Shift, Ctrl or Alt the key
            // goes to the base class, which passes it on to the parent.
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                PressCell(cursor_.row, cursor_.column);
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void ListWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // A press of the mouse gives the focus before the list sees the press: the cell it clicks is
    // told once the click is done, not the cursor it leaves.
    focusUntold_ = event->reason() == Qt::MouseFocusReason;
    // Focus by Tab or from code has no click to follow, so the cursor's cell is told at once.
    if (!focusUntold_) {
        NotifyCursorMoved(this);
    }
}

void ListWindow::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

QString ListWindow::TipAt(const QPoint& point) const {
    if (point.y() < 0 || point.y() >= geometry_.visibleHeight) {
        return {};
    }
    const int y = point.y() + scrollBar_->value();
    if (titlesShown_) {
        if (const int column = TitleColumnAtPoint(view_, geometry_, point.x(), y)) {
            return QString::fromStdString(view_.columnLegend[column]);
        }
    }
    const CellAt at = CellAtPoint(view_, geometry_, point.x(), y);
    if (!cellsShown_ || at.row == 0) {
        return {};
    }
    return QString::fromStdString(view_.Cell(at.row, at.column).tip);
}

bool ListWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        if (tip.isEmpty()) {
            // Takes away the tip of the cell the mouse came from.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void ListWindow::wheelEvent(QWheelEvent* event) {
    // The wheel over the grid turns its scroll bar, in the bar's own steps.
    if (scrollBar_->isEnabled()) {
        QCoreApplication::sendEvent(scrollBar_, event);
    } else {
        event->ignore();
    }
}
