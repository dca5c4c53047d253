#pragma once

// The help window: the help pages beside the program, shown by the program itself, so that help
// opens on every desktop, with or without a browser. Links between the pages are followed in the
// window; links to the web and to mail go to the desktop. Esc closes it.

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

    // Shows the page at the path, or a plain message when there is no such file.
    void ShowPage(const QString& path);
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};
