#pragma once

// Where the program's windows go so that none covers another the player needs: a list among the
// windows of the main window's area, a message on the screen among the windows it tells of.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Where a new child window of this size goes among the windows already in an area of this size:
// the highest place, then the leftmost, where it covers none of them and lies inside the area.
// Where the area has no such room, the highest such place within the area's width, reaching
// beyond its lower edge, where the area's scroll bar leads.
QPoint FreePlace(const QSize& size, const std::vector<QRect>& taken, const QSize& area);

// Where a window's frame goes so that it covers none of `keepClear`, which lists the areas in the
// order of their need: where it stands when it covers none already, else the place on the screen
// nearest to it beside, below or above them. Where the screen has no room clear of them all, the
// place clear of as many of the first ones as it has room for; where it stands when it has none.
QRect PlacedClearOf(const QRect& frame, const std::vector<QRect>& keepClear, const QRect& screen);
// The frame the window system puts round a top-level window; none before it has one.
QMargins FrameMargins(const QWidget* window);
// Moves a top-level window, with a frame of these margins, clear of the areas (global pixels).
void MoveClearOf(QWidget* window, const std::vector<QRect>& keepClear, const QMargins& frame);
