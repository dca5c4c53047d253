/*
 * Builds the main window's menus, MDI area and status line, fits the window to the screen and
 * moves the activation between child windows. The constructor fits the window once without a
 * frame, and moveEvent does so again when the frame's margins are known; fittedSize_ links the two
 * passes. The window shortcuts lead to ActivateNeighbour, which picks a child and leaves focus and
 * scrolling to ActivateChild. Apart from exit, the menu items are created here without being
 * connected to anything. Closing runs through closeEvent and its two callbacks.
 */
#include "ui/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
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
    QMenu* paceMenu = gameMenu_->addMenu(QStringLiteral("ドラフトの速さ(&P)"));
    auto* paces = new QActionGroup(paceMenu);
    const std::pair<DraftPace, QString> paceItems[] = {
        {DraftPace::Normal, QStringLiteral("通常(&N)")},
        {DraftPace::Fast, QStringLiteral("速い(&F)")},
        {DraftPace::NoWait, QStringLiteral("待たない(&W)")}};
    // The pace's enum value is its index in paceItems_, so the values must stay within 0 to 2. The
    // action group keeps at most one item checked, and none is checked yet here.
    for (const auto& [pace, caption] : paceItems) {
        QAction* item = paceMenu->addAction(caption);
        item->setCheckable(true);
        paces->addAction(item);
        paceItems_[static_cast<int>(pace)] = item;
    }
    gameMenu_->addSeparator();
    exitItem_ = gameMenu_->addAction(QStringLiteral("終了(&X)"));

    helpMenu_ = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    helpItem_ = helpMenu_->addAction(QString::fromUtf8(kApplicationTitle) +
                                     QStringLiteral(" ヘルプ(&H)..."));
    // The platform's help key (F1), shown beside the item.
    helpItem_->setShortcut(QKeySequence::HelpContents);
    helpMenu_->addSeparator();
    aboutItem_ = helpMenu_->addAction(QStringLiteral("バージョン情報(&A)..."));

    // Exit goes through close(), so it meets the same mayClose question as the close box.
    connect(exitItem_, &QAction::triggered, this, &QWidget::close);
    // The keys between windows of the platforms' MDI programs: taken here, before the area's own
    // Ctrl+Tab, which switches only once Ctrl is let go.
    const struct {
        // Qt usually reports Shift+Tab as Key_Backtab, so the backward step is listed under both
        // keys.
        QKeyCombination key;
        int step;
    } neighbourKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_F6, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_F6, -1},
    };
    for (const auto& neighbour : neighbourKeys) {
        connect(new QShortcut(QKeySequence(neighbour.key), this), &QShortcut::activated, this,
                [this, step = neighbour.step] { ActivateNeighbour(step); });
    }

    // Windows that do not fit the area can be scrolled to.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    howToStartLine_ = new QLabel(this);
    statusBar()->addWidget(howToStartLine_);
    statusBar()->setSizeGripEnabled(false);
    FitToScreen({});
}

QRect FittedMainWindow(const QRect& available, const QMargins& frame) {
    // Room is what remains for the contents inside the frame. With 1366x728 available at (0, 0)
    // and a frame of 8 left, right and below and 31 above, room is 1350x689, the size becomes
    // 1280x689 and the outer rectangle 1296x728 at (35, 0). The result is the contents' place,
    // (43, 31).
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = kMainWindowDesignSize.boundedTo(room);
    QRect outer = QRect(QPoint(0, 0), size).marginsAdded(frame);
    outer.moveCenter(available.center());
    outer.moveTopLeft(
        QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    return {outer.topLeft() + QPoint(frame.left(), frame.top()), size};
}

// resize() takes the size without the frame but move() places the frame's corner, hence the
// subtraction. Without a screen nothing changes, fittedSize_ included.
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
        // Set before fitting, because the move in FitToScreen can bring another moveEvent. It also
        // makes this a one-time step, so later moves by the user are left alone.
        frameFitted_ = true;
        if (size() == fittedSize_) {
            FitToScreen(window->frameMargins());
        }
    }
}

// The child must already hold its inner widget, whose focus policy is read here.
void MainWindow::ActivateChild(QMdiSubWindow* child) {
    area_->setActiveSubWindow(child);
    if (QWidget* content = child->widget(); content->focusPolicy() != Qt::NoFocus) {
        content->setFocus();
    }
    // The area scrolls by the least that brings the window in, its top left first.
    const QRect view = area_->viewport()->rect();
    const QRect place = child->geometry();
    // The child's geometry is relative to the viewport, so the result is added to the scroll bar's
    // present value. In a view of 0 to 799, a child at 700 to 999 gives min(200, 700) = 200, while
    // one too wide at 100 to 1099 gives min(300, 100) = 100, which stops at its left edge.
    const auto shift = [](int low, int high, int viewLow, int viewHigh) {
        if (high > viewHigh) {
            return std::min(high - viewHigh, low - viewLow);
        }
        return low < viewLow ? low - viewLow : 0;
    };
    QScrollBar* across = area_->horizontalScrollBar();
    QScrollBar* down = area_->verticalScrollBar();
    across->setValue(across->value() +
                     shift(place.left(), place.right(), view.left(), view.right()));
    down->setValue(down->value() + shift(place.top(), place.bottom(), view.top(), view.bottom()));
}

void MainWindow::ActivateNeighbour(int step) {
    QList<QMdiSubWindow*> shown;
    // Creation order stays the same whichever child is active; stacking order would change with
    // each activation and upset the cycle.
    for (QMdiSubWindow* child : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (child->isVisible()) {
            shown.append(child);
        }
    }
    if (shown.isEmpty()) {
        return;
    }
    const int count = static_cast<int>(shown.size());
    const int at = static_cast<int>(shown.indexOf(area_->activeSubWindow()));
    // With no shown child active, indexOf gives -1 and the step starts at the first or last child.
    // Adding count keeps the remainder from being negative: from 0 of 3 with step -1, (-1 + 3) % 3
    // = 2.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    ActivateChild(shown[next]);
}

void MainWindow::SetUpMainWindow() {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // A texture brush repeats the picture over the whole area at any window size.
    area_->setBackground(QBrush(ProgramPicture(kBackgroundPicture)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An unset mayClose counts as consent. A refusal keeps the window open and returns before
    // unloaded can run.
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (unloaded) {
        unloaded();
    }
}
