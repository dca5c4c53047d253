#include "ui/team_status_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/layout/twips.h"
#include "ui/layout/widget_helpers.h"

namespace {

constexpr int kWidth = 4200;
constexpr int kHeight = 4260;
// The strip of the camp's count below the buttons, and the window's height with it.
constexpr int kPointsLeftTop = 4290;
constexpr int kPointsLeftHeight = 300;
constexpr int kHeightWithPointsLeft = kPointsLeftTop + kPointsLeftHeight + 120;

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
    setFixedSize(TwipsSize(kWidth, kHeight));

    gameStateLabel_ = MakeStatusLabel(this, QString(), 120, 120, 3975, 255, Qt::AlignHCenter);
    MakeBoxed(gameStateLabel_, kLightYellow);

    auto* userPanel = new QWidget(this);
    userPanel->setGeometry(TwipsRect(120, 480, 3975, 855));
    SetSolidBackground(userPanel, kLightYellow);
    QLabel* teamCaption =
        MakeStatusLabel(userPanel, QStringLiteral("チーム"), 0, 130, 735, 255, Qt::AlignRight);
    teamLabel_ = MakeStatusLabel(userPanel, QString(), 840, 120, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(teamLabel_, palette().color(QPalette::Base));
    QLabel* managerCaption =
        MakeStatusLabel(userPanel, QStringLiteral("監督"), 120, 490, 615, 255, Qt::AlignRight);
    managerLabel_ = MakeStatusLabel(userPanel, QString(), 840, 480, 2895, 255, Qt::AlignHCenter);
    MakeBoxed(managerLabel_, palette().color(QPalette::Base));
    // A screen reader reads each name with its caption.
    teamCaption->setBuddy(teamLabel_);
    managerCaption->setBuddy(managerLabel_);

    explanationLabel_ = MakeWrappedLabel(this, QString(), 120, 1440, 3975, 2175);
    MakeBoxed(explanationLabel_, Qt::white);
    explanationLabel_->setFont(StatusFont(11.25));

    executionButton_ = MakeButton(this, QStringLiteral("実行(&E)"), 360, 3720, 1455, 450);
    executionButton_->setEnabled(false);
    cancelButton_ = MakeButton(this, QStringLiteral("取消(&C)"), 2400, 3720, 1455, 450);
    cancelButton_->setEnabled(false);

    pointsLeftLabel_ = MakeStatusLabel(this, QString(), 120, kPointsLeftTop, 3975,
                                       kPointsLeftHeight, Qt::AlignHCenter);
    MakeBoxed(pointsLeftLabel_, kLightYellow);
    pointsLeftLabel_->hide();
}

void TeamStatusWindow::SetPointsLeft(const QString& text) {
    pointsLeftLabel_->setText(text);
    const int room = pointsLeftLabel_->contentsRect().width() - 2 * pointsLeftLabel_->margin();
    pointsLeftLabel_->setFont(CondensedToFit(StatusFont(9.75), text, room));
    pointsLeftLabel_->setVisible(!text.isEmpty());
    setFixedSize(text.isEmpty() ? TwipsSize(kWidth, kHeight) : SizeWithPointsLeft());
}

QSize TeamStatusWindow::SizeWithPointsLeft() {
    return TwipsSize(kWidth, kHeightWithPointsLeft);
}
