// Building and first painting the largest table window (191 rows, 20 columns): the painted grid
// of the program against the same grid made of one label widget per cell.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "ui/fonts/fonts.h"
#include "ui/layout/widget_helpers.h"
#include "ui/list_window.h"

namespace {

// Row and column numbers start at 1 here. The wide first column plus 19 narrow ones gives 150 + 19
// * 30 = 720 pixels of cells. Both benchmarks draw this same view, so their times differ only by
// how the grid is made.
TableView LargestList() {
    TableView view;
    view.Resize(kMaxTableRows, kMaxTableColumns);
    view.titleRowHeight = 20;
    for (int row = 1; row <= kMaxTableRows; ++row) {
        view.rowHeight[row] = 20;
    }
    for (int column = 1; column <= kMaxTableColumns; ++column) {
        view.columnWidth[column] = column == 1 ? 150 : 30;
        view.columnTitleFontSize[column] = 9;
        view.columnTitle[column] = "能力";
        for (int row = 1; row <= kMaxTableRows; ++row) {
            view.Cell(row, column).text = column == 1 ? "山田 太郎" : "B";
        }
    }
    return view;
}

// Renders the window into an image without showing it, so no event loop has to run. Handing the
// pixels to DoNotOptimize keeps the painting from being dropped as unused work.
void PaintOnce(QWidget& window) {
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The window is made anew in each iteration, so its construction, filling, painting and
// destruction are all timed; building the view is not.
void PaintedGrid(benchmark::State& state) {
    const TableView view = LargestList();
    for (auto _ : state) {
        ListWindow table;
        table.ShowTable(view);
        PaintOnce(table);
    }
}

// The grid as separate labels on a surface that scrolls under a 400-pixel window.
void LabelPerCell(benchmark::State& state) {
    const TableView view = LargestList();
    const TableGeometry geometry = MeasureTable(view);
    for (auto _ : state) {
        // Declared inside the loop on purpose: it owns the surface, and through it the labels, so
        // deleting them all counts in each iteration.
        QWidget window;
        window.setFixedSize(geometry.gridWidth + 18, geometry.visibleHeight + 8);
        auto* surface = new QWidget(&window);
        // The surface has the full grid height and the window clips it. 191 rows of 20 pixels make
        // 3820, so most labels cost their construction but no painting.
        surface->setGeometry(0, 0, geometry.gridWidth + 18, geometry.gridHeight);
        SetSolidBackground(surface, kLightYellow);
        for (int column = 1; column <= view.columnCount; ++column) {
            for (int row = 1; row <= view.rowCount; ++row) {
                auto* cell =
                    new QLabel(QString::fromStdString(view.Cell(row, column).text), surface);
                cell->setAlignment(Qt::AlignCenter);
                QFont font = cell->font();
                font.setPointSize(kDefaultCellFontSize);
                cell->setFont(font);
                cell->setGeometry(geometry.columnLeft[static_cast<std::size_t>(column)],
                                  geometry.rowTop[static_cast<std::size_t>(row)],
                                  view.columnWidth[column], view.rowHeight[row]);
            }
        }
        PaintOnce(window);
    }
}

}  // namespace

BENCHMARK(PaintedGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(LabelPerCell)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // QApplication picks its platform when it is constructed, so the variable must be set before
    // that. A platform the caller chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    SetUpFonts();
    // QApplication has already taken its own options out of argc and argv, which leaves the
    // benchmark options to be read here.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
