#pragma once

// The main window: an MDI area with a tiled background that holds every other window, and the
// game and help menus.

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <array>
#include <functional>

#include "ui/draft_pace.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The design size of the main window: room for the draft's three lists beside the status window.
inline constexpr QSize kMainWindowDesignSize{1280, 880};

// Where the main window goes on a screen with this available area: at its design size, or as
// much of it as the area holds once the window frame is added, centred.
QRect FittedMainWindow(const QRect& available, const QMargins& frame);

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Sets the caption and the tiled background picture.
    void SetUpMainWindow();

    QMdiArea* Area() const { return area_; }
    QMenu* GameMenu() const { return gameMenu_; }
    QAction* StartItem() const { return startItem_; }
    // Opens the editor of the rookie files; enabled with the start, while no off-season runs.
    QAction* RookieEditorItem() const { return rookieEditorItem_; }
    // The items of the draft's pace, one of them checked.
    QAction* PaceItem(DraftPace pace) const { return paceItems_[static_cast<int>(pace)]; }
    QAction* ExitItem() const { return exitItem_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    QAction* HelpItem() const { return helpItem_; }
    QAction* AboutItem() const { return aboutItem_; }
    // The line under the area that says how to start while no game runs. A label of the status
    // bar, so that a menu's passing hints do not wipe it out.
    QLabel* HowToStartLine() const { return howToStartLine_; }

    // Makes a child window of the area the active one, with the keyboard's focus, scrolled into
    // view.
    void ActivateChild(QMdiSubWindow* child);
    // Activates the next shown child window after the active one, in the order they opened, or
    // with a negative step the one before, wrapping round: Ctrl+Tab and Ctrl+F6 go forward, with
    // Shift back.
    void ActivateNeighbour(int step);

    // Asked before the window closes (menu, close box or session end alike): true lets it close.
    std::function<bool()> mayClose;
    // Runs once the window has closed: the program ends.
    std::function<void()> unloaded;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    QMdiArea* area_;
    QMenu* gameMenu_;
    QAction* startItem_;
    QAction* rookieEditorItem_;
    std::array<QAction*, 3> paceItems_;
    QAction* exitItem_;
    QMenu* helpMenu_;
    QAction* helpItem_;
    QAction* aboutItem_;
    QLabel* howToStartLine_;
    QSize fittedSize_;
    bool frameFitted_ = false;
    void FitToScreen(const QMargins& frame);
};
