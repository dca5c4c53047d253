#pragma once

// The start dialog: asks for the team data text to load.

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmStart : public QDialog {
    Q_OBJECT

  public:
    explicit FrmStart(QWidget* parent = nullptr);

    QLabel* lblExplanation;
    QLabel* lblFileName;
    QLineEdit* txtFileName;
    QPushButton* cmdLoadFile;
    QPushButton* cmdDesignateFile;
    QPushButton* cmdCancel;

    // The file name typed or chosen; "" when the dialog was cancelled or closed.
    std::string FileName() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool loadPressed_ = false;
    void DesignateFile();
};

// Shows the start dialog modally and returns the file name, "" when cancelled.
std::string AskTeamDataFile(QWidget* parent);
