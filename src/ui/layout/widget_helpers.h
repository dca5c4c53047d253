#pragma once

// Small pieces every window of the program builds its controls from. Places and sizes are Qt's
// device-independent pixels: a pixel at 96 dots per inch, which Qt scales on a scaled screen.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <initializer_list>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

inline constexpr QColor kLightYellow{255, 255, 192};

// The program's texts are UTF-8; a carriage return (character 13) starts a new line.
QString DisplayText(const std::string& text);

// A label whose "&" shows literally, placed at a rectangle given in pixels.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height);
// The same for a text that wraps at the label's width, at any character, top left aligned.
QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                         int height);
// The height the wrapped text of such a label takes, and the height it has for it.
int WrappedTextHeight(const QLabel* label);
int WrappedTextRoom(const QLabel* label);
// The white (or other coloured) box with a single black border that carries a text.
void MakeBoxed(QLabel* label, const QColor& background);
void SetSolidBackground(QWidget* widget, const QColor& background);

// The font, narrowed where the text is wider than `room` pixels so that it fits: Japanese type
// set condensed keeps its height, where a smaller size would not.
QFont CondensedToFit(const QFont& font, const QString& text, int room);

// A command button at a rectangle given in pixels. It is never a default button: Enter and Space
// press it only while it has the focus.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height);

// A fixed window: not resizable, no minimize or maximize box; with the close box (and the system
// menu that carries it) or with no control box at all. Minimising it is undone.
void MakeFixedDialog(QWidget* window, bool closeBox);

// Makes the fixed-size window and `grown` in it `by` pixels taller, moving the widgets under it
// down with it.
void GrowDownBy(QWidget* window, QWidget* grown, int by, std::initializer_list<QWidget*> below);

// One of the program's own PNG pictures. Read as PNG outright: left to find out the format
// itself, Qt's reader first loads every image-format plugin there is to ask each of them.
QPixmap ProgramPicture(const QString& resource);

// Centres a top-level window on its owner when it has one, else on the screen of the window it
// belongs to (its parent's), or of none on the primary screen.
void CentreWindow(QWidget* window, const QWidget* owner);
