#include "mainwindow/program_main.h"

#include <QApplication>

#include "mainwindow/auxiliary_wiring.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/session_end.h"
#include "settings/file_size_signal.h"

int RunQuorvex(int argc, char** argv, void (*beforeStartUp)(QWidget& mainWindow)) {
    IgnoreFileSizeSignal();  // an over-limit write fails like any other
    StartFontSetUp();        // while the application connects to the display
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
