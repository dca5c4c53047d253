#pragma once

// The program's own message box: a text under a title with one of the button sets of the seam.

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <string>
#include <vector>

#include "game/screen.h"

class QLabel;
class QPushButton;

class MessageBox : public QDialog {
    Q_OBJECT

  public:
    MessageBox(const std::string& text, MessageButtons buttons, const std::string& title,
               QWidget* parent = nullptr);

    // The button pressed; Cancel when the box was closed some other way.
    MessageResult Response() const { return response_; }

    QLabel* MessageLabel() const { return messageLabel_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* YesButton() const { return yesButton_; }
    QPushButton* NoButton() const { return noButton_; }

    // Centres the buttons of the set at their fractions of the window's outer width.
    void LayOutButtons(int outerWidthPixels);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* messageLabel_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* yesButton_;
    QPushButton* noButton_;
    MessageButtons buttons_;
    MessageResult response_ = MessageResult::Cancel;
    QPushButton* MakeResponseButton(const QString& caption, int left, MessageResult response);
    void GrowToFitText();
};

// Shows the box modally and returns the button pressed. The box stands centred on the screen, or
// clear of the areas of `keepClear` (global pixels, in the order of their need) where it would
// cover them; `frame` is what the window system is expected to put round it.
MessageResult ShowMessageBox(const std::string& text, MessageButtons buttons,
                             const std::string& title, QWidget* parent = nullptr,
                             const std::vector<QRect>& keepClear = {}, const QMargins& frame = {});
