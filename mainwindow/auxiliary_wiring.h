// Connects the main window's buttons and link labels to the auxiliary
// windows: the month display, the output pane's Copy and Enlarge, the help
// window and the two web links, and gives the month display its captions
// and defaults when the main window sets its own. main() installs it on
// the program's window; the tests install the same wiring on theirs.
#pragma once

class frmMain;

void InstallAuxiliaryWindows(frmMain& window);

// cmdDisplayMonth's click: the first date's text is trimmed of blanks and
// written back, then the month display opens on its month (or today's).
void OpenMonthDisplay(frmMain& window);
