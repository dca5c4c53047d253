#pragma once

// The team-status window: the user's team and manager, the phase, what the program expects next,
// and the two buttons for steps without a list click. It also carries the music repeat timer.

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class FrmTmDat : public QWidget {
    Q_OBJECT

  public:
    explicit FrmTmDat(QWidget* parent = nullptr);

    QLabel* lblGameState;
    QWidget* ptcUser;
    QLabel* lblUserTeam;
    QLabel* lblUserManager;
    QLabel* lblPointsLeft;  // the camp's count, in the strip below the team's panel
    QLabel* lblExplanationGame;
    QPushButton* cmdExecution;
    QPushButton* cmdCancel;
    QTimer* tmrMIDIRepeat;
};
