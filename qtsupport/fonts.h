// The windows' fonts. Tahoma, Courier New and Arial are asked for by name;
// fontconfig maps Courier New and Arial to metric-compatible faces, and the
// Tahoma clone that ships outside fontconfig's folders is registered here.
#pragma once

#include <QFont>

// Registers the Tahoma clone (regular and bold) when it is installed and
// Tahoma is not already known. Call after the QApplication exists; safe to
// call more than once.
void RegisterApplicationFonts();

QFont TahomaFont(double points, bool bold = false);
QFont CourierNewFont(double points);

QFont ControlFont();  // Tahoma 9.75 pt: captions and input fields
QFont OutputFont();   // Courier New 9 pt: the output pane
QFont LinkFont();     // Arial 9.75 pt underlined: the link labels
