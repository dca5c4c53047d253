#pragma once

// The team selection dialog: the user picks the team to command from the league's names.

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class FrmSlct : public QDialog {
    Q_OBJECT

  public:
    FrmSlct(const std::string& message, const std::string& title,
            const std::vector<std::string>& teamNames, QWidget* parent = nullptr);

    QLabel* lblMessage;
    QListWidget* lstTeam;
    QPushButton* cmdSelectTeam;
    QPushButton* cmdCancel;

    // The team 1..12 chosen, 0 when cancelled.
    int Response() const { return response_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int response_ = 0;
};

// Shows the team selection modally and returns the team chosen, 0 when cancelled.
int SelectTeam(const std::string& message, const std::string& title,
               const std::vector<std::string>& teamNames, QWidget* parent);
