/*
 * Converts design lengths to pixels with the primary screen's logical resolution, read again at
 * each call and separately for each axis.
 */
#include "ui/layout/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;

double DotsPerInchX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is 15 twips per pixel.
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

double DotsPerInchY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

double TwipsPerPixelX() {
    return kTwipsPerInch / DotsPerInchX();
}

double TwipsPerPixelY() {
    return kTwipsPerInch / DotsPerInchY();
}

int TwipsToPixelsX(double twips) {
    // Rounds to the nearest pixel: at 96 dots per inch, 1000 twips are 66.67 and give 67.
    return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}

int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

QRect TwipsRect(int left, int top, int width, int height) {
    // Position and size are rounded separately: at 96 dots per inch, left 7 and width 7 both give
    // 0, though 14 gives 1.
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
            TwipsToPixelsY(height)};
}

QSize TwipsSize(int width, int height) {
    return {TwipsToPixelsX(width), TwipsToPixelsY(height)};
}
