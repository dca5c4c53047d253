#include "ui/message_box.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "game/screen.h"
#include "ui/layout/widget_helpers.h"
#include "ui/layout/window_places.h"

namespace {

constexpr int kButtonTop = 101;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// Where a set puts each button: the fraction of the outer width at which its centre stands, or 0
// for a hidden button. The design set, and any value outside the sets, keeps every button at its
// design position.
struct ButtonPlaces {
    // The rows in PlacesOf fill these by position, so the order here must match them.
    double ok, cancel, yes, no;
};

// Returns false and leaves `places` untouched when the value has no row of its own.
bool PlacesOf(MessageButtons buttons, ButtonPlaces& places) {
    switch (buttons) {
        case MessageButtons::Ok:
            places = {1.0 / 2, 0, 0, 0};
            return true;
        case MessageButtons::OkCancel:
            places = {1.0 / 3, 2.0 / 3, 0, 0};
            return true;
        case MessageButtons::YesNoCancel:
            places = {0, 3.0 / 4, 1.0 / 4, 1.0 / 2};
            return true;
        case MessageButtons::YesNo:
            places = {0, 0, 1.0 / 3, 2.0 / 3};
            return true;
        default:
            return false;
    }
}

}  // namespace

MessageBox::MessageBox(const std::string& text, MessageButtons buttons, const std::string& title,
                       QWidget* parent)
    : QDialog(parent), buttons_(buttons) {
    MakeFixedDialog(this, false);
    setFixedSize(358, 131);
    setWindowTitle(QString::fromStdString(title));

    messageLabel_ = MakeWrappedLabel(this, DisplayText(text), 9, 7, 341, 83);
    MakeBoxed(messageLabel_, Qt::white);
    // A screen reader reads the text with the title when the box opens.
    setAccessibleDescription(messageLabel_->text());

    okButton_ = MakeResponseButton(QStringLiteral("OK"), 5, MessageResult::Ok);
    cancelButton_ = MakeResponseButton(QStringLiteral("キャンセル"), 83, MessageResult::Cancel);
    yesButton_ = MakeResponseButton(QStringLiteral("はい(&Y)"), 161, MessageResult::Yes);
    noButton_ = MakeResponseButton(QStringLiteral("いいえ(&N)"), 239, MessageResult::No);
    setTabOrder(okButton_, yesButton_);
    setTabOrder(yesButton_, noButton_);
    setTabOrder(noButton_, cancelButton_);
    GrowToFitText();

    ButtonPlaces places{};
    if (PlacesOf(buttons_, places)) {
        okButton_->setVisible(places.ok > 0);
        cancelButton_->setVisible(places.cancel > 0);
        yesButton_->setVisible(places.yes > 0);
        noButton_->setVisible(places.no > 0);
    }
    LayOutButtons(width());
}

QPushButton* MessageBox::MakeResponseButton(const QString& caption, int left,
                                            MessageResult response) {
    QPushButton* button = MakeButton(this, caption, left, kButtonTop, kButtonWidth, kButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, response] {
        // Stored before hiding, since hiding ends the modal wait and the caller then reads it.
        response_ = response;
        hide();
    });
    return button;
}

// A message longer than the design's box (a league saved in a deep folder, whose path alone takes
// several lines) makes the box taller instead of cutting its last lines off.
void MessageBox::GrowToFitText() {
    const int overflow = WrappedTextHeight(messageLabel_) - WrappedTextRoom(messageLabel_);
    // Zero or less means the text fits; the box is never shrunk.
    if (overflow <= 0) {
        return;
    }
    GrowDownBy(this, messageLabel_, overflow, {okButton_, cancelButton_, yesButton_, noButton_});
}

void MessageBox::LayOutButtons(int outerWidthPixels) {
    ButtonPlaces places{};
    if (!PlacesOf(buttons_, places)) {
        return;
    }
    const auto place = [outerWidthPixels](QPushButton* button, double fraction) {
        if (fraction > 0) {
            const double left = outerWidthPixels * fraction - kButtonWidth / 2.0;
            button->move(static_cast<int>(std::lround(left)), button->y());
        }
    };
    place(okButton_, places.ok);
    place(cancelButton_, places.cancel);
    place(yesButton_, places.yes);
    place(noButton_, places.no);
}

void MessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    const QMargins frame = FrameMargins(this);
    // width() covers the client area only, so the side frames are added. Positions are computed
    // afresh from the fractions, so showing the box again does not make them drift.
    LayOutButtons(width() + frame.left() + frame.right());
    // Follows the tab order, so the first shown button takes the focus: Yes in a Yes/No/Cancel
    // box.
    for (QPushButton* button : {okButton_, yesButton_, noButton_, cancelButton_}) {
        if (!button->isHidden()) {
            button->setFocus();
            break;
        }
    }
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc presses Cancel, and only where Cancel is shown.
        if (!cancelButton_->isHidden()) {
            cancelButton_->click();
        }
        // Esc stops here even without Cancel; QDialog would otherwise close the box, and a Yes/No
        // question would end unanswered.
        return;
    }
    QDialog::keyPressEvent(event);
}

MessageResult ShowMessageBox(const std::string& text, MessageButtons buttons,
                             const std::string& title, QWidget* parent,
                             const std::vector<QRect>& keepClear, const QMargins& frame) {
    MessageBox box(text, buttons, title, parent);
    box.setWindowModality(Qt::ApplicationModal);
    CentreWindow(&box, nullptr);
    MoveClearOf(&box, keepClear, frame);
    box.exec();
    return box.Response();
}
