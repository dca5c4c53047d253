#pragma once

// The help window: the help pages beside the program, shown by the program itself, so that help
// opens on every desktop, with or without a browser. Links between the pages are followed in the
// window; links to the web and to mail go to the desktop. Esc closes it. It belongs to the main
// window, above which it stays, and has no minimise box: minimising it would take the main window
// along.

#include <QWidget>

class QTextBrowser;

inline constexpr QSize kHelpWindowSize{720, 640};

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Centres the window over the main window, at its size or as much of it as the main window
    // has.
    void PlaceOver(const QWidget* mainWindow);

    // Makes the window belong to a dialog that waits, for as long as it waits, so that the dialog
    // does not block it; to its parent again without one.
    void BelongTo(QWidget* waiting);

    // Shows the page at the path, or a plain message when there is no such file.
    void ShowPage(const QString& path);
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};
