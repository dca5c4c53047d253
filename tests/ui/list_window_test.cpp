// The table window's grid: its geometry, its scroll bar, what it paints and how a click is
// decoded into (row, column), on the offscreen platform (96 dots per inch).

#include <QImage>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "qt_test_support.h"
#include "table/list_columns.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/qt_screen.h"

namespace {

// A list as the program builds them: rows and title of 20 pixels, a 150-pixel name column and
// narrower rating columns.
TableView MakeList(int rows, int columns) {
    TableView view;
    view.Resize(rows, columns);
    view.kind = TableKind::RookieFielderList;
    view.titleRowHeight = 20;
    for (int row = 1; row <= rows; ++row) {
        view.rowHeight[row] = 20;
    }
    for (int column = 1; column <= columns; ++column) {
        view.columnWidth[column] = column == 1 ? 150 : 22;
        view.columnTitleFontSize[column] = 15;
        view.columnTitle[column] = column == 1 ? "名前" : "肩";
    }
    return view;
}

struct Click {
    QPoint at;
    int row, column;  // row 0: no click reaches the rules
};

QList<QPair<int, int>> ClicksAt(ListWindow& table, const std::vector<Click>& clicks) {
    QSignalSpy spy(&table, &ListWindow::CellClicked);
    QList<QPair<int, int>> decoded;
    for (const Click& click : clicks) {
        spy.clear();
        QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, click.at);
        decoded.append(spy.isEmpty() ? qMakePair(0, 0)
                                     : qMakePair(spy.front()[0].toInt(), spy.front()[1].toInt()));
    }
    return decoded;
}

// The contrast ratio of two colours by their relative luminance, as WCAG 2 defines them.
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QList<QPair<int, int>> Expected(const std::vector<Click>& clicks) {
    QList<QPair<int, int>> expected;
    for (const Click& click : clicks) {
        expected.append(qMakePair(click.row, click.row == 0 ? 0 : click.column));
    }
    return expected;
}

int PixelsOf(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void sixteenRowsFitWithoutScrolling();
    void twentyRowsScrollByOneRowPitch();
    void clicksDecodeAtTheEdgesOfCells();
    void clicksFollowTheScrolledGrid();
    void paintsSurfaceRulesGradientAndCellColours();
    void longNamesKeepClearOfTheRules();
    void theLongestNameASavedLineHoldsShowsWhole();
    void fontSizesAndCaption();
    void screenShowsAFixedChildWithoutCloseBox();
    void keyboardCursorMovesAndClicks();
    void titlesExplainTheirColumnsAndCellsShowTheirTips();
};

void ListWindowTest::sixteenRowsFitWithoutScrolling() {
    ListWindow table;
    table.ShowTable(MakeList(16, 19));
    const TableGeometry& geometry = table.Geometry();
    QCOMPARE(geometry.gridWidth, 1 + 151 + 18 * 23);
    QCOMPARE(geometry.gridHeight, 20 + 2 + 16 * 21);  // 358
    QCOMPARE(geometry.visibleHeight, 358);
    QCOMPARE(table.ScrollBarWidth(), 17);
    // No scroll bar where none is needed: the window ends at the grid's last rule.
    QCOMPARE(table.size(), QSize(geometry.gridWidth, 358 + ListWindow::BlindHeight()));
    QCOMPARE(ListWindow::BlindHeight(), 8);
    QVERIFY(table.ScrollBar()->isHidden());
}

void ListWindowTest::twentyRowsScrollByOneRowPitch() {
    ListWindow table;
    table.ShowTable(MakeList(20, 3));
    const TableGeometry& geometry = table.Geometry();
    QCOMPARE(geometry.gridHeight, 442);
    QCOMPARE(geometry.visibleHeight, 400);
    QCOMPARE(table.size(), QSize(geometry.gridWidth + 17 + 1, 400 + 8));
    QVERIFY(!table.ScrollBar()->isHidden());
    QCOMPARE(table.ScrollBar()->geometry(), QRect(geometry.gridWidth, 0, 17, 400));
    QCOMPARE(table.ScrollBar()->height(), 400);
    QCOMPARE(table.ScrollBar()->minimum(), 0);
    QCOMPARE(table.ScrollBar()->maximum(), 42);
    QCOMPARE(table.ScrollBar()->singleStep(), 21);
    QCOMPARE(table.ScrollBar()->pageStep(), 21);
    QVERIFY(!table.ScrollBar()->hasTracking());  // a dragged thumb moves the grid when released

    // An uneven pitch rounds half to even: (401 + 80) / 2 = 240.5 -> 240, (61 + 20) / 2 -> 40.
    TableView uneven = MakeList(2, 1);
    uneven.rowHeight[1] = 400;
    uneven.rowHeight[2] = 79;
    QCOMPARE(MeasureTable(uneven).scrollStep, 240);
    uneven.rowHeight[1] = 60;
    uneven.rowHeight[2] = 19;
    uneven.titleRowHeight = 400;
    QCOMPARE(MeasureTable(uneven).scrollStep, 40);
}

void ListWindowTest::clicksDecodeAtTheEdgesOfCells() {
    ListWindow table;
    table.ShowTable(MakeList(16, 3));
    table.show();
    // Column 1 spans x 1..150, its rule is x 151, column 2 spans 152..173, column 3 175..196.
    // The title row spans
    // y 1..20, its rule is 21; row 1 spans 22..41, its rule 42; row 16 spans 337..356.
    const std::vector<Click> clicks = {
        {{1, 22}, 1, 1},     {{150, 41}, 1, 1},   {{151, 30}, 0, 0},  {{152, 30}, 1, 2},
        {{173, 43}, 2, 2},   {{174, 43}, 0, 0},   {{100, 42}, 0, 0},  {{100, 10}, 0, 0},
        {{0, 30}, 0, 0},     {{100, 356}, 16, 1}, {{100, 357}, 0, 0}, {{160, 22}, 1, 2},
        {{196, 356}, 16, 3}, {{197, 200}, 0, 0},  {{100, 360}, 0, 0},
    };
    QCOMPARE(ClicksAt(table, clicks), Expected(clicks));
}

void ListWindowTest::clicksFollowTheScrolledGrid() {
    ListWindow table;
    table.ShowTable(MakeList(20, 2));
    table.show();
    table.ScrollBar()->setValue(42);
    // Grid y = window y + 42: row 2 starts at 43, row 20 ends at 440, the last rule is 441.
    const std::vector<Click> clicks = {
        {{10, 0}, 0, 0}, {{10, 1}, 2, 1}, {{10, 398}, 20, 1}, {{10, 399}, 0, 0}, {{10, 403}, 0, 0},
    };
    QCOMPARE(ClicksAt(table, clicks), Expected(clicks));
    table.ScrollBar()->setValue(0);
    QCOMPARE(ClicksAt(table, {{{10, 30}, 1, 1}}), Expected({{{10, 30}, 1, 1}}));

    // The wheel over the grid scrolls it down and back.
    for (const int turn : {-120, 120}) {
        QWheelEvent wheel(QPointF(10, 30), table.mapToGlobal(QPointF(10, 30)), QPoint(),
                          QPoint(0, turn), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&table, &wheel);
        if (turn < 0) {
            QVERIFY(table.ScrollBar()->value() >= 21);
        } else {
            QCOMPARE(table.ScrollBar()->value(), 0);
        }
    }
}

void ListWindowTest::paintsSurfaceRulesGradientAndCellColours() {
    TableView view = MakeList(16, 3);
    view.Cell(1, 2).text = "■";
    view.Cell(1, 2).textColor = kColorBlue;
    view.Cell(2, 2).text = "■";
    view.Cell(2, 2).textColor = kColorGrey;
    view.Cell(2, 2).selected = true;
    view.Cell(3, 2).text = "■";
    ListWindow table;
    table.ShowTable(view);
    const QImage image = table.grab().toImage();
    const int gridWidth = table.Geometry().gridWidth;

    QCOMPARE(image.pixel(5, 30), qRgb(255, 255, 192));
    for (const QPoint rule :
         {QPoint(0, 0), QPoint(151, 30), QPoint(100, 21), QPoint(100, 42),
          QPoint(gridWidth - 1, 100), QPoint(100, 357), QPoint(table.width() - 1, 200)}) {
        QCOMPARE(image.pixel(rule), qRgb(0, 0, 0));
    }
    const auto near = [](const QColor& colour, const QColor& wanted) {
        return qAbs(colour.red() - wanted.red()) <= 2 &&
               qAbs(colour.green() - wanted.green()) <= 2 &&
               qAbs(colour.blue() - wanted.blue()) <= 2;
    };
    QVERIFY(near(image.pixelColor(1, 10), QColor(16, 8, 44)));
    QVERIFY(near(image.pixelColor(gridWidth - 2, 10), QColor(152, 123, 226)));
    QCOMPARE(image.pixelColor(5, 360), table.palette().color(QPalette::Window));  // the blind

    const auto cell = [](int row) { return QRect(152, 22 + (row - 1) * 21, 22, 20); };
    QVERIFY(PixelsOf(image, cell(1), qRgb(0, 0, 255)) > 20);
    QVERIFY(PixelsOf(image, cell(2), qRgb(112, 112, 112)) > 20);
    // The chosen cell's grey text reads on its background as the common guideline for text asks:
    // a contrast of at least 4.5:1.
    const QColor chosenBackground = image.pixelColor(cell(2).topLeft() + QPoint(3, 3));
    QCOMPARE(chosenBackground, QColor(255, 255, 192));
    QVERIFY(ContrastRatio(QColor(112, 112, 112), chosenBackground) >= 4.5);
    QVERIFY(PixelsOf(image, cell(3), qRgb(0, 0, 0)) > 20);
    // A chosen cell is framed too, two pixels all round inside its rules; no other cell is.
    const QRgb frame = qRgb(192, 0, 0);
    const QRect chosen = cell(2);
    QCOMPARE(PixelsOf(image, chosen, frame), 2 * (22 + 20) * 2 - 16);
    QCOMPARE(PixelsOf(image, chosen.adjusted(2, 2, -2, -2), frame), 0);
    QCOMPARE(PixelsOf(image, cell(1), frame) + PixelsOf(image, cell(3), frame), 0);
    // White bold titles over the gradient.
    QVERIFY(PixelsOf(image, QRect(1, 1, 150, 20), qRgb(255, 255, 255)) > 20);

    // A refresh copies texts and colours.
    view.Cell(1, 2).textColor = kColorBlack;
    table.RefreshTable(view);
    QCOMPARE(PixelsOf(table.grab().toImage(), cell(1), qRgb(0, 0, 255)), 0);
}

// A name of five characters, as wide as its column at the cells' 15 points, is set condensed
// and keeps clear of the rules.
void ListWindowTest::longNamesKeepClearOfTheRules() {
    TableView view = MakeList(1, 1);
    view.columnWidth[1] = 100;
    view.Cell(1, 1).text = "浅楠島悠也";
    ListWindow table;
    table.ShowTable(view);
    const QImage image = table.grab().toImage();
    const QRgb surface = qRgb(255, 255, 192);
    const auto inkIn = [&](const QRect& area) {
        return area.width() * area.height() - PixelsOf(image, area, surface);
    };
    const QRect name(1, 22, 100, 20);
    QVERIFY(inkIn(name) > 100);
    QCOMPARE(inkIn(QRect(name.left(), name.top(), 2, 20)), 0);
    QCOMPARE(inkIn(QRect(name.right() - 1, name.top(), 2, 20)), 0);
}

// A name as long as a saved line holds, of full-width or of half-width characters, shows at its
// full width in the name column of the league's players, clear of the rules.
void ListWindowTest::theLongestNameASavedLineHoldsShowsWhole() {
    for (const char* longest : {"長谷川長谷川長谷", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"}) {
        FielderRecord fielder;
        fielder.name = longest;
        const int nameColumn = RecordColumnOf(&FielderRecord::name);
        QVERIFY2(!SavedValueFault(fielder, nameColumn), longest);
        fielder.name += "ｱ";
        QCOMPARE(SavedValueFault(fielder, nameColumn).kind, ValueFault::TooLong);
        fielder.name = longest;

        TableView roster;
        LayOutList(roster, TableKind::FielderRoster, 1, "", 1, FielderColumns(), kNameColumnWidth);
        FillPlayerRows(roster, [&fielder](int) -> const FielderRecord& { return fielder; });
        ListWindow table;
        table.ShowTable(roster);
        QFont cellFont = table.font();
        cellFont.setPointSize(table.CellPointSize(1, 1));
        QVERIFY2(QFontMetrics(cellFont).horizontalAdvance(QString::fromUtf8(longest)) <=
                     kNameColumnWidth - 2 * 2,
                 longest);
        const QImage image = table.grab().toImage();
        const QRect name(1, 22, kNameColumnWidth, 20);
        const auto inkIn = [&](const QRect& area) {
            return area.width() * area.height() - PixelsOf(image, area, qRgb(255, 255, 192));
        };
        QVERIFY(inkIn(name) > 100);
        QCOMPARE(inkIn(QRect(name.left(), name.top(), 2, 20)), 0);
        QCOMPARE(inkIn(QRect(name.right() - 1, name.top(), 2, 20)), 0);
    }
}

void ListWindowTest::fontSizesAndCaption() {
    TableView view = MakeList(4, 2);
    view.Cell(1, 1).fontSize = 9;
    ListWindow table;
    table.ShowTable(view);
    QCOMPARE(table.CellPointSize(1, 1), 9);
    QCOMPARE(table.CellPointSize(2, 1), 15);  // 0 shows 15 points
    QCOMPARE(table.windowTitle(), QStringLiteral("表ウィンドウ"));

    view.Cell(2, 1).fontSize = 20;  // no effect after the window was built
    view.caption = "新人野手一覧";
    table.RefreshTable(view);
    QCOMPARE(table.CellPointSize(2, 1), 15);
    QCOMPARE(table.windowTitle(), QStringLiteral("表ウィンドウ"));
    table.SetTableTitles(view);
    QCOMPARE(table.windowTitle(), QStringLiteral("新人野手一覧"));
}

void ListWindowTest::screenShowsAFixedChildWithoutCloseBox() {
    QtScreen screen(".", SilentMusic());
    screen.MainWindow().show();
    TableView first = MakeList(20, 19);
    first.caption = "新人野手一覧";
    first.kind = TableKind::RookieFielderList;
    TableView second = MakeList(12, 12);
    second.kind = TableKind::PitcherRoster;
    second.index = 5;
    screen.ShowTable(first);
    screen.ShowTable(second);
    QVERIFY(first.window != 0 && second.window != 0 && first.window != second.window);

    QMdiSubWindow* child = screen.TableSubWindow(first.window);
    ListWindow* table = screen.TableWindow(first.window);
    QVERIFY(child->isVisible());
    QCOMPARE(child->windowTitle(), QStringLiteral("新人野手一覧"));
    QCOMPARE(child->widget(), table);
    QCOMPARE(table->size(), QSize(17 + table->Geometry().gridWidth + 1, 408));
    QVERIFY(!(child->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(child->minimumSize(), child->maximumSize());
    child->close();
    QVERIFY(child->isVisible());
    QCOMPARE(screen.TableWindow(second.window)->Kind(), TableKind::PitcherRoster);
    QCOMPARE(screen.TableWindow(second.window)->Index(), 5);

    screen.CloseTable(first);
    QCOMPARE(first.window, 0);
    QVERIFY(screen.TableWindow(first.window) == nullptr);
}

// The arrow keys move a cursor drawn on its cell while the list has the focus; Enter and Space
// click that cell, a mouse click puts the cursor where it clicked, and a long list scrolls along.
void ListWindowTest::keyboardCursorMovesAndClicks() {
    TableView view = MakeList(30, 4);
    view.role[1] = ColumnRole::Name;
    ListWindow table;
    table.ShowTable(view);
    table.show();
    QApplication::setActiveWindow(&table);
    table.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QSignalSpy clicked(&table, &ListWindow::CellClicked);
    const auto clickedCell = [&clicked] {
        const QList<QVariant> last = clicked.takeLast();
        return qMakePair(last[0].toInt(), last[1].toInt());
    };

    QCOMPARE(table.Cursor().row, 1);  // on the first name
    QCOMPARE(table.Cursor().column, 1);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(&table, key);
    }
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(clickedCell(), qMakePair(3, 3));
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&table, Qt::Key_Left);  // the cursor stops at the edge
    }
    QTest::keyClick(&table, Qt::Key_Space);
    QCOMPARE(clickedCell(), qMakePair(3, 1));

    // Drawn in its cell with the focus, gone without it.
    const QRect cell(1, 22 + 2 * 21, 150, 20);
    const int dots = PixelsOf(table.grab().toImage(), cell, qRgb(0, 0, 0));
    QVERIFY(dots > 50);
    table.clearFocus();
    QCOMPARE(PixelsOf(table.grab().toImage(), cell, qRgb(0, 0, 0)), 0);
    table.setFocus();

    for (int i = 0; i < 26; ++i) {
        QTest::keyClick(&table, Qt::Key_Down);
    }
    QCOMPARE(table.Cursor().row, 29);
    const int bottom = table.Geometry().rowTop[29] + 21;
    QVERIFY(bottom - table.ScrollBar()->value() <= table.Geometry().visibleHeight);
    QTest::keyClick(&table, Qt::Key_Up);
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, QPoint(160, 30));
    QCOMPARE(clickedCell(), qMakePair(table.Cursor().row, 2));
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(&table, Qt::Key_Up);
    }
    QCOMPARE(table.ScrollBar()->value(), 0);  // the first row brings the titles back
}

// Pointing at a column title shows what the column means, at a cell its tip; every column of the
// player lists explains itself.
void ListWindowTest::titlesExplainTheirColumnsAndCellsShowTheirTips() {
    TableView view = MakeList(4, 2);
    view.columnLegend[2] = "肩の強さ";
    view.Cell(3, 1).tip = "野手力 25";
    ListWindow table;
    table.ShowTable(view);
    table.show();
    QCOMPARE(table.TipAt(QPoint(160, 10)), QStringLiteral("肩の強さ"));
    QCOMPARE(table.TipAt(QPoint(50, 22 + 2 * 21 + 5)), QStringLiteral("野手力 25"));
    QCOMPARE(table.TipAt(QPoint(50, 10)), QString());  // a title without a legend
    QCOMPARE(table.TipAt(QPoint(160, 30)), QString());

    QHelpEvent help(QEvent::ToolTip, QPoint(160, 10), table.mapToGlobal(QPoint(160, 10)));
    QApplication::sendEvent(&table, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("肩の強さ"));

    for (const std::vector<ListColumn>& columns :
         {WithTeamMark(FielderColumns()), WithTeamMark(PitcherColumns())}) {
        for (const ListColumn& column : columns) {
            QVERIFY2(!column.legend.empty(), column.title);
        }
    }
    TableView roster;
    LayOutList(roster, TableKind::FielderRoster, 1, "", 1, FielderColumns(), 150);
    FielderRecord fielder;
    fielder.name = "名";
    fielder.arm = "A";
    fielder.run = "B";
    FillPlayerRows(roster, [&fielder](int) -> const FielderRecord& { return fielder; });
    QCOMPARE(roster.Cell(1, 1).tip, "野手力 9");
    QCOMPARE(roster.columnLegend[10], "肩の強さ（S が最高、E が最低）");
}

KELVORO_QTEST_MAIN(ListWindowTest)
#include "list_window_test.moc"
