// What a screen reader finds, walked through Qt's accessibility offscreen: a list's cells with
// their texts, places, headers and states, the focused cell and the events as the cursor moves or
// a cell turns locked; the status window's texts and the message box's.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "game/screen.h"
#include "qt_test_support.h"
#include "ui/list_accessibility.h"
#include "ui/list_window.h"
#include "ui/message_box.h"
#include "ui/team_status_window.h"

namespace {

// A rookie list of three players: names, a rating and the strength, the second name locked, the
// first one's rating chosen.
TableView RookieList() {
    TableView view;
    view.Resize(3, 3);
    view.kind = TableKind::RookieFielderList;
    view.caption = "新人野手一覧";
    view.titleRowHeight = 20;
    const char* titles[] = {"名前", "肩", "指数"};
    const char* legends[] = {"選手の名前", "肩の強さ", "能力の指数"};
    // The view counts rows and columns from 1, the arrays from 0: column 2 takes titles[1]. Column
    // 1 is 100 pixels wide and the others 40, widths the cell test compares with each cell's
    // rectangle.
    for (int column = 1; column <= 3; ++column) {
        view.columnWidth[column] = column == 1 ? 100 : 40;
        view.columnTitle[column] = titles[column - 1];
        view.columnLegend[column] = legends[column - 1];
    }
    const char* names[] = {"浅楠", "鷹尾", "笹岡"};
    for (int row = 1; row <= 3; ++row) {
        view.rowHeight[row] = 20;
        view.Cell(row, 1).text = names[row - 1];
        // Row 1 gets "野手力 21", row 3 "野手力 23". Only the names have a tip, so the other cells must
        // give an empty description.
        view.Cell(row, 1).tip = "野手力 " + std::to_string(20 + row);
        view.Cell(row, 2).text = "C";
        view.Cell(row, 3).text = std::to_string(300 + row);
    }
    // The locked cell (2, 1) and the chosen cell (1, 2) mirror each other, so code that swaps row
    // and column, or locked and selected, fails the tests.
    view.Cell(2, 1).locked = true;
    view.Cell(2, 1).textColor = kColorBlue;
    view.Cell(1, 2).selected = true;
    view.Cell(1, 2).textColor = kColorGrey;
    return view;
}

// A copy of what the tests need from one accessibility event, since the event itself is not to be
// kept after the handler returns. Targets are compared by address, so a cell has to keep the same
// interface from one query to the next.
struct Event {
    QAccessible::Event type;
    QAccessibleInterface* target;
    QAccessible::State changed;
    // Taken while the event is handled: asked later, the target would name the cell focused by
    // then, and the order of focus changes could not be checked.
    QAccessibleInterface* focusChild;  // of the target, as it was told
};
// At namespace scope because Qt's update handler is a plain function pointer with no room for a
// test object. It is shared by all tests, and init() empties it before each one.
std::vector<Event> events;

void Record(QAccessibleEvent* event) {
    QAccessible::State changed;
    // Only a StateChanged event may be cast to the state change class. For other types the flags
    // stay all clear.
    if (event->type() == QAccessible::StateChanged) {
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    QAccessibleInterface* target = event->accessibleInterface();
    events.push_back({event->type(), target, changed, target->focusChild()});
}

// The texts of an interface and of everything below it.
QStringList TextsBelow(QAccessibleInterface* iface) {
    // Depth first, a parent before its children. Only names are gathered, so a text that is
    // present merely as a description is not found here.
    QStringList texts{iface->text(QAccessible::Name)};
    for (int i = 0; i < iface->childCount(); ++i) {
        texts << TextsBelow(iface->child(i));
    }
    return texts;
}

}  // namespace

// The tests share one shown list and its interface, filled once in initTestCase(). Qt Test runs
// the slots in the order declared, so a test that changes the table's contents has to put them
// back for those after it.
class ListAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void theListIsATableOfItsCells();
    void cellsHaveTheirTextsHeadersAndStates();
    void aCellIsPressedAsItIsClicked();
    void theCursorIsTheFocusedCellAndTellsWhereItGoes();
    void aListWithoutTheFocusTellsNoFocus();
    void aCellTurningLockedOrChangingIsTold();
    void theStatusWindowAndTheMessageAreRead();

  private:
    ListWindow list_;
    // Borrowed: Qt's accessibility cache owns the interface, so nothing here deletes it.
    QAccessibleInterface* table_ = nullptr;
};

void ListAccessibilityTest::initTestCase() {
    // Comes before the first query for list_, because Qt keeps the interface it first makes for an
    // object and would go on handing out that one.
    InstallListAccessibility();
    // Qt passes its events on only while a screen reader listens: the test listens as one does,
    // through the platform's accessibility, as Qt's own tests do.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    // The handler is process-wide and takes the events in place of the platform: Record sees those
    // of every widget, not only of list_.
    QAccessible::installUpdateHandler(Record);
    list_.ShowTable(RookieList());
    list_.show();
    QApplication::setActiveWindow(&list_);
    // A widget has the keyboard focus only in the active window, so the focus tests depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&list_));
    table_ = QAccessible::queryAccessibleInterface(&list_);
    QVERIFY(table_ != nullptr);
}

// Runs before each test, so events from the set-up or from an earlier test are not counted. Tests
// that cause events while preparing clear the record once more themselves.
void ListAccessibilityTest::init() {
    events.clear();
}

void ListAccessibilityTest::theListIsATableOfItsCells() {
    QCOMPARE(table_->role(), QAccessible::Table);
    QCOMPARE(table_->text(QAccessible::Name), QStringLiteral("新人野手一覧"));
    QAccessibleTableInterface* table = table_->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 3);
    // Columns count from 0 here, so 1 is the view's column 2. The description is the column's
    // legend, not its short title "肩".
    QCOMPARE(table->columnDescription(1), QStringLiteral("肩の強さ"));
    // The titles, the cells row by row, then the scroll bar.
    QCOMPARE(table_->childCount(), 3 + 9 + 1);
    // The scroll bar stays the last child although three rows fit without scrolling.
    QCOMPARE(table_->child(12)->role(), QAccessible::ScrollBar);
    for (int i = 0; i < table_->childCount(); ++i) {
        QAccessibleInterface* child = table_->child(i);
        QVERIFY(child != nullptr);
        // child() and indexOfChild() have to undo each other, and each child has to lead back to
        // the table, for a reader to walk the tree both ways.
        QCOMPARE(table_->indexOfChild(child), i);
        QCOMPARE(child->parent(), table_);
    }
    // The titles take places 0 to 2, so the first cell is child 3. By the same order the cell at
    // (2, 1), counted from 0, is 3 + 2 * 3 + 1 = 10.
    QCOMPARE(table_->child(3), table->cellAt(0, 0));
    // Rows run from 0 to 2, so 3 is the first one past the end and gives no cell.
    QCOMPARE(table->cellAt(3, 0), nullptr);
    // The camp's chosen cells are the selected ones.
    QCOMPARE(table->selectedCellCount(), 1);
    // The view's chosen cell (1, 2) is (0, 1) here: accessibility counts from 0, one less than the
    // view in both row and column.
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{table->cellAt(0, 1)});
    // A point of the screen finds the cell there.
    const QRect name = list_.CellRect(3, 1);
    // CellRect() is in the list's own coordinates while childAt() takes those of the screen, hence
    // the mapping.
    const QPoint onScreen = list_.mapToGlobal(name.center());
    QCOMPARE(table_->childAt(onScreen.x(), onScreen.y()), table->cellAt(2, 0));
}

void ListAccessibilityTest::cellsHaveTheirTextsHeadersAndStates() {
    QAccessibleTableInterface* table = table_->tableInterface();
    // The expected values come from a fresh table, not from list_, so this holds only while list_
    // still shows what RookieList() builds.
    const TableView view = RookieList();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            const TableCell& shown = view.Cell(row + 1, column + 1);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromStdString(shown.text));
            QCOMPARE(cell->text(QAccessible::Description), QString::fromStdString(shown.tip));
            // The rectangle is the cell without its rules: the column's width by the row height of
            // 20, placed on the screen.
            QCOMPARE(cell->rect(),
                     QRect(list_.mapToGlobal(list_.CellRect(row + 1, column + 1).topLeft()),
                           QSize(view.columnWidth[column + 1], 20)));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place != nullptr);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table(), table_);
            QCOMPARE(place->isSelected(), shown.selected);
            // Each cell has exactly one header, its column's: the title is the header's name and
            // the legend its description.
            const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.front()->text(QAccessible::Name),
                     QString::fromStdString(view.columnTitle[column + 1]));
            QCOMPARE(headers.front()->text(QAccessible::Description),
                     QString::fromStdString(view.columnLegend[column + 1]));
            const QAccessible::State state = cell->state();
            QCOMPARE(bool(state.disabled), shown.locked);
            QCOMPARE(bool(state.selected), shown.selected);
            QVERIFY(state.focusable);
            QVERIFY(!state.offscreen);
            // Whether it can be clicked: only a locked cell cannot.
            QCOMPARE(cell->actionInterface()->actionNames().isEmpty(), shown.locked);
        }
    }
}

void ListAccessibilityTest::aCellIsPressedAsItIsClicked() {
    QAccessibleTableInterface* table = table_->tableInterface();
    QSignalSpy clicked(&list_, &ListWindow::CellClicked);
    // A press through accessibility has to end in the same signal as a mouse click. The signal
    // counts from 1, so cellAt(2, 2) arrives as (3, 3).
    table->cellAt(2, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.front(), (QList<QVariant>{3, 3}));
    // This is the view's cell (2, 1), the locked one, so the count stays at 1.
    table->cellAt(1, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);  // locked: nothing
}

void ListAccessibilityTest::theCursorIsTheFocusedCellAndTellsWhereItGoes() {
    QAccessibleTableInterface* table = table_->tableInterface();
    list_.PressCell(1, 1);
    list_.setFocus();
    QTRY_VERIFY(list_.hasFocus());
    // Cursor() counts from 1 and cellAt() from 0. The place is read from the list rather than
    // assumed.
    QAccessibleInterface* cursor = table->cellAt(list_.Cursor().row - 1, list_.Cursor().column - 1);
    QCOMPARE(table_->focusChild(), cursor);
    QVERIFY(cursor->state().focused);

    // Cleared only after the focus has settled, or the events of setFocus() would be counted with
    // those of the keys.
    events.clear();
    QTest::keyClick(&list_, Qt::Key_Down);
    QTest::keyClick(&list_, Qt::Key_Right);
    QAccessibleInterface* moved = table->cellAt(list_.Cursor().row - 1, list_.Cursor().column - 1);
    QCOMPARE(table_->focusChild(), moved);
    QVERIFY(moved->state().focused);
    // The interface of the old cell is still valid and is asked again: its state has to follow the
    // cursor, not stay as first read.
    QVERIFY(!cursor->state().focused);
    std::vector<QAccessibleInterface*> focused;
    for (const Event& event : events) {
        if (event.type == QAccessible::Focus) {
            focused.push_back(event.target);
        }
    }
    // One Focus event for each key, two in all, and the last names the cell where the cursor
    // ended.
    QCOMPARE(focused.size(), 2u);
    QCOMPARE(focused.back(), moved);
    // Every row has "C" in column 2, so this text confirms the column, not the row.
    QCOMPARE(moved->text(QAccessible::Name), QStringLiteral("C"));
}

// A cell pressed while the focus is elsewhere (a screen reader's press, a click that gives the
// list the focus) is told as the focus only once the list has it, and only the cell pressed.
void ListAccessibilityTest::aListWithoutTheFocusTellsNoFocus() {
    QWidget window;
    auto* elsewhere = new QLineEdit(&window);
    auto* list = new ListWindow(&window);
    list->ShowTable(RookieList());
    // The 30 pixels above the list are left to the line edit, and the window is made as much
    // taller so the whole list stays inside it.
    list->move(0, 30);
    window.resize(list->width(), list->height() + 30);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(list)->tableInterface();
    // The cells told as the focus (nullptr for none): Qt tells the list's own focus, whose
    // focused cell is then asked for.
    const auto focusEvents = [] {
        std::vector<QAccessibleInterface*> focused;
        for (const Event& event : events) {
            if (event.type == QAccessible::Focus) {
                QAccessibleInterface* cell =
                    event.target->role() == QAccessible::Cell ? event.target : event.focusChild;
                const bool isCell = cell != nullptr && cell->role() == QAccessible::Cell;
                // An event that names no cell keeps its place as nullptr, so the comparisons below
                // check the number and order of events too.
                focused.push_back(isCell ? cell : nullptr);
            }
        }
        return focused;
    };

    QSignalSpy clicked(list, &ListWindow::CellClicked);
    events.clear();
    table->cellAt(2, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press still counts as a click, though the focus stays in the line edit.
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!list->hasFocus());
    QCOMPARE(focusEvents(), std::vector<QAccessibleInterface*>{});

    events.clear();
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->CellRect(1, 3).center());
    // The spy is not cleared between the two presses, so the mouse click makes the total 2.
    QCOMPARE(clicked.size(), 2);
    QVERIFY(list->hasFocus());
    // Qt tells the list as it takes the focus, before the click is done: no cell is focused
    // yet, then the cell clicked.
    const std::vector<QAccessibleInterface*> told = focusEvents();
    QCOMPARE(told, (std::vector<QAccessibleInterface*>{nullptr, table->cellAt(0, 2)}));
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->focusChild(), table->cellAt(0, 2));
}

void ListAccessibilityTest::aCellTurningLockedOrChangingIsTold() {
    QAccessibleTableInterface* table = table_->tableInterface();
    // Starts from the table already shown and differs in three cells, so the refresh has to tell
    // three events and nothing for the six cells left alone.
    TableView view = RookieList();
    view.Cell(3, 1).locked = true;  // a rookie placed elsewhere
    // The cell changes its colour along with its lock, yet only one event is expected for it.
    view.Cell(3, 1).textColor = kColorBlue;
    view.Cell(1, 2).selected = false;  // a camp point taken back
    view.Cell(1, 3).text = "310";
    list_.RefreshTable(view);

    QAccessibleInterface* locked = table->cellAt(2, 0);
    QAccessibleInterface* unchosen = table->cellAt(0, 1);
    QAccessibleInterface* renamed = table->cellAt(0, 2);
    QCOMPARE(events.size(), 3u);
    // Finds an event by type and target, whatever the order, or gives nullptr. The pointer goes
    // into the shared record, so it holds only until another event is added.
    const auto told = [](QAccessible::Event type, QAccessibleInterface* target) {
        for (const Event& event : events) {
            if (event.type == type && event.target == target) {
                return &event;
            }
        }
        return static_cast<const Event*>(nullptr);
    };
    QVERIFY(told(QAccessible::StateChanged, locked) != nullptr);
    QVERIFY(told(QAccessible::StateChanged, locked)->changed.disabled);
    QVERIFY(locked->state().disabled);
    QVERIFY(locked->actionInterface()->actionNames().isEmpty());
    // The flags say which states changed, not their new values: selected is set here although the
    // cell is no longer selected, so the state itself is asked next.
    QVERIFY(told(QAccessible::StateChanged, unchosen)->changed.selected);
    QVERIFY(!unchosen->state().selected);
    QVERIFY(told(QAccessible::NameChanged, renamed) != nullptr);
    QCOMPARE(renamed->text(QAccessible::Name), QStringLiteral("310"));
    // Puts the shared list back as the other tests expect it.
    list_.RefreshTable(RookieList());
}

void ListAccessibilityTest::theStatusWindowAndTheMessageAreRead() {
    TeamStatusWindow status;
    status.TeamLabel()->setText(QStringLiteral("白砂タートルズ"));
    status.ManagerLabel()->setText(QStringLiteral("柊木慎吾"));
    status.GameStateLabel()->setText(QStringLiteral("キャンプ"));
    status.ExplanationLabel()->setText(QStringLiteral("選手一覧ウィンドウから選んでください。"));
    status.SetPointsLeft(QStringLiteral("残り 3 ポイント"));
    // The window is never shown: its texts have to be readable from the widgets alone.
    const QStringList texts = TextsBelow(QAccessible::queryAccessibleInterface(&status));
    // Besides the five texts set above, the captions and the two buttons' texts, which the window
    // brings itself, have to be found.
    for (const char* shown :
         {"白砂タートルズ", "柊木慎吾", "キャンプ", "選手一覧ウィンドウから選んでください。",
          "残り 3 ポイント", "チーム", "監督", "実行(E)", "取消(C)"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(shown)), shown);
    }
    // The team's name is read with its caption.
    const auto labelled =
        QAccessible::queryAccessibleInterface(status.TeamLabel())->relations(QAccessible::Label);
    // Each relation pairs an interface with its kind; the first part is the caption that labels
    // the team's name.
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.front().first->text(QAccessible::Name), QStringLiteral("チーム"));

    // The message separates its lines with \r, and the text read back has to have \n in its place.
    MessageBox box("抽選の結果、交渉権を逃しました。\r代わりの選手を指名してください。",
                   MessageButtons::Ok, "1位指名の結果");
    // Cleared after the box is built, so the Alert looked for below has to come from showing it.
    events.clear();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
    const QString text =
        QStringLiteral("抽選の結果、交渉権を逃しました。\n代わりの選手を指名してください。");
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("1位指名の結果"));
    QCOMPARE(read->text(QAccessible::Description), text);
    // TextsBelow() gathers names only, so the message has to be the name of something in the box
    // as well as the box's description.
    QVERIFY(TextsBelow(read).contains(text));
    QVERIFY(std::any_of(events.begin(), events.end(), [read](const Event& event) {
        return event.type == QAccessible::Alert && event.target == read;
    }));
}

KELVORO_QTEST_MAIN(ListAccessibilityTest)
#include "list_accessibility_test.moc"
