#include "ui/frm_orvex.h"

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
#include "ui/widget_helpers.h"

namespace {

const QString kBackgroundPicture = QStringLiteral(":/pictures/background.png");

}  // namespace

FrmOrvex::FrmOrvex(QWidget* parent) : QMainWindow(parent) {
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);

    mnuGame = menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    mnuStart = mnuGame->addAction(QStringLiteral("スタート(&S)"));
    mnuGame->addSeparator();
    mnuExit = mnuGame->addAction(QStringLiteral("終了(&X)"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    mnuOv2Help =
        mnuHelp->addAction(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" ヘルプ(&H)..."));
    mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("バージョン情報(&A)..."));

    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    // Windows that do not fit the area can be scrolled to.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    lblHowToStart = new QLabel(this);
    statusBar()->addWidget(lblHowToStart);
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

void FrmOrvex::FitToScreen(const QMargins& frame) {
    if (const QScreen* shownOn = screen()) {
        const QRect fitted = FittedMainWindow(shownOn->availableGeometry(), frame);
        resize(fitted.size());
        move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
        fittedSize_ = fitted.size();
    }
}

void FrmOrvex::moveEvent(QMoveEvent* event) {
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

void FrmOrvex::SetUpMainWindow() {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // A texture brush repeats the picture over the whole area at any window size.
    mdiArea->setBackground(QBrush(ProgramPicture(kBackgroundPicture)));
}

void FrmOrvex::closeEvent(QCloseEvent* event) {
    if (queryUnload && !queryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    if (unloaded) {
        unloaded();
    }
}
