#pragma once

// The main window: an MDI area with a tiled background that holds every other window, and the
// game and help menus.

#include <QMainWindow>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;

class FrmOrvex : public QMainWindow {
    Q_OBJECT

  public:
    explicit FrmOrvex(QWidget* parent = nullptr);

    // Sets the caption and the tiled background picture.
    void SetUpMainWindow();

    QMdiArea* mdiArea;
    QMenu* mnuGame;
    QAction* mnuStart;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuOv2Help;
    QAction* mnuAbout;

    // Asked before the window closes (menu, close box or session end alike): true lets it close.
    std::function<bool()> queryUnload;
    // Runs once the window has closed: the program ends.
    std::function<void()> unloaded;

  protected:
    void closeEvent(QCloseEvent* event) override;
};
