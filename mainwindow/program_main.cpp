#include "mainwindow/program_main.h"

#include <QApplication>

#include "mainwindow/auxiliary_wiring.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_main.h"

int RunQuorvex(int argc, char** argv, void (*beforeStartUp)(QWidget& mainWindow)) {
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    frmMain window;
    InstallAuxiliaryWindows(window);
    if (beforeStartUp != nullptr) {
        beforeStartUp(window);
    }
    if (!window.StartUp()) {
        return 1;
    }
    return app.exec();
}
