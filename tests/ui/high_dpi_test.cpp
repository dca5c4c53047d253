// The windows at a scale factor of 2 and of 1.5, that is at 192 and 144 dots per inch (run with
// QT_SCALE_FACTOR on the offscreen platform): they keep the sizes they have at 96 dots per inch,
// measured in the scaled pixels, so their proportions hold; they paint at the screen's
// resolution, so text stays sharp; the team dialog shows every team; and a click lands on the
// table cell under the pointer as it does unscaled.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "qt_test_support.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/qt_screen.h"
#include "ui/start_dialog.h"
#include "ui/team_dialog.h"
#include "ui/team_status_window.h"

namespace {

// A rookie list as the draft builds it: 12 rows of 20 pixels, a 150-pixel name column and
// rating columns of 22.
TableView RookieList() {
    TableView view;
    view.Resize(12, 4);
    view.kind = TableKind::RookieFielderList;
    view.caption = "新人野手一覧";
    view.titleRowHeight = 20;
    for (int row = 1; row <= 12; ++row) {
        view.rowHeight[row] = 20;
        view.Cell(row, 1).text = "選手" + std::to_string(row);
    }
    for (int column = 1; column <= 4; ++column) {
        view.columnWidth[column] = column == 1 ? 150 : 22;
        view.columnTitleFontSize[column] = 15;
        view.columnTitle[column] = column == 1 ? "名前" : "肩";
    }
    return view;
}

// The share of the text's pixels (those not white) that are neither black nor white: the grey
// of anti-aliased or blurred glyph edges.
double EdgeShare(const QImage& image) {
    int text = 0;
    int edges = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            text += grey < 215 ? 1 : 0;
            edges += grey > 40 && grey < 215 ? 1 : 0;
        }
    }
    return text > 0 ? static_cast<double>(edges) / text : 1.0;
}

// The scale factor the test runs at.
double ScaleFactor() {
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void runsScaled();
    void dialogsKeepTheirSizes();
    void teamDialogShowsEveryTeam();
    void textIsPaintedAtTheScreensResolution();
    void clicksLandOnTheCellUnderThePointer();
};

void HighDpiTest::runsScaled() {
    QVERIFY(ScaleFactor() >= 1.5);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), ScaleFactor());
}

void HighDpiTest::dialogsKeepTheirSizes() {
    // The same sizes as at 96 dots per inch: the windows are laid out in Qt's device-independent
    // pixels, which the scale factor multiplies.
    MessageBox box("テスト", MessageButtons::YesNo, "題");
    QCOMPARE(box.size(), QSize(358, 131));
    QCOMPARE(box.YesButton()->size(), QSize(75, 23));
    StartDialog start;
    QCOMPARE(start.size(), QSize(370, 157));
    TeamDialog teams("選んでください", "題", {"チーム1"});
    QCOMPARE(teams.size(), QSize(248, 247));
    TeamStatusWindow status;
    QCOMPARE(status.size(), QSize(280, 284));

    QtScreen screen(".", SilentMusic());
    TableView view = RookieList();
    screen.ShowTable(view);
    const ListWindow* table = screen.TableWindow(view.window);
    const TableGeometry& geometry = table->Geometry();
    QCOMPARE(geometry.gridWidth, 1 + 151 + 3 * 23);
    QCOMPARE(table->size(),
             QSize(geometry.gridWidth, geometry.visibleHeight + ListWindow::BlindHeight()));
}

void HighDpiTest::teamDialogShowsEveryTeam() {
    TeamDialog teams("The Kelvoro 2 を始めます。\r指揮するチームを選択してください。", "題",
                     TeamNames());
    teams.show();
    QVERIFY(QTest::qWaitForWindowExposed(&teams));
    ExpectEveryTeamInView(teams);
}

void HighDpiTest::textIsPaintedAtTheScreensResolution() {
    MessageBox box("ドラフト会議に出席します。", MessageButtons::Ok, "題");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPixmap picture = box.MessageLabel()->grab();
    QCOMPARE(picture.devicePixelRatio(), ScaleFactor());
    QCOMPARE(picture.size(), box.MessageLabel()->size() * ScaleFactor());
    // Glyphs drawn at the screen's resolution have crisp strokes: compared with the same picture
    // drawn small and blown up, far fewer of their pixels are the grey of a blurred edge.
    const QImage sharp = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage blownUp =
        sharp.scaled(sharp.size() / ScaleFactor(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(EdgeShare(sharp) < 0.7 * EdgeShare(blownUp));
}

void HighDpiTest::clicksLandOnTheCellUnderThePointer() {
    QtScreen screen(".", SilentMusic());
    screen.MainWindow().resize(900, 700);
    screen.MainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen.MainWindow()));
    TableView view = RookieList();
    screen.ShowTable(view);
    ListWindow* table = screen.TableWindow(view.window);
    QVERIFY(QTest::qWaitForWindowExposed(table));

    // Column 1 spans x 1..150, column 2 152..173; row 1 spans y 22..41, row 12 253..272.
    const struct {
        QPoint at;
        int row, column;  // row 0: no click reaches the rules
    } clicks[] = {
        {{1, 22}, 1, 1},     {{150, 41}, 1, 1},  {{151, 30}, 0, 0}, {{152, 30}, 1, 2},
        {{173, 43}, 2, 2},   {{100, 42}, 0, 0},  {{100, 10}, 0, 0}, {{100, 272}, 12, 1},
        {{218, 272}, 12, 4}, {{100, 273}, 0, 0},
    };
    QSignalSpy spy(table, &ListWindow::CellClicked);
    for (const auto& click : clicks) {
        spy.clear();
        QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, click.at);
        if (click.row == 0) {
            QVERIFY2(
                spy.isEmpty(),
                qPrintable(QStringLiteral("click at %1,%2").arg(click.at.x()).arg(click.at.y())));
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.front()[0].toInt(), click.row);
            QCOMPARE(spy.front()[1].toInt(), click.column);
        }
    }
}

KELVORO_QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
