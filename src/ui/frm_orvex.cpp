#include "ui/frm_orvex.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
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

    // The design size: room for the draft's three lists beside the status window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(std::min(1280, available.width()), std::min(880, available.height()));
        move(available.center() - rect().center());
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
