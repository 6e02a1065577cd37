/*
 * Makes a Tahoma face available to this process and builds the windows' fonts by family name and
 * point size.
 */
#include "qtsupport/fonts.h"

#include <QFile>
#include <QFontDatabase>

void RegisterApplicationFonts() {
    // Set before the search, so a run that finds no font file is not repeated either.
    static bool done = false;
    if (done) return;
    done = true;
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return;
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
    }
}

QFont TahomaFont(double points, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    // The hint guides Qt's choice of a substitute when the family is missing.
    font.setStyleHint(QFont::SansSerif);
    // Fractional sizes need the F variant: 9.75 points are 13 pixels at 96 DPI.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont CourierNewFont(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

QFont ControlFont() { return TahomaFont(9.75); }

QFont OutputFont() { return CourierNewFont(9.0); }

QFont LinkFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setUnderline(true);
    return font;
}
