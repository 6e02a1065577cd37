// quorvex_startup_probe: quorvex's own start-up (RunQuorvex, the code of
// the shipped program) that ends at the main window's first painted frame.
// The launch benchmark (launch_bench.cpp) times it from the command to that
// frame.
#include "mainwindow/bench/exit_at_first_frame.h"
#include "mainwindow/program_main.h"

int main(int argc, char** argv) {
    return RunQuorvex(argc, argv, [](QWidget& window) { ExitAtFirstFrame::Install(window); });
}
