/*
 * Asks for a file name in a small modal dialog, typed by hand or picked in a file chooser. The
 * buttons end the dialog by hiding it, which makes exec return, and AskTeamDataFile then reads the
 * answer from the dialog while it still exists. Whether there is an answer depends on
 * loadPressed_, which the load button alone sets. The file is neither opened nor checked here.
 */
#include "ui/start_dialog.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/game.h"
#include "ui/file_dialogs.h"
#include "ui/layout/widget_helpers.h"

namespace {

const QStringList kOpenFilters = {
    QStringLiteral("ベストプレープロ野球 チームデータテキスト(*.txt)"),
    QStringLiteral("全てのファイル(*.*)")};

// Empty text counts as blank. Only the ASCII space is skipped, so a full-width space counts as
// content.
bool IsBlank(const QString& text) {
    for (QChar c : text) {
        if (c != QChar(' ')) {
            return false;
        }
    }
    return true;
}

}  // namespace

StartDialog::StartDialog(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, true);
    setWindowTitle(QStringLiteral("はじめに"));
    setFixedSize(370, 157);

    explanationLabel_ =
        MakeWrappedLabel(this,
                         QString::fromUtf8(kApplicationTitle) +
                             QStringLiteral(" へようこそ。\n"
                                            "このゲームは、ベストプレープロ野球のシーズンオフ"
                                            "を楽しむ為のツールです。\n"
                                            "シーズン終了後のチームデータのテキストファイルを"
                                            "読み込んでください｡ "),
                         8, 8, 355, 77);
    MakeBoxed(explanationLabel_, Qt::white);

    fileNameLabel_ = new QLabel(QStringLiteral("名前(&O):"), this);
    fileNameLabel_->setGeometry(2, 98, 49, 15);
    fileNameLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fileNameEdit_ = new QLineEdit(this);
    fileNameEdit_->setGeometry(54, 94, 305, 19);
    // The buddy lets the label's Alt+O shortcut move the focus to the edit field.
    fileNameLabel_->setBuddy(fileNameEdit_);

    loadButton_ = MakeButton(this, QStringLiteral("読み込み(&L)"), 16, 124, 97, 25);
    // The field starts empty and textChanged has not fired yet, so the button's first state must
    // be set by hand.
    loadButton_->setEnabled(false);
    designateButton_ = MakeButton(this, QStringLiteral("参照(&D)..."), 138, 124, 97, 25);
    cancelButton_ = MakeButton(this, QStringLiteral("キャンセル"), 258, 124, 97, 25);
    setTabOrder(fileNameEdit_, loadButton_);
    setTabOrder(loadButton_, designateButton_);
    setTabOrder(designateButton_, cancelButton_);

    // textChanged also fires for setText, so a name filled in by DesignateFile enables the button
    // just as typing does.
    connect(fileNameEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { loadButton_->setEnabled(!IsBlank(text)); });
    connect(loadButton_, &QPushButton::clicked, this, [this] {
        loadPressed_ = true;
        hide();
    });
    connect(designateButton_, &QPushButton::clicked, this, &StartDialog::DesignateFile);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        fileNameEdit_->clear();
        hide();
    });
    fileNameEdit_->setFocus();
}

std::string StartDialog::FileName() const {
    // Closing the window can leave typed text in the field; the flag keeps that text from being
    // returned as a choice.
    return loadPressed_ ? fileNameEdit_->text().toStdString() : std::string();
}

void StartDialog::DesignateFile() {
    const QString path = AskForFile(this, {.mode = QFileDialog::AcceptOpen,
                                           .title = QStringLiteral("読み込むファイルの指定"),
                                           .folder = QDir::currentPath(),
                                           .filters = kOpenFilters,
                                           .defaultSuffix = QString()});
    // An empty path means nothing was chosen, and a name already typed stays. A chosen path is
    // only filled in; the user still has to press the load button.
    if (!path.isEmpty()) {
        fileNameEdit_->setText(QDir::toNativeSeparators(path));
    }
}

void StartDialog::keyPressEvent(QKeyEvent* event) {
    // Escape goes through the cancel button, so the field is cleared as with a click instead of
    // taking QDialog's own reject.
    if (event->key() == Qt::Key_Escape) {
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string AskTeamDataFile(QWidget* parent) {
    StartDialog dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&dialog, nullptr);
    dialog.exec();
    return dialog.FileName();
}
