// Writes a picture of the main window after a few computations, for the
// documentation: quorvex_screenshot <file.png> <language 0 English, 1 German,
// 2 Spanish> [dialog]. With "dialog" the picture is of the clear-one-field dialog.
// Today is pinned so the pictures do not change from day to day.
#include <QApplication>
#include <QPixmap>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/date_record.h"
#include "compute/compute_window.h"
#include "mainwindow/calendar_options.h"
#include "qtsupport/fonts.h"
#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "text/translation.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quorvex_screenshot <file.png> <language> [dialog]\n");
        return 2;
    }
    StartFontSetUp();  // the fonts set up as the program sets them up
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    // The pictures show the defaults, whatever the user's settings are.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    frmMain window;
    window.languageEnvironment = {};
    window.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    if (!window.StartUp()) {
        return 1;
    }
    const int16_t language = static_cast<int16_t>(std::atoi(argv[2]));
    if (language != 0) {
        intLanguage = language;
        window.SetLanguageDependentText();
        window.ShowTodaysDate();
    }

    // A conversion, a date plus days, and the days between two dates.
    window.inputArea->secondDateOptions->Select(JDN);
    window.SetFieldText(InputField::FirstDate, "2024-05-17");
    window.cmdCompute_Click();
    window.inputArea->secondDateOptions->Select(CE);
    window.SetFieldText(InputField::FirstDate, "2024-01-01");
    window.SetFieldText(InputField::DateDiff, "10");
    window.SetFieldText(InputField::SecondDate, "");
    window.cmdCompute_Click();
    window.SetFieldText(InputField::DateDiff, "");
    window.SetFieldText(InputField::SecondDate, "2024-12-25");
    window.cmdCompute_Click();
    window.Clock_Timer();

    const bool dialog = argc == 4 && std::string(argv[3]) == "dialog";
    QTimer::singleShot(500, &app, [&] {
        QWidget* shown = &window;
        if (dialog) {
            frmClearOneTextBox* box = window.ClearOneTextBox();
            box->show();
            QCoreApplication::processEvents();
            shown = box;
        }
        const bool saved = shown->grab().save(QString::fromLocal8Bit(argv[1]));
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
