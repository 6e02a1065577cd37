#include "qtsupport/fonts.h"

#include "qtsupport/window_geometry.h"

// The main window asks for the same faces as the other windows.
void RegisterApplicationFonts() { RegisterWindowFonts(); }

QFont ControlFont() { return TahomaFont(9.75); }

QFont OutputFont() { return CourierNewFont(9.0); }

QFont LinkFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setUnderline(true);
    return font;
}
