// Names for assistive technology (screen readers and AT-SPI tools): every
// input field, option group, pane and caption-less control gets the text of
// the label beside it as its accessible name. Buttons, check boxes, option
// buttons and labels are named by their own captions, which Qt reports
// itself and which are therefore always current. The names set here follow
// the labels, so they are set again whenever the captions change language.
#pragma once

#include <QString>

class QLabel;
class QWidget;
class frmMain;

// A caption as a name: mnemonic markers and a trailing colon removed,
// blanks trimmed ("&Year:" -> "Year").
QString AccessibleCaption(const QString& caption);

// control is named by label's caption, or by fallback while the caption is
// empty (a language without texts of its own); label also becomes its
// buddy, so the label's mnemonic moves the focus there.
void NameByLabel(QWidget* control, QLabel* label, const QString& fallback = {});

// The main window's fields, option groups, pane and stepping bars, named
// in the current captions; run after every change of the captions.
void SetAccessibleNames(frmMain& window);
