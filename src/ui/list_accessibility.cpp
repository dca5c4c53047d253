/*
 * Answers Qt's accessibility queries about a list window, whose cells are painted and so are no
 * widgets of their own. The factory makes a table object for the window; the table makes an object
 * for a cell when it is first asked for and reads text and state from the window's current view.
 * Table, cells and events share one child numbering, so the number in an event leads back to the
 * same cell. The notifying functions send events only while accessibility is active and the table
 * is available.
 */
#include "ui/list_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "ui/list_window.h"

namespace {

// A cell's place among the table's children; row 0 is the row of the column titles.
int ChildOf(int row, int column, int columns) {
    // Rows and columns count from 1, the result from 0. With 5 columns the titles are 0 to 4, and
    // row 2, column 3 is 2 * 5 + 3 - 1 = 12; child() undoes it with 12 / 5 = 2 and 12 % 5 + 1 = 3.
    return row * columns + column - 1;
}

// One cell of the grid, or one column title (row 0).
class AccessibleListCell : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
  public:
    AccessibleListCell(ListWindow* list, int row, int column)
        : list_(list), row_(row), column_(column) {}

    bool isValid() const override {
        // The guarded pointer is null once the window is destroyed, and a smaller grid leaves
        // older cells outside its bounds. The methods below that read the view rely on both having
        // been ruled out.
        return list_ && row_ <= list_->RowCount() && column_ <= list_->ColumnCount();
    }
    // A cell has no QObject, so events about it are sent for the list with the cell's child
    // number.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const TableView& view = list_->ShownView();
        const bool title = row_ == 0;
        if (t == QAccessible::Name) {
            const bool shown = title ? list_->TitlesShown() : list_->CellsShown();
            return !shown  ? QString()
                   : title ? QString::fromStdString(view.columnTitle[column_])
                           : QString::fromStdString(view.Cell(row_, column_).text);
        }
        if (t == QAccessible::Description) {
            return QString::fromStdString(title ? view.columnLegend[column_]
                                                : view.Cell(row_, column_).tip);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Both rectangles already take the scroll position into account. They are not cut to the
        // visible part of the grid.
        const QRect cell = row_ == 0 ? list_->TitleRect(column_) : list_->CellRect(row_, column_);
        return {list_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QRect cell = row_ == 0 ? list_->TitleRect(column_) : list_->CellRect(row_, column_);
        state.invisible = !list_->isVisible();
        // A cell that is partly scrolled out still meets the visible grid and counts as on screen.
        state.offscreen = !list_->VisibleGrid().intersects(cell);
        if (row_ == 0) {
            return state;
        }
        const TableCell& shown = list_->ShownView().Cell(row_, column_);
        state.disabled = shown.locked;
        state.focusable = true;
        state.focused = list_->CursorHasFocus() && list_->Cursor().row == row_ &&
                        list_->Cursor().column == column_;
        state.selectable = true;
        state.selected = shown.selected;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // A title offers neither interface, which keeps row 0 out of the methods below that look
        // up a cell. The cast selects the requested base, because the caller gets a bare void
        // pointer.
        if (type == QAccessible::TableCellInterface && row_ != 0) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface && row_ != 0) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface, counting from 0.
    bool isSelected() const override { return list_->ShownView().Cell(row_, column_).selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The title is fetched by child number because cellAt() reaches only the rows under the
        // titles.
        return {table()->child(ChildOf(0, column_, list_->ColumnCount()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: a cell is pressed as it is clicked, unless it is locked.
    QStringList actionNames() const override {
        if (list_->ShownView().Cell(row_, column_).locked) {
            return {};
        }
        return {pressAction()};
    }
    void doAction(const QString& actionName) override {
        // The lock is looked up again at the time of the press, since the cell may have been
        // locked after the names were handed out. PressCell also moves the cursor here.
        if (actionName == pressAction() && !actionNames().isEmpty()) {
            list_->PressCell(row_, column_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Row() const { return row_; }
    int Column() const { return column_; }
    const ListWindow* List() const { return list_; }

  private:
    QPointer<ListWindow> list_;
    int row_;
    int column_;
};

// The list window as a table. Its cells are made when asked for and kept, registered with Qt's
// accessibility, until the window goes or its grid is built anew.
class AccessibleList : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit AccessibleList(ListWindow* list) : QAccessibleWidget(list, QAccessible::Table) {}
    ~AccessibleList() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return List()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return GridChildren() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) {
            return nullptr;
        }
        // Numbers past the grid belong to the real child widgets. With 3 rows and 5 columns the
        // grid takes 0 to 19, and 20 is the first widget, asked from the base class as 0.
        if (index >= GridChildren()) {
            return QAccessibleWidget::child(index - GridChildren());
        }
        const int columns = List()->ColumnCount();
        return Cell(index / columns, index % columns + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* cell = dynamic_cast<const AccessibleListCell*>(child)) {
            return cell->List() == List() ? ChildOf(cell->Row(), cell->Column(), columnCount())
                                          : -1;
        }
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : GridChildren() + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The place comes in screen pixels. The test against the visible grid comes first, because
        // GridCellAt adds the scroll position and would find rows hidden below the edge.
        const QPoint at = List()->mapFromGlobal(QPoint(x, y));
        if (List()->VisibleGrid().contains(at)) {
            // The column is tested and not the row, since a title comes back with row 0 and a real
            // column.
            if (const CellAt cell = List()->GridCellAt(at); cell.column != 0) {
                return Cell(cell.row, cell.column);
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        const CellAt cursor = List()->Cursor();
        if (List()->CursorHasFocus() && List()->CellsShown() && cursor.row != 0) {
            return Cell(cursor.row, cursor.column);
        }
        return QAccessibleWidget::focusChild();
    }

    // QAccessibleTableInterface, counting from 0.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Counts from 0 without the titles: cellAt(0, 0) is row 1, column 1 of the view.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return Cell(row + 1, column + 1);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> chosen;
        for (int row = 1; row <= rowCount(); ++row) {
            for (int column = 1; column <= columnCount(); ++column) {
                if (List()->ShownView().Cell(row, column).selected) {
                    chosen.append(Cell(row, column));
                }
            }
        }
        return chosen;
    }
    QString columnDescription(int column) const override {
        return QString::fromStdString(List()->ShownView().columnLegend[column + 1]);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return List()->ColumnCount(); }
    int rowCount() const override { return List()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Which cells are chosen is the camp's to say, by clicks.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A child number depends on the column count: number 12 is row 2, column 3 with 5 columns, but
    // row 3, column 1 with 4. Cells kept over a rebuilt grid would answer for wrong places.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

  private:
    // Holds ids, not pointers, because Qt's registry has the cells; mutable, since const queries
    // fill it.
    mutable std::map<int, QAccessible::Id> cells_;  // by child index

    ListWindow* List() const { return static_cast<ListWindow*>(widget()); }
    int GridChildren() const { return (List()->RowCount() + 1) * List()->ColumnCount(); }

    // Gives the same object for a place each time until ForgetCells(). Row 0 is a title; columns
    // start at 1.
    QAccessibleInterface* Cell(int row, int column) const {
        const int index = ChildOf(row, column, List()->ColumnCount());
        const auto known = cells_.find(index);
        if (known != cells_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* cell = new AccessibleListCell(List(), row, column);
        // Registering hands the object to Qt, which deletes it when ForgetCells() gives up its id;
        // pointers got from Cell() end there.
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    void ForgetCells() {
        for (const auto& [index, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
    }
};

QAccessibleInterface* ListAccessibilityFactory(const QString& className, QObject* object) {
    // Qt asks with the object's own class name and then with those of its base classes. The name
    // match is what makes the cast below valid; nullptr leaves the object to the other factories.
    if (className == QLatin1String("ListWindow") && object != nullptr && object->isWidgetType()) {
        return new AccessibleList(static_cast<ListWindow*>(object));
    }
    return nullptr;
}

// The list's table, as Qt's accessibility has it; nullptr where the program did not install the
// tables, or while no screen reader listens.
QAccessibleTableInterface* ListenedTable(ListWindow* list) {
    // Asked first, because the query below would make the table object for a window nobody reads.
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    // Without the factory the list has at most a plain widget interface, which has no table.
    return table != nullptr ? table->tableInterface() : nullptr;
}

void Notify(ListWindow* list, QAccessible::Event type, int child) {
    QAccessibleEvent event(list, type);
    // The child number stands for the cell, as ChildOf() counts it; -1 means the list itself.
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallListAccessibility() {
    QAccessible::installFactory(ListAccessibilityFactory);
}

void NotifyGridBuilt(ListWindow* list) {
    if (ListenedTable(list) != nullptr) {
        QAccessibleTableModelChangeEvent event(list, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);  // the table forgets the cells it had made
    }
}

void NotifyCursorMoved(ListWindow* list) {
    const CellAt cursor = list->Cursor();
    if (ListenedTable(list) != nullptr && list->CursorHasFocus() && cursor.row != 0) {
        Notify(list, QAccessible::Focus, ChildOf(cursor.row, cursor.column, list->ColumnCount()));
    }
}

void NotifyCellChanged(ListWindow* list, int row, int column, const CellChange& change) {
    if (ListenedTable(list) == nullptr) {
        return;
    }
    const int child = ChildOf(row, column, list->ColumnCount());
    if (change.text) {
        Notify(list, QAccessible::NameChanged, child);
    }
    // One event covers both states. Its flags say which states changed, not what they are now: a
    // cell that is unlocked sets disabled as well.
    if (change.locked || change.chosen) {
        QAccessible::State changed;
        changed.disabled = change.locked;
        changed.selected = change.chosen;
        QAccessibleStateChangeEvent event(list, changed);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyTitlesChanged(ListWindow* list) {
    if (ListenedTable(list) == nullptr) {
        return;
    }
    // The list's own name is its window title, which is set along with the titles.
    Notify(list, QAccessible::NameChanged, -1);
    for (int column = 1; column <= list->ColumnCount(); ++column) {
        Notify(list, QAccessible::NameChanged, ChildOf(0, column, list->ColumnCount()));
    }
}
