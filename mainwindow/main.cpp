// quorvex: the desktop date calculator.
#include <QApplication>

#include "mainwindow/auxiliary_wiring.h"
#include "mainwindow/fonts.h"
#include "mainwindow/frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    frmMain window;
    InstallAuxiliaryWindows(window);
    if (!window.StartUp()) {
        return 1;
    }
    return app.exec();
}
