#pragma once

// The team-status window: the user's team and manager, the phase, what the program expects next,
// and the two buttons for steps without a list click.

#include <QWidget>

class QLabel;
class QPushButton;

class TeamStatusWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TeamStatusWindow(QWidget* parent = nullptr);

    QLabel* GameStateLabel() const { return gameStateLabel_; }
    QLabel* TeamLabel() const { return teamLabel_; }
    QLabel* ManagerLabel() const { return managerLabel_; }
    // The camp's count, in a strip of its own below the buttons: the window grows by the strip
    // while there is a count and shrinks back without one.
    void SetPointsLeft(const QString& text);
    QLabel* PointsLeftLabel() const { return pointsLeftLabel_; }
    // The window's size with the count: the room it keeps among the lists, so that none covers
    // the count when it appears.
    static QSize SizeWithPointsLeft();
    QLabel* ExplanationLabel() const { return explanationLabel_; }
    QPushButton* ExecutionButton() const { return executionButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    QLabel* gameStateLabel_;
    QLabel* teamLabel_;
    QLabel* managerLabel_;
    QLabel* pointsLeftLabel_;
    QLabel* explanationLabel_;
    QPushButton* executionButton_;
    QPushButton* cancelButton_;
};
