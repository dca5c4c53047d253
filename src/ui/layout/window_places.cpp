#include "ui/layout/window_places.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace {

// The room between a list and the windows beside it, and between a message and what it keeps
// clear of.
constexpr int kListGap = 4;
constexpr int kMessageGap = 8;

bool CoversAny(const QRect& placed, std::span<const QRect> others) {
    return std::any_of(others.begin(), others.end(),
                       [&placed](const QRect& other) { return placed.intersects(other); });
}

// The frame moved as little as it takes to lie on the screen.
QRect OnScreen(QRect placed, const QRect& screen) {
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() - placed.height() + 1));
    return placed;
}

// The place nearest to the frame, on the screen, that covers none of the areas: its own, or one
// beside, below or above one of them, or both.
std::optional<QRect> NearestClearPlace(const QRect& frame, std::span<const QRect> keepClear,
                                       const QRect& screen) {
    if (!CoversAny(frame, keepClear)) {
        return frame;
    }
    std::vector<int> lefts{frame.left()};
    std::vector<int> tops{frame.top()};
    for (const QRect& area : keepClear) {
        lefts.push_back(area.right() + 1 + kMessageGap);
        lefts.push_back(area.left() - kMessageGap - frame.width());
        tops.push_back(area.bottom() + 1 + kMessageGap);
        tops.push_back(area.top() - kMessageGap - frame.height());
    }
    std::optional<QRect> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const int left : lefts) {
        for (const int top : tops) {
            const QRect placed = OnScreen(QRect(QPoint(left, top), frame.size()), screen);
            const int distance = (placed.center() - frame.center()).manhattanLength();
            if (screen.contains(placed) && !CoversAny(placed, keepClear) &&
                distance < bestDistance) {
                best = placed;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

QPoint FreePlace(const QSize& size, const std::vector<QRect>& taken, const QSize& area) {
    std::vector<int> lefts{0};
    std::vector<int> tops{0};
    for (const QRect& window : taken) {
        lefts.push_back(window.right() + 1 + kListGap);
        tops.push_back(window.bottom() + 1 + kListGap);
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());
    const QRect inside(QPoint(0, 0), area);
    std::optional<QPoint> below;
    for (const int top : tops) {
        for (const int left : lefts) {
            const QRect placed(QPoint(left, top), size);
            if (CoversAny(placed, taken) || (left > 0 && placed.right() > inside.right())) {
                continue;
            }
            if (placed.bottom() <= inside.bottom()) {
                return placed.topLeft();
            }
            if (!below) {
                below = placed.topLeft();
            }
        }
    }
    // The place below every window is always free; the loop has found it or a higher one.
    return *below;
}

QRect PlacedClearOf(const QRect& frame, const std::vector<QRect>& keepClear, const QRect& screen) {
    for (std::size_t needed = keepClear.size(); needed > 0; --needed) {
        if (const std::optional<QRect> placed =
                NearestClearPlace(frame, std::span(keepClear).first(needed), screen)) {
            return *placed;
        }
    }
    return frame;
}

QMargins FrameMargins(const QWidget* window) {
    const QWindow* shell = window->windowHandle();
    return shell != nullptr ? shell->frameMargins() : QMargins();
}

void MoveClearOf(QWidget* window, const std::vector<QRect>& keepClear, const QMargins& frame) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect placed = PlacedClearOf(QRect(window->pos(), window->size().grownBy(frame)),
                                       keepClear, screen->availableGeometry());
    window->move(placed.topLeft());
}
