/*
 * Builds the fixed-size version dialog and counts clicks on its icon, thanking the user when the
 * count reaches its mark. The constructor places the widgets from top to bottom; each link without
 * an address is hidden, and everything below it moves up by one link's height. Icon presses come
 * in through eventFilter, pass through CountIconClicks to the IconClickCounter the caller handed
 * in, and that counter decides when the message appears. The link buttons open their addresses
 * through the desktop's own handlers.
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <tuple>
#include <utility>

#include "about_settings.h"
#include "game/game.h"
#include "kelvoro_version.h"
#include "ui/layout/widget_helpers.h"
#include "ui/message_box.h"

namespace {

constexpr int kThanksClickCount = 33;
// The rows of the two links: the first one's top and the distance to the next.
constexpr int kFirstLinkTop = 88;
constexpr int kLinkPitch = 32;

void OpenWebLink(const QString& target) {
    QDesktopServices::openUrl(QUrl(target));
}

}  // namespace

// Returns true when the count lands exactly on the mark: 31 plus a step of 2 gives 33. The next
// click takes it to 34, after which the count no longer changes.
bool IconClickCounter::Add(int clicks) {
    if (count > kThanksClickCount) {
        return false;  // counting stops once past the mark
    }
    count += clicks;
    return count == kThanksClickCount;
}

AboutLinks BuildLinks() {
    return {QString::fromUtf8(kWebAddress), QString::fromUtf8(kMailAddress)};
}

AboutBox::AboutBox(IconClickCounter& iconClicks, QWidget* parent, const AboutLinks& links)
    : QDialog(parent), iconClicks_(iconClicks) {
    MakeFixedDialog(this, true);
    const QString title = QString::fromUtf8(kApplicationTitle);
    setWindowTitle(title + QStringLiteral(" のバージョン情報"));

    icon_ = new QLabel(this);
    icon_->setGeometry(26, 16, 36, 36);
    icon_->setPixmap(QApplication::windowIcon().pixmap(icon_->size()));
    // A QLabel has no clicked signal, so the dialog watches the icon's events itself.
    icon_->installEventFilter(this);

    titleLabel_ = MakeLabel(this, title, 88, 8, 245, 16);
    versionLabel_ =
        MakeLabel(this, QStringLiteral("Version %1").arg(kKelvoroVersion), 88, 24, 219, 15);
    MakeLabel(this, QString::fromUtf8(kLegalNotice), 88, 48, 247, 17);

    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(8, 80 - 1, 336 - 8, 2);

    // A link the build gives no address for is left out with its button, and what follows moves
    // up into its place.
    int linkTop = kFirstLinkTop;
    // linkTop is captured by reference, so each call sets the place of the next link. Buttons and
    // labels are created even when hidden, which gives the tab order and the connections below
    // real widgets to work with.
    const auto addLink = [this, &linkTop](const QString& caption, const QString& address,
                                          int labelWidth) {
        QPushButton* button = MakeButton(this, caption, 16, linkTop, 153, 25);
        QLabel* label = MakeLabel(this, address, 176, linkTop + 8, labelWidth, 17);
        button->setHidden(address.isEmpty());
        label->setHidden(address.isEmpty());
        linkTop += address.isEmpty() ? 0 : kLinkPitch;
        return std::pair{button, label};
    };
    // The call order is the order on screen. Without a web address the mail link takes the first
    // place, at 88.
    std::tie(webButton_, webAddressLabel_) =
        addLink(QStringLiteral("WebSiteへ(&W)"), links.web, 161);
    std::tie(mailButton_, mailAddressLabel_) =
        addLink(QStringLiteral("メールで感想を送る(&S)"), links.mail, 153);
    // The height the missing links leave free. With both links linkTop ends at 88 + 64 = 152 and
    // shift is 0; with one it is 32 and the dialog is 230 high; with none it is 64 and the height
    // 198.
    const int shift = kFirstLinkTop + 2 * kLinkPitch - linkTop;
    setFixedSize(346, 262 - shift);

    // The credits, each line indented alike; the invitation only where there is an address to
    // send to.
    QString information = QStringLiteral(
                              "  ゲームデザイン・音楽: %1 プロジェクト\n"
                              "  プログラム: %1 開発チーム")
                              .arg(title);
    if (!links.web.isEmpty() || !links.mail.isEmpty()) {
        information += QStringLiteral("\n\n  ご意見、ご感想、バグ報告等、お待ちしております。");
    }
    // The credits and the OK button both subtract shift, so they keep their distance from the
    // links above and the bottom edge below.
    informationLabel_ = MakeWrappedLabel(this, information, 9, 152 - shift, 331, 71);
    MakeBoxed(informationLabel_, palette().color(QPalette::Base));
    QFont informationFont(QStringLiteral("ＭＳ Ｐゴシック"));
    informationFont.setPointSizeF(9.75);
    informationLabel_->setFont(informationFont);

    okButton_ = MakeButton(this, QStringLiteral("OK"), 248, 232 - shift, 92, 23);
    // OK is both the default and the cancel button.
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);
    setTabOrder(okButton_, webButton_);
    setTabOrder(webButton_, mailButton_);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // The address is copied into the lambda, because links is a reference to the caller's object
    // and may be gone by the time of the click. The scheme is added here, so the stored address
    // goes without one.
    connect(webButton_, &QPushButton::clicked, this,
            [web = links.web] { OpenWebLink(QStringLiteral("http://") + web); });
    connect(mailButton_, &QPushButton::clicked, this,
            [mail = links.mail] { OpenWebLink(QStringLiteral("mailto:") + mail); });
    okButton_->setFocus();
}

void AboutBox::CountIconClicks(int clicks) {
    if (iconClicks_.Add(clicks)) {
        ShowMessageBox(kThanksMessage, MessageButtons::Ok, "2001.10.1", this);
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // The event type is tested before the cast, which holds only for mouse events. Other buttons
    // and other widgets fall through to QDialog.
    if (watched == icon_ && (press || doubleClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A double click arrives as a press followed by a double-click press: 1 + 2 in all.
        CountIconClicks(press ? 1 : 2);
        // Returning true ends the event here, so the label does not handle the press as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
