#pragma once

// The start dialog: asks for the team data text to load.

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class StartDialog : public QDialog {
    Q_OBJECT

  public:
    explicit StartDialog(QWidget* parent = nullptr);

    // The file name typed or chosen; "" when the dialog was cancelled or closed.
    std::string FileName() const;

    QLabel* ExplanationLabel() const { return explanationLabel_; }
    QLabel* FileNameLabel() const { return fileNameLabel_; }
    QLineEdit* FileNameEdit() const { return fileNameEdit_; }
    QPushButton* LoadButton() const { return loadButton_; }
    QPushButton* DesignateButton() const { return designateButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* explanationLabel_;
    QLabel* fileNameLabel_;
    QLineEdit* fileNameEdit_;
    QPushButton* loadButton_;
    QPushButton* designateButton_;
    QPushButton* cancelButton_;
    bool loadPressed_ = false;
    void DesignateFile();
};

// Shows the start dialog modally and returns the file name, "" when cancelled.
std::string AskTeamDataFile(QWidget* parent);
