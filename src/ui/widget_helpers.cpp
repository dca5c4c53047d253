/*
 * Creates and styles the labels, buttons and dialog frames that the windows share, taking
 * positions in twips. New widgets belong to the parent passed in, which deletes them.
 */
#include "ui/widget_helpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/twips.h"

namespace {

// Presses a button with Enter while it has the focus, as the platform's dialogs of the program's
// design do; a button has no default role otherwise.
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The cast relies on the filter being installed on push buttons only, as MakeButton does.
    // Returning true stops the key there; otherwise Enter on a focused cancel button could travel
    // on to the dialog and press another button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

// The pair is replaced before the lone carriage return: the other way round, "a\r\nb" would show
// an empty line between a and b.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

// Plain text keeps Qt from reading names or messages with angle brackets as rich text.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(TwipsRect(left, top, width, height));
    return label;
}

// Without auto-fill a child widget lets its parent's background show through, whatever its palette
// says.
void SetSolidBackground(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// WindowText colours both the text and the plain frame; black keeps them visible on the given
// background under a dark system theme. SetSolidBackground reads the palette afresh, so this
// colour survives.
void MakeBoxed(QLabel* label, const QColor& background) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(2);  // the text keeps clear of the border
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    SetSolidBackground(label, background);
}

// Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in another field
// could then click one. The filter is the button's child and is deleted with it.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(TwipsRect(left, top, width, height));
    button->installEventFilter(new EnterPresses(button));
    return button;
}

// Call this before showing the window, since setWindowFlags hides a visible one.
// CustomizeWindowHint drops the default title bar buttons, so the close box appears only when
// asked for.
void MakeFixedDialog(QWidget* window, bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox) {
        flags |= Qt::WindowCloseButtonHint;
    }
    window->setWindowFlags(flags);
}

// Uses the window's current size, so set that first: 400 by 200 over an owner of 1000 by 800 at 0,
// 0 lands at 300, 300. A hidden owner counts as none, and without a screen the window stays put.
void CentreWindow(QWidget* window, const QWidget* owner) {
    QRect area;
    if (owner != nullptr && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(area.center());
        window->move(frame.topLeft());
    }
}
