// Writes a picture of the other-calendars window for the documentation:
// quorvex_other_calendars_screenshot <file.png> <language 0 English,
// 1 German, 2 Spanish>. The first date is 2024-10-03 CE, so that the
// picture is the same on every machine.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/date_record.h"
#include "mainwindow/auxiliary_wiring.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_other_calendars.h"
#include "qtsupport/fonts.h"
#include "text/translation.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvex_other_calendars_screenshot <file.png> <language>\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The focused row's caret would otherwise blink at the moment of the
    // picture; a steady caret makes every picture the same.
    QApplication::setCursorFlashTime(0);
    RegisterApplicationFonts();
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    frmMain window;
    window.languageEnvironment = {};
    window.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    InstallAuxiliaryWindows(window);
    if (!window.StartUp()) return 1;
    intLanguage = static_cast<int16_t>(std::atoi(argv[2]));
    window.SetLanguageDependentText();
    window.SetFieldText(InputField::FirstDate, "2024-10-03");

    frmOtherCalendars* other = ShowOtherCalendars(window);
    other->txbFormText[0]->setFocus();
    QTimer::singleShot(500, &app, [&] {
        const bool saved = other->grab().save(QString::fromLocal8Bit(argv[1]));
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
