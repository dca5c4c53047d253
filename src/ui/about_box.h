#pragma once

// The about box: title, version, legal notice, credits and the links to the web page and mail.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Clicks on the about box's icon, counted over every opening of the box in one run.
struct IconClickCounter {
    int count = 0;
    // Adds clicks; true exactly when this brings the count to 33.
    bool Add(int clicks);
};

// The author's web page and mail address, without "http://" and "mailto:"; empty where there is
// none.
struct AboutLinks {
    QString web;
    QString mail;
};
// The addresses the build gives (KELVORO_WEB_ADDRESS, KELVORO_MAIL_ADDRESS).
AboutLinks BuildLinks();

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    AboutBox(IconClickCounter& iconClicks, QWidget* parent = nullptr,
             const AboutLinks& links = BuildLinks());

    void CountIconClicks(int clicks);

    QLabel* Icon() const { return icon_; }
    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* VersionLabel() const { return versionLabel_; }
    QLabel* WebAddressLabel() const { return webAddressLabel_; }
    QLabel* MailAddressLabel() const { return mailAddressLabel_; }
    QLabel* InformationLabel() const { return informationLabel_; }
    QPushButton* WebButton() const { return webButton_; }
    QPushButton* MailButton() const { return mailButton_; }
    QPushButton* OkButton() const { return okButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    IconClickCounter& iconClicks_;
    QLabel* icon_;
    QLabel* titleLabel_;
    QLabel* versionLabel_;
    QLabel* webAddressLabel_;
    QLabel* mailAddressLabel_;
    QLabel* informationLabel_;
    QPushButton* webButton_;
    QPushButton* mailButton_;
    QPushButton* okButton_;
};
