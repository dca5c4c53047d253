/*
 * Lays out an about dialog at fixed twip positions and connects its buttons to closing the box,
 * the web page and a mail. The icon is a plain label without a click signal, so the dialog filters
 * its events and turns left presses into counts. The counter belongs to the caller and outlasts
 * the dialog; when it reports its mark, CountIconClicks shows the thanks message.
 */
#include "ui/frm_about.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "about_settings.h"
#include "game/game.h"
#include "ui/frm_msg_bx.h"
#include "ui/twips.h"
#include "ui/widget_helpers.h"

namespace {

constexpr int kThanksClickCount = 33;

// Hands the address to the desktop, which chooses the program by the scheme: a browser for http, a
// mail program for mailto.
void OpenWebLink(const QString& target) {
    QDesktopServices::openUrl(QUrl(target));
}

}  // namespace

// True only for the call that lands on 33. One more single click still adds and gives 34; after
// that the first test returns early and the count no longer changes.
bool IconClickCounter::Add(int clicks) {
    if (count > kThanksClickCount) {
        return false;  // counting stops once past the mark
    }
    count += clicks;
    return count == kThanksClickCount;
}

// Keeps a reference to the counter, not a copy, so clicks from earlier openings still count and
// the counter has to live longer than the box.
FrmAbout::FrmAbout(IconClickCounter& iconClicks, QWidget* parent)
    : QDialog(parent), iconClicks_(iconClicks) {
    MakeFixedDialog(this, true);
    setFixedSize(TwipsSize(5190, 3930));
    const QString title = QString::fromUtf8(kApplicationTitle);
    setWindowTitle(title + QStringLiteral(" のバージョン情報"));

    imgIcon = new QLabel(this);
    imgIcon->setGeometry(TwipsRect(390, 240, 540, 540));
    imgIcon->setPixmap(QApplication::windowIcon().pixmap(imgIcon->size()));
    // Without this filter the icon's mouse events would never reach eventFilter below.
    imgIcon->installEventFilter(this);

    lblTitle = MakeLabel(this, title, 1320, 120, 3675, 240);
    lblVersion = MakeLabel(
        this,
        QStringLiteral("Version %1.%2.%3").arg(kVersionMajor, kVersionMinor, kVersionRevision),
        1320, 360, 3285, 225);
    lblCopyright = MakeLabel(this, QString::fromUtf8(kLegalNotice), 1320, 720, 3705, 255);

    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(1200) - 1, TwipsToPixelsX(5040 - 120),
                       2);

    // The two link rows lie 480 twips apart, at 1320 and 1800, and each address sits 120 lower
    // than its button, at 1440 and 1920, to line up with the caption. The & in a caption makes the
    // next letter its Alt shortcut.
    cmdVisitQOPAWeb = MakeButton(this, QStringLiteral("WebSiteへ(&W)"), 240, 1320, 2295, 375);
    lblURL = MakeLabel(this, QString::fromUtf8(kWebAddress), 2640, 1440, 2415, 255);
    cmdSendMail = MakeButton(this, QStringLiteral("メールで感想を送る(&S)"), 240, 1800, 2295, 375);
    lblMailAddress = MakeLabel(this, QString::fromUtf8(kMailAddress), 2640, 1920, 2295, 255);

    // One arg call puts the title in both places marked %1.
    lblInformation =
        MakeWrappedLabel(this,
                         QStringLiteral(" ゲームデザイン・音楽: %1 プロジェクト\n"
                                        "  プログラム: %1 開発チーム\n\n"
                                        "  ご意見、ご感想、バグ報告等、お待ちしております。")
                             .arg(title),
                         135, 2280, 4965, 1065);
    MakeBoxed(lblInformation, palette().color(QPalette::Base));
    QFont informationFont(QStringLiteral("ＭＳ Ｐゴシック"));
    informationFont.setPointSizeF(9.75);
    lblInformation->setFont(informationFont);

    cmdOK = MakeButton(this, QStringLiteral("OK"), 3720, 3480, 1380, 345);
    // OK is both the default and the cancel button.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    // The tab order is set as a chain of pairs: OK, then the web button, then the mail button.
    setTabOrder(cmdOK, cmdVisitQOPAWeb);
    setTabOrder(cmdVisitQOPAWeb, cmdSendMail);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The scheme is added only here, so the label shows the bare address. Nothing needs capturing,
    // as the address is a constant.
    connect(cmdVisitQOPAWeb, &QPushButton::clicked, this,
            [] { OpenWebLink(QStringLiteral("http://") + QString::fromUtf8(kWebAddress)); });
    connect(cmdSendMail, &QPushButton::clicked, this,
            [] { OpenWebLink(QStringLiteral("mailto:") + QString::fromUtf8(kMailAddress)); });
    // Enter or Space closes the box at once, because OK starts with the focus.
    cmdOK->setFocus();
}

// Add must run for every click, since it keeps the count as well as testing it; the message box
// takes this dialog as its parent.
void FrmAbout::CountIconClicks(int clicks) {
    if (iconClicks_.Add(clicks)) {
        ShowMessageBox(kThanksMessage, 0, "2001.10.1", this);
    }
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // Only the left button counts. The event is cast after its type is known to be a mouse press,
    // an order the && keeps.
    if (watched == imgIcon && (press || doubleClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A double click arrives as a press followed by a double-click press: 1 + 2 in all.
        CountIconClicks(press ? 1 : 2);
        // Returning true ends the handling of a counted press; anything else is left to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
