/*
 * Builds a fixed-size status window: boxed labels for state, team, manager and explanation, two
 * buttons and a repeat timer. The constructor only lays them out and leaves the changing labels
 * empty, the buttons disabled and the timer stopped. Its public members are the way to fill and
 * operate them afterwards.
 */
#include "ui/frm_tm_dat.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/twips.h"
#include "ui/widget_helpers.h"

namespace {

constexpr int kMusicRepeatMilliseconds = 3000;

QFont StatusFont(double pointSize) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    // The floating-point setter is needed for sizes such as 9.75 and 11.25, which setPointSize
    // cannot take.
    font.setPointSizeF(pointSize);
    return font;
}

QLabel* MakeStatusLabel(QWidget* parent, const QString& text, int left, int top, int width,
                        int height, Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height);
    label->setFont(StatusFont(9.75));
    // Callers pass only the horizontal alignment; the vertical centring is added here.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

FrmTmDat::FrmTmDat(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("チームデータ"));
    setFixedSize(TwipsSize(4200, 4260));

    lblGameState = MakeStatusLabel(this, QString(), 120, 120, 3975, 255, Qt::AlignHCenter);
    MakeBoxed(lblGameState, kLightYellow);

    ptcUser = new QWidget(this);
    ptcUser->setGeometry(TwipsRect(120, 480, 3975, 855));
    SetSolidBackground(ptcUser, kLightYellow);
    // Children of the panel are placed from its corner: the team's box at 840, 120 lies at 960,
    // 600 in the window.
    MakeStatusLabel(ptcUser, QStringLiteral("チーム"), 0, 130, 735, 255, Qt::AlignRight);
    lblUserTeam = MakeStatusLabel(ptcUser, QString(), 840, 120, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(lblUserTeam, palette().color(QPalette::Base));
    MakeStatusLabel(ptcUser, QStringLiteral("監督"), 120, 490, 615, 255, Qt::AlignRight);
    lblUserManager = MakeStatusLabel(ptcUser, QString(), 840, 480, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(lblUserManager, palette().color(QPalette::Base));

    // Below the panel, in its colour, and shown only while it has something to say. A 9-point
    // line fits the strip between the manager's box and the explanation.
    lblPointsLeft = MakeLabel(this, QString(), 120, 1230, 3975, 195);
    // The manager's box ends at 480 + 480 + 255 = 1215 twips and the explanation starts at 1440,
    // so this label's 1230 to 1425 lies between them. It overlaps the panel, which ends at 1335,
    // and shows on top because it was created later.
    lblPointsLeft->setAlignment(Qt::AlignCenter);
    lblPointsLeft->setFont(StatusFont(9));
    SetSolidBackground(lblPointsLeft, kLightYellow);
    lblPointsLeft->hide();

    lblExplanationGame = MakeWrappedLabel(this, QString(), 120, 1440, 3975, 2175);
    MakeBoxed(lblExplanationGame, Qt::white);
    lblExplanationGame->setFont(StatusFont(11.25));

    cmdExecution = MakeButton(this, QStringLiteral("実行(&E)"), 360, 3720, 1455, 450);
    cmdExecution->setEnabled(false);
    cmdCancel = MakeButton(this, QStringLiteral("取消(&C)"), 2400, 3720, 1455, 450);
    cmdCancel->setEnabled(false);

    tmrMIDIRepeat = new QTimer(this);
    // This sets only the interval; the timer runs, and then repeats, once start() is called.
    tmrMIDIRepeat->setInterval(kMusicRepeatMilliseconds);
}
