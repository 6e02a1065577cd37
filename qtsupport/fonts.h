// The windows' fonts. Tahoma, Courier New and Arial are asked for by name;
// fontconfig maps Courier New and Arial to metric-compatible faces, and the
// Tahoma clone that ships outside fontconfig's folders is registered here.
#pragma once

#include <QFont>

// Starts fontconfig's set-up (reading its configuration files and font
// caches, a few milliseconds, and registering the Tahoma clone) on a helper
// thread, so that it runs while the application connects to the display
// rather than after it. Call before the QApplication is created; then
// RegisterApplicationFonts waits for it. Without the call,
// RegisterApplicationFonts does the same set-up itself.
void StartFontSetUp();

// Registers the Tahoma clone (regular and bold) when it is installed and
// Tahoma is not already known: with fontconfig, before Qt's font database
// is filled, so that Qt lists it as an installed font; with Qt when a font
// was used before the call. Call after the QApplication exists and before
// the first widget; safe to call more than once.
void RegisterApplicationFonts();

QFont TahomaFont(double points, bool bold = false);
QFont CourierNewFont(double points);

QFont ControlFont();  // Tahoma 9.75 pt: captions and input fields
QFont OutputFont();   // Courier New 9 pt: the output pane
QFont LinkFont();     // Arial 9.75 pt underlined: the link labels
