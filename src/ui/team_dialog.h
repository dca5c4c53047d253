#pragma once

// The team selection dialog: the user picks the team to command from the league's names.

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TeamDialog : public QDialog {
    Q_OBJECT

  public:
    TeamDialog(const std::string& message, const std::string& title,
               const std::vector<std::string>& teamNames, QWidget* parent = nullptr);

    // The team 1..12 chosen, 0 when cancelled.
    int Response() const { return response_; }

    QLabel* MessageLabel() const { return messageLabel_; }
    QListWidget* TeamList() const { return teamList_; }
    QPushButton* SelectButton() const { return selectButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* messageLabel_;
    QListWidget* teamList_;
    QPushButton* selectButton_;
    QPushButton* cancelButton_;
    int response_ = 0;
    void GrowToShowEveryTeam();
};

// Shows the team selection modally and returns the team chosen, 0 when cancelled.
int SelectTeam(const std::string& message, const std::string& title,
               const std::vector<std::string>& teamNames, QWidget* parent);
