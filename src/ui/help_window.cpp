/*
 * Shows local help pages in a text browser that fills a window of its own, which can be laid over
 * the main window and handed to a waiting dialog.
 */
#include "ui/help_window.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "game/game.h"
#include "ui/layout/window_places.h"

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" ヘルプ"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWindowSize);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void HelpWindow::PlaceOver(const QWidget* mainWindow) {
    // The window system puts the same frame round both windows.
    const QMargins frame = FrameMargins(mainWindow);
    // The main window's size less the frame is the limit, so that the help window with its frame
    // is no larger: 700 x 500 with 4 pixels left, right and below and 30 above leaves 692 x 466.
    resize(kHelpWindowSize.boundedTo(mainWindow->size().shrunkBy(frame)));
    QRect outer(QPoint(0, 0), size().grownBy(frame));
    outer.moveCenter(mainWindow->frameGeometry().center());
    // move() places the frame's corner, not the content's, hence the outer rectangle.
    move(outer.topLeft());
}

void HelpWindow::BelongTo(QWidget* waiting) {
    QWidget* owner = waiting != nullptr ? waiting : parentWidget();
    // windowHandle() is null until the native window has been created; before that the call
    // changes nothing.
    if (QWindow* shell = windowHandle(); shell != nullptr && owner != nullptr) {
        shell->setTransientParent(owner->windowHandle());
    }
}

void HelpWindow::ShowPage(const QString& path) {
    if (QFileInfo(path).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    } else {
        browser_->setPlainText(QStringLiteral("ヘルプのファイルが見つかりません。\n") + path);
    }
}
