/*
 * Asks for a file name, typed or picked in a file dialog, and returns it as a string without
 * opening the file. Typing and picking both end in txtFileName, whose textChanged signal decides
 * whether the load button can be pressed. AskTeamDataFile runs the dialog modally and reads
 * FileName() once it has closed.
 */
#include "ui/frm_start.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/game.h"
#include "ui/twips.h"
#include "ui/widget_helpers.h"

namespace {

const QString kOpenFilter =
    QStringLiteral("ベストプレープロ野球 チームデータテキスト(*.txt);;全てのファイル(*.*)");

// Empty text is blank too, as the loop then finds nothing. Only the plain space counts as blank: a
// tab or a full-width space makes the text non-blank.
bool IsBlank(const QString& text) {
    for (QChar c : text) {
        if (c != QChar(' ')) {
            return false;
        }
    }
    return true;
}

}  // namespace

FrmStart::FrmStart(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, true);
    setWindowTitle(QStringLiteral("はじめに"));
    setFixedSize(TwipsSize(5550, 2355));

    lblExplanation =
        MakeWrappedLabel(this,
                         QString::fromUtf8(kApplicationTitle) +
                             QStringLiteral(" へようこそ。\n"
                                            "このゲームは、ベストプレープロ野球のシーズンオフ"
                                            "を楽しむ為のツールです。\n"
                                            "シーズン終了後のチームデータのテキストファイルを"
                                            "読み込んでください｡ "),
                         120, 120, 5325, 1155);
    MakeBoxed(lblExplanation, Qt::white);

    lblFileName = new QLabel(QStringLiteral("名前(&O):"), this);
    lblFileName->setGeometry(TwipsRect(30, 1470, 735, 225));
    lblFileName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtFileName = new QLineEdit(this);
    txtFileName->setGeometry(TwipsRect(810, 1410, 4575, 285));
    lblFileName->setBuddy(txtFileName);

    cmdLoadFile = MakeButton(this, QStringLiteral("読み込み(&L)"), 240, 1860, 1455, 375);
    // The field starts empty and textChanged has not fired yet, so the button must be disabled by
    // hand here.
    cmdLoadFile->setEnabled(false);
    cmdDesignateFile = MakeButton(this, QStringLiteral("参照(&D)..."), 2070, 1860, 1455, 375);
    cmdCancel = MakeButton(this, QStringLiteral("キャンセル"), 3870, 1860, 1455, 375);
    setTabOrder(txtFileName, cmdLoadFile);
    setTabOrder(cmdLoadFile, cmdDesignateFile);
    setTabOrder(cmdDesignateFile, cmdCancel);

    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdLoadFile->setEnabled(!IsBlank(text)); });
    connect(cmdLoadFile, &QPushButton::clicked, this, [this] {
        // Set nowhere else, so FileName() can tell loading from every other way of closing.
        loadPressed_ = true;
        hide();
    });
    connect(cmdDesignateFile, &QPushButton::clicked, this, &FrmStart::DesignateFile);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        txtFileName->clear();
        hide();
    });
    txtFileName->setFocus();
}

std::string FrmStart::FileName() const {
    // The close box leaves typed text in the field, so the text alone does not show that loading
    // was asked for.
    return loadPressed_ ? txtFileName->text().toStdString() : std::string();
}

void FrmStart::DesignateFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QDir::currentPath(), kOpenFilter);
    // A cancelled file dialog returns an empty path; the text already in the field is then kept.
    if (!path.isEmpty()) {
        txtFileName->setText(QDir::toNativeSeparators(path));
    }
}

void FrmStart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the cancel button's path, so the field is cleared as well.
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::string AskTeamDataFile(QWidget* parent) {
    FrmStart dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&dialog, nullptr);
    dialog.exec();
    return dialog.FileName();
}
