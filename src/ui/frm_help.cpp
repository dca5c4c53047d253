/*
 * Shows a local help page in a text browser that fills its own window, or a message with the path
 * when no such file exists.
 */
#include "ui/frm_help.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "game/game.h"

FrmHelp::FrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral(" ヘルプ"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    resize(720, 640);
}

void FrmHelp::ShowPage(const QString& path) {
    if (QFileInfo(path).isFile()) {
        // A relative path is resolved against the working directory, so the URL names the file in
        // full.
        txtHelp->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    } else {
        txtHelp->setPlainText(QStringLiteral("ヘルプのファイルが見つかりません。\n") + path);
    }
}
