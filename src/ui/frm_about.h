#pragma once

// The about box: title, version, legal notice, credits and the links to the web page and mail.

#include <QDialog>

class QLabel;
class QPushButton;

// Clicks on the about box's icon, counted over every opening of the box in one run.
struct IconClickCounter {
    int count = 0;
    // Adds clicks; true exactly when this brings the count to 33.
    bool Add(int clicks);
};

class FrmAbout : public QDialog {
    Q_OBJECT

  public:
    FrmAbout(IconClickCounter& iconClicks, QWidget* parent = nullptr);

    QLabel* imgIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* lblURL;
    QLabel* lblMailAddress;
    QLabel* lblInformation;
    QPushButton* cmdVisitQOPAWeb;
    QPushButton* cmdSendMail;
    QPushButton* cmdOK;

    void CountIconClicks(int clicks);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    IconClickCounter& iconClicks_;
};
