// Writes a picture of the days-off dialog for the documentation:
// quorvex_days_off_screenshot <file.png> <language 0 English, 1 German,
// 2 Spanish>. The dialog shows Saturday and Sunday, Bavaria as the region,
// a small holiday file with one line it cannot read, as if it were
// ~/holidays.txt of a user "user", so that the picture is the same on every
// machine, and a result on a day off moved within its month.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "mainwindow/frm_days_off.h"
#include "mainwindow/frm_main.h"
#include "qtsupport/fonts.h"
#include "text/translation.h"

namespace {

const char* const kHolidays =
    "# Public holidays\n"
    "2024-01-01 New Year's Day\n"
    "2024-03-29 Good Friday\n"
    "2024-04-01 Easter Monday\n"
    "2024-05-01 Labour Day\n"
    "2024-12-26 Boxing Day\n"
    "2025-04-18 Good Friday\n"
    "2025-04-21 Easter Monday\n"
    "2025-13-01 Not a month\n"
    "--12-25 Christmas Day\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvex_days_off_screenshot <file.png> <language>\n");
        return 2;
    }
    QApplication app(argc, argv);
    RegisterApplicationFonts();
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString holidays = QDir(config.path()).filePath(QStringLiteral("holidays.txt"));
    QFile file(holidays);
    if (!file.open(QIODevice::WriteOnly) || file.write(kHolidays) < 0) return 1;
    file.close();

    frmMain window;
    window.languageEnvironment = {};
    window.messageBox = [](std::string_view, std::string_view, MessageButtons, MessageIcon) {
        return MessageAnswer::Ok;
    };
    if (!window.StartUp()) return 1;
    const int16_t language = static_cast<int16_t>(std::atoi(argv[2]));
    intLanguage = language;
    window.SetLanguageDependentText();

    frmDaysOff* dialog = window.DaysOffDialog();
    dialog->SetCaptions(language, window.UsersDateFormat());
    const DaysOffLoad load = LoadDaysOff(DefaultWeekend, QFile::encodeName(holidays).toStdString(), "DE-BY");
    DaysOffSettings settings;
    settings.holidayFile = "/home/user/holidays.txt";
    settings.region = "DE-BY";
    settings.roll = RollRule::ModifiedFollowing;
    dialog->Fill(settings, load);
    dialog->show();
    dialog->chkWeekendDay[1]->setFocus();
    QTimer::singleShot(500, &app, [&] {
        const bool saved = dialog->grab().save(QString::fromLocal8Bit(argv[1]));
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
