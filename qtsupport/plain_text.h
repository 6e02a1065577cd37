// Texts from outside the program (holiday names, file names, a reader's
// messages) are shown as the characters they are, never as markup: rich
// text would render their tags and load the images they name.
#pragma once

#include <QString>

// A tool tip has no text format of its own: it renders whatever looks like
// markup. This is the tip that shows text literally, line ends and runs of
// blanks included.
QString PlainToolTip(const QString& text);
