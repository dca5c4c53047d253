#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "game/game.h"
#include "ui/layout/widget_helpers.h"

namespace {

const QString kBackgroundPicture = QStringLiteral(":/pictures/background.png");

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    area_ = new QMdiArea(this);
    setCentralWidget(area_);

    gameMenu_ = menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    startItem_ = gameMenu_->addAction(QStringLiteral("スタート(&S)"));
    rookieEditorItem_ = gameMenu_->addAction(QStringLiteral("新人ファイルの編集(&R)..."));
    gameMenu_->addSeparator();
    exitItem_ = gameMenu_->addAction(QStringLiteral("終了(&X)"));

    helpMenu_ = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    helpItem_ = helpMenu_->addAction(QString::fromUtf8(kApplicationTitle) +
                                     QStringLiteral(" ヘルプ(&H)..."));
    helpMenu_->addSeparator();
    aboutItem_ = helpMenu_->addAction(QStringLiteral("バージョン情報(&A)..."));

    connect(exitItem_, &QAction::triggered, this, &QWidget::close);

    // Windows that do not fit the area can be scrolled to.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    howToStartLine_ = new QLabel(this);
    statusBar()->addWidget(howToStartLine_);
    statusBar()->setSizeGripEnabled(false);
    FitToScreen({});
}

QRect FittedMainWindow(const QRect& available, const QMargins& frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = kMainWindowDesignSize.boundedTo(room);
    QRect outer = QRect(QPoint(0, 0), size).marginsAdded(frame);
    outer.moveCenter(available.center());
    outer.moveTopLeft(
        QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return {outer.topLeft() + QPoint(frame.left(), frame.top()), size};
}

void MainWindow::FitToScreen(const QMargins& frame) {
    if (const QScreen* shownOn = screen()) {
        const QRect fitted = FittedMainWindow(shownOn->availableGeometry(), frame);
        resize(fitted.size());
        move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
        fittedSize_ = fitted.size();
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The frame is known once the window system has put it round the window: the window is fitted
    // again so that the frame stays on the screen too, unless it was resized in between.
    const QWindow* window = windowHandle();
    if (!frameFitted_ && window != nullptr && !window->frameMargins().isNull()) {
        frameFitted_ = true;
        if (size() == fittedSize_) {
            FitToScreen(window->frameMargins());
        }
    }
}

void MainWindow::SetUpMainWindow() {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // A texture brush repeats the picture over the whole area at any window size.
    area_->setBackground(QBrush(ProgramPicture(kBackgroundPicture)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (queryUnload && !queryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    if (unloaded) {
        unloaded();
    }
}
