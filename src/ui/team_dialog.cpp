#include "ui/team_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/layout/twips.h"
#include "ui/layout/widget_helpers.h"

TeamDialog::TeamDialog(const std::string& message, const std::string& title,
                       const std::vector<std::string>& teamNames, QWidget* parent)
    : QDialog(parent) {
    MakeFixedDialog(this, false);
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(TwipsSize(3720, 3705));

    messageLabel_ = MakeWrappedLabel(this, DisplayText(message), 120, 120, 3495, 615);
    MakeBoxed(messageLabel_, Qt::white);

    teamList_ = new QListWidget(this);
    teamList_->setGeometry(TwipsRect(120, 840, 3495, 2190));
    for (const std::string& name : teamNames) {
        teamList_->addItem(QString::fromStdString(name));
    }

    selectButton_ = MakeButton(this, QStringLiteral("選択(&S)"), 480, 3240, 1215, 375);
    cancelButton_ = MakeButton(this, QStringLiteral("キャンセル"), 2040, 3240, 1215, 375);
    setTabOrder(teamList_, selectButton_);
    setTabOrder(selectButton_, cancelButton_);

    connect(selectButton_, &QPushButton::clicked, this, [this] {
        const int row = teamList_->currentRow();
        if (row >= 0 && teamList_->currentItem()->isSelected()) {
            response_ = row + 1;
            hide();
        }
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        response_ = 0;
        hide();
    });
    // A double click on a team, like Enter in the list, chooses it as 選択(S) does.
    connect(teamList_, &QListWidget::itemDoubleClicked, selectButton_, &QPushButton::click);
    teamList_->setFocus();
}

void TeamDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        cancelButton_->click();
        return;
    }
    // The list passes Enter on; a focused button takes its own Enter before it gets here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        selectButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

int SelectTeam(const std::string& message, const std::string& title,
               const std::vector<std::string>& teamNames, QWidget* parent) {
    TeamDialog dialog(message, title, teamNames, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&dialog, parent);
    dialog.exec();
    return dialog.Response();
}
