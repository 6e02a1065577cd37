#include "mainwindow/program_main.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "mainwindow/auxiliary_wiring.h"
#include "qtsupport/fonts.h"
#include "mainwindow/days_off_reader.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/session_end.h"
#include "settings/file_size_signal.h"

namespace {

int RunWindows(int argc, char** argv, void (*beforeStartUp)(QWidget& mainWindow)) {
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    frmMain window;
    InstallAuxiliaryWindows(window);
    SessionEnd sessionEnd(app, window);  // signals and the session end as Quit does
    if (beforeStartUp != nullptr) {
        beforeStartUp(window);
    }
    if (!window.StartUp()) {
        return 1;
    }
    return sessionEnd.Exec();
}

}  // namespace

int RunQuorvex(int argc, char** argv, void (*beforeStartUp)(QWidget& mainWindow)) {
    IgnoreFileSizeSignal();  // an over-limit write fails like any other
    StartFontSetUp();        // while the application connects to the display
    const int status = RunWindows(argc, argv, beforeStartUp);
    // The settings are written and the windows gone. A holiday file still
    // being read holds nothing worth waiting for, and its thread must not
    // run on while the program's static objects are torn down: the
    // process ends here.
    if (DaysOffReadsRunning() > 0) {
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
