#pragma once

// Window layouts are designed in twips (1/1440 inch); the screen measures in pixels. 15 twips are
// one pixel at 96 dots per inch.

#include <QRect>
#include <QSize>

double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

// A rectangle (left, top, width, height) given in twips.
QRect TwipsRect(int left, int top, int width, int height);
QSize TwipsSize(int width, int height);
