// quorvex: the desktop date calculator. It takes no command-line options;
// the start-up benchmark runs the same RunQuorvex from a probe of its own
// (bench/startup_probe.cpp).
#include "mainwindow/program_main.h"

int main(int argc, char** argv) { return RunQuorvex(argc, argv); }
