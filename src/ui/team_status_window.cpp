#include "ui/team_status_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/layout/twips.h"
#include "ui/layout/widget_helpers.h"

namespace {

QFont StatusFont(double pointSize) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(pointSize);
    return font;
}

QLabel* MakeStatusLabel(QWidget* parent, const QString& text, int left, int top, int width,
                        int height, Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height);
    label->setFont(StatusFont(9.75));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

TeamStatusWindow::TeamStatusWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("チームデータ"));
    setFixedSize(TwipsSize(4200, 4260));

    gameStateLabel_ = MakeStatusLabel(this, QString(), 120, 120, 3975, 255, Qt::AlignHCenter);
    MakeBoxed(gameStateLabel_, kLightYellow);

    userPanel_ = new QWidget(this);
    userPanel_->setGeometry(TwipsRect(120, 480, 3975, 855));
    SetSolidBackground(userPanel_, kLightYellow);
    MakeStatusLabel(userPanel_, QStringLiteral("チーム"), 0, 130, 735, 255, Qt::AlignRight);
    teamLabel_ = MakeStatusLabel(userPanel_, QString(), 840, 120, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(teamLabel_, palette().color(QPalette::Base));
    MakeStatusLabel(userPanel_, QStringLiteral("監督"), 120, 490, 615, 255, Qt::AlignRight);
    managerLabel_ = MakeStatusLabel(userPanel_, QString(), 840, 480, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(managerLabel_, palette().color(QPalette::Base));

    // Below the panel, in its colour, and shown only while it has something to say. A 9-point
    // line fits the strip between the manager's box and the explanation.
    pointsLeftLabel_ = MakeLabel(this, QString(), 120, 1230, 3975, 195);
    pointsLeftLabel_->setAlignment(Qt::AlignCenter);
    pointsLeftLabel_->setFont(StatusFont(9));
    SetSolidBackground(pointsLeftLabel_, kLightYellow);
    pointsLeftLabel_->hide();

    explanationLabel_ = MakeWrappedLabel(this, QString(), 120, 1440, 3975, 2175);
    MakeBoxed(explanationLabel_, Qt::white);
    explanationLabel_->setFont(StatusFont(11.25));

    executionButton_ = MakeButton(this, QStringLiteral("実行(&E)"), 360, 3720, 1455, 450);
    executionButton_->setEnabled(false);
    cancelButton_ = MakeButton(this, QStringLiteral("取消(&C)"), 2400, 3720, 1455, 450);
    cancelButton_->setEnabled(false);
}
