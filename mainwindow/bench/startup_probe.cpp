// quorvex_startup_probe: quorvex's own start-up (RunQuorvex, the code of
// the shipped program) that ends at the main window's first painted frame.
// The launch benchmark (launch_bench.cpp) times it from the command to that
// frame. Its marks (exit_at_first_frame.h): main, built (the main window
// constructed, before its start-up), paint (the first paint event), frame.
#include "mainwindow/bench/exit_at_first_frame.h"
#include "mainwindow/program_main.h"

int main(int argc, char** argv) {
    ProbeMarks::Set("main");
    // The window is built (the application, its fonts, the main window and
    // its auxiliary windows) and its start-up comes next.
    return RunQuorvex(argc, argv, [](QWidget& window) {
        ProbeMarks::Set("built");
        ExitAtFirstFrame::Install(window);
    });
}
