#include "ui/layout/widget_helpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

namespace {

// Presses a button with Enter while it has the focus, as the platform's dialogs of the program's
// design do; a button has no default role otherwise.
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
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

// Undoes a minimising of the window and of the window it belongs to. Window managers may offer to
// minimise any window, whatever its flags ask for, and minimise the main window with a dialog of
// it: the program would then vanish from a desktop without a task bar.
class RefuseMinimise : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            QTimer::singleShot(0, window, [window] {
                if (QWidget* owner = window->parentWidget()) {
                    Restore(owner->window());
                }
                Restore(window);
                window->activateWindow();
            });
        }
        return false;
    }

  private:
    static void Restore(QWidget* window) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
};

// Lays the paragraphs of a text out at the width, breaking lines at any character, one line
// spacing apart; hands each laid-out paragraph to draw (which may be empty) and returns the height.
template <typename Draw>
int LayOutWrapped(const QString& text, const QFont& font, int width, Draw draw) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    int y = 0;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += lineSpacing;
        }
        layout.endLayout();
        draw(layout);
    }
    return y;
}

// Where a label's text goes: inside its frame and its margin.
QRect TextArea(const QLabel* label) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// A label that wraps its text at any character, as the program's windows were designed to: the
// Unicode line-breaking rules keep runs such as 選手、"S"、"A" together and would push the end of
// a longer explanation out of its box. Lines that do not fit are cut off at the bottom.
class WrappedLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = TextArea(this);
        painter.setClipRect(area);
        LayOutWrapped(text(), font(), area.width(),
                      [&](const QTextLayout& layout) { layout.draw(&painter, area.topLeft()); });
    }
};

// The screen of the window a dialog belongs to, such as the main window's; the primary screen
// for a window of no other.
const QScreen* ScreenOfOwnWindow(const QWidget* window) {
    const QWidget* parent = window->parentWidget();
    return parent != nullptr ? parent->window()->screen() : QGuiApplication::primaryScreen();
}

}  // namespace

QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, top, width, height);
    return label;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                         int height) {
    auto* label = new WrappedLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(left, top, width, height);
    return label;
}

int WrappedTextHeight(const QLabel* label) {
    return LayOutWrapped(label->text(), label->font(), TextArea(label).width(),
                         [](const QTextLayout&) {});
}

int WrappedTextRoom(const QLabel* label) {
    return TextArea(label).height();
}

void SetSolidBackground(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void MakeBoxed(QLabel* label, const QColor& background) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(2);  // the text keeps clear of the border
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    SetSolidBackground(label, background);
}

QFont CondensedToFit(const QFont& font, const QString& text, int room) {
    constexpr int kNarrowest = 50;  // percent of the normal width
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width <= room || width == 0) {
        return font;
    }
    QFont condensed = font;
    condensed.setStretch(std::max(kNarrowest, 100 * room / width));
    return condensed;
}

void GrowDownBy(QWidget* window, QWidget* grown, int by, std::initializer_list<QWidget*> below) {
    grown->resize(grown->width(), grown->height() + by);
    for (QWidget* widget : below) {
        widget->move(widget->x(), widget->y() + by);
    }
    window->setFixedSize(window->width(), window->height() + by);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(left, top, width, height);
    button->installEventFilter(new EnterPresses(button));
    return button;
}

void MakeFixedDialog(QWidget* window, bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    window->setWindowFlags(flags);
    window->installEventFilter(new RefuseMinimise(window));
}

void CentreWindow(QWidget* window, const QWidget* owner) {
    QRect area;
    if (owner != nullptr && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = ScreenOfOwnWindow(window)) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(area.center());
        window->move(frame.topLeft());
    }
}

QPixmap ProgramPicture(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
