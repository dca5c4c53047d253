#include "ui/team_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/layout/widget_helpers.h"

namespace {

// The team list shows no chosen team until the player chooses one: a list taking the focus
// would otherwise make its first row current, which looks chosen, though 選択(S) and Enter do
// not take it. From no team, End chooses the last and every other move the first.
class TeamListBox : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty()) {
            selectionModel()->clearCurrentIndex();
        }
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveEnd && !currentIndex().isValid() && count() > 0) {
            return indexFromItem(item(count() - 1));
        }
        return QListWidget::moveCursor(action, modifiers);
    }
};

// The height the list needs to show every team without scrolling, in the fonts of this system.
int HeightForEveryRow(const QListWidget* list) {
    int rows = 0;
    for (int row = 0; row < list->count(); ++row) {
        rows += list->sizeHintForRow(row);
    }
    return rows + 2 * list->frameWidth();
}

}  // namespace

TeamDialog::TeamDialog(const std::string& message, const std::string& title,
                       const std::vector<std::string>& teamNames, QWidget* parent)
    : QDialog(parent) {
    MakeFixedDialog(this, false);
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(248, 247);

    messageLabel_ = MakeWrappedLabel(this, DisplayText(message), 8, 8, 233, 41);
    MakeBoxed(messageLabel_, Qt::white);

    teamList_ = new TeamListBox(this);
    teamList_->setGeometry(8, 56, 233, 146);
    teamList_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& name : teamNames) {
        teamList_->addItem(QString::fromStdString(name));
    }

    selectButton_ = MakeButton(this, QStringLiteral("選択(&S)"), 32, 216, 81, 25);
    cancelButton_ = MakeButton(this, QStringLiteral("キャンセル"), 136, 216, 81, 25);
    setTabOrder(teamList_, selectButton_);
    setTabOrder(selectButton_, cancelButton_);
    GrowToShowEveryTeam();

    connect(selectButton_, &QPushButton::clicked, this, [this] {
        const QList<QListWidgetItem*> chosen = teamList_->selectedItems();
        if (chosen.isEmpty()) {
            teamList_->setFocus();  // where the arrow keys choose one
            return;
        }
        response_ = teamList_->row(chosen.front()) + 1;
        hide();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        response_ = 0;
        hide();
    });
    // A double click on a team, like Enter in the list, chooses it as 選択(S) does.
    connect(teamList_, &QListWidget::itemDoubleClicked, selectButton_, &QPushButton::click);
    teamList_->setFocus();
}

// Twelve teams take more than the design's list holds in the fonts of today's systems: the
// list grows to show them all, and the buttons and the dialog grow with it.
void TeamDialog::GrowToShowEveryTeam() {
    const int missing = HeightForEveryRow(teamList_) - teamList_->height();
    if (missing <= 0) {
        return;
    }
    GrowDownBy(this, teamList_, missing, {selectButton_, cancelButton_});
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
