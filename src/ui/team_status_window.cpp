/*
 * Lays out the status window at fixed pixel positions and switches it between two heights. The
 * constructor creates the labels empty and the buttons disabled; their contents and states are set
 * from outside through the accessors. The points strip is the exception: SetPointsLeft sets its
 * text, font and visibility together with the window's height, so these should not be changed
 * separately.
 */
#include "ui/team_status_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/layout/widget_helpers.h"

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 284;
// The strip of the camp's count below the buttons, and the window's height with it.
constexpr int kPointsLeftTop = 286;
constexpr int kPointsLeftHeight = 20;
// The 8 is the margin under the strip: 286 + 20 + 8 gives a height of 314, against 284 without the
// strip.
constexpr int kHeightWithPointsLeft = kPointsLeftTop + kPointsLeftHeight + 8;

QFont StatusFont(double pointSize) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(pointSize);
    return font;
}

QLabel* MakeStatusLabel(QWidget* parent, const QString& text, int left, int top, int width,
                        int height, Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height);
    label->setFont(StatusFont(9.75));
    // Vertical centring is added here, so callers pass just the horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

TeamStatusWindow::TeamStatusWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("チームデータ"));
    setFixedSize(kWidth, kHeight);

    gameStateLabel_ = MakeStatusLabel(this, QString(), 8, 8, 265, 17, Qt::AlignHCenter);
    MakeBoxed(gameStateLabel_, kLightYellow);

    auto* userPanel = new QWidget(this);
    // Labels inside the panel are placed relative to it: the team label at 56, 8 lies at 64, 40 in
    // the window.
    userPanel->setGeometry(8, 32, 265, 57);
    SetSolidBackground(userPanel, kLightYellow);
    QLabel* teamCaption =
        MakeStatusLabel(userPanel, QStringLiteral("チーム"), 0, 9, 49, 17, Qt::AlignRight);
    teamLabel_ = MakeStatusLabel(userPanel, QString(), 56, 8, 193, 17, Qt::AlignHCenter);
    MakeBoxed(teamLabel_, palette().color(QPalette::Base));
    QLabel* managerCaption =
        MakeStatusLabel(userPanel, QStringLiteral("監督"), 8, 33, 41, 17, Qt::AlignRight);
    managerLabel_ = MakeStatusLabel(userPanel, QString(), 56, 32, 193, 17, Qt::AlignHCenter);
    MakeBoxed(managerLabel_, palette().color(QPalette::Base));
    // A screen reader reads each name with its caption.
    teamCaption->setBuddy(teamLabel_);
    managerCaption->setBuddy(managerLabel_);

    explanationLabel_ = MakeWrappedLabel(this, QString(), 8, 96, 265, 145);
    MakeBoxed(explanationLabel_, Qt::white);
    explanationLabel_->setFont(StatusFont(11.25));

    executionButton_ = MakeButton(this, QStringLiteral("実行(&E)"), 24, 248, 97, 30);
    executionButton_->setEnabled(false);
    cancelButton_ = MakeButton(this, QStringLiteral("取消(&C)"), 160, 248, 97, 30);
    cancelButton_->setEnabled(false);

    pointsLeftLabel_ = MakeStatusLabel(this, QString(), 8, kPointsLeftTop, 265, kPointsLeftHeight,
                                       Qt::AlignHCenter);
    MakeBoxed(pointsLeftLabel_, kLightYellow);
    // The strip starts at 286, below the window's initial height of 284, so showing it takes the
    // resize in SetPointsLeft too.
    pointsLeftLabel_->hide();
}

void TeamStatusWindow::SetPointsLeft(const QString& text) {
    pointsLeftLabel_->setText(text);
    // The usable width is what remains inside the frame, less the label's margin on both sides.
    const int room = pointsLeftLabel_->contentsRect().width() - 2 * pointsLeftLabel_->margin();
    // Fitting starts from the full-size font on each call, so a long text does not leave a later
    // short one condensed.
    pointsLeftLabel_->setFont(CondensedToFit(StatusFont(9.75), text, room));
    pointsLeftLabel_->setVisible(!text.isEmpty());
    // The size is fixed, so the window changes height only by being given a new fixed size; empty
    // text brings back the lower one.
    setFixedSize(text.isEmpty() ? QSize(kWidth, kHeight) : SizeWithPointsLeft());
}

QSize TeamStatusWindow::SizeWithPointsLeft() {
    return {kWidth, kHeightWithPointsLeft};
}
