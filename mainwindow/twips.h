// Sizes and positions given in twips (1/1440 inch) become pixels at the
// logical DPI of the widget's screen, so they keep their proportion to the
// fonts at any DPI.
#pragma once

#include <QWidget>

inline int TwipsToPixelsX(int twips, const QWidget* w) {
    return qRound(twips * w->logicalDpiX() / 1440.0);
}

inline int TwipsToPixelsY(int twips, const QWidget* w) {
    return qRound(twips * w->logicalDpiY() / 1440.0);
}
