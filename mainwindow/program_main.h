// The quorvex program as main() runs it, kept in the library so that the
// start-up benchmark's probe runs exactly the same start-up.
#pragma once

class QWidget;

// Creates the application, registers the fonts, builds the main window with
// its auxiliary windows, runs its start-up and then the event loop. Returns
// the exit status (1 when the program texts cannot be loaded).
// beforeStartUp, when given, runs once the main window exists and before
// its start-up; the shipped program passes none.
int RunQuorvex(int argc, char** argv, void (*beforeStartUp)(QWidget& mainWindow) = nullptr);
