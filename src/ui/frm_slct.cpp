/*
 * Lets the user pick one name from a list in a modal dialog and returns its number, counted from
 * 1. SelectTeam runs the dialog and reads Response() once exec() is over; both buttons store the
 * answer in response_ before hide(), which ends exec().
 */
#include "ui/frm_slct.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/twips.h"
#include "ui/widget_helpers.h"

FrmSlct::FrmSlct(const std::string& message, const std::string& title,
                 const std::vector<std::string>& teamNames, QWidget* parent)
    : QDialog(parent) {
    MakeFixedDialog(this, false);
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(TwipsSize(3720, 3705));

    lblMessage = MakeWrappedLabel(this, DisplayText(message), 120, 120, 3495, 615);
    MakeBoxed(lblMessage, Qt::white);

    lstTeam = new QListWidget(this);
    lstTeam->setGeometry(TwipsRect(120, 840, 3495, 2190));
    for (const std::string& name : teamNames) {
        lstTeam->addItem(QString::fromStdString(name));
    }

    cmdSelectTeam = MakeButton(this, QStringLiteral("選択(&S)"), 480, 3240, 1215, 375);
    cmdCancel = MakeButton(this, QStringLiteral("キャンセル"), 2040, 3240, 1215, 375);
    setTabOrder(lstTeam, cmdSelectTeam);
    setTabOrder(cmdSelectTeam, cmdCancel);

    connect(cmdSelectTeam, &QPushButton::clicked, this, [this] {
        const int row = lstTeam->currentRow();
        // A row can be current without being selected, and currentRow() is -1 when there is none.
        // In both cases the press does nothing and the dialog stays open.
        if (row >= 0 && lstTeam->currentItem()->isSelected()) {
            // The first row, 0, gives 1, which keeps 0 free to mean cancelled.
            response_ = row + 1;
            hide();
        }
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        response_ = 0;
        hide();
    });
    lstTeam->setFocus();
}

void FrmSlct::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

int SelectTeam(const std::string& message, const std::string& title,
               const std::vector<std::string>& teamNames, QWidget* parent) {
    FrmSlct dialog(message, title, teamNames, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&dialog, parent);
    dialog.exec();
    return dialog.Response();
}
