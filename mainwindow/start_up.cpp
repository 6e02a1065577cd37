// The life cycle of the main window: start-up in its fixed order, the
// defaults, Reset and Quit.
#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "calendar/date_record.h"
#include "calendar/text_utils.h"
#include "compute/start_up_tables.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "settings/apply_settings.h"
#include "settings/settings_file_format.h"
#include "settings/settings_file_io.h"
#include "settings/user_file_path.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"
#include "text/translation.h"

bool frmMain::StartUp() {
    // 1. Until the last step, option handlers move no focus and convert no
    // field.
    blnStartUpCompleted = false;

    // 2. The program texts; without them the program cannot run.
    std::string tag = Tag;
    std::transform(tag.begin(), tag.end(), tag.begin(), LowerAscii);
    strProgramTextFile = tag + ".dat";
    const int32_t loaded = LoadProgramTextsAndTables(strProgramTextFile, programTextFolder);
    if (loaded <= 0) {
        ShowMessage("",
                    ProgramTextLoadMessage(loaded, ProgramTextPath(strProgramTextFile, programTextFolder)),
                    MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }

    StartUpInitialise();         // 3. fields, colours, defaults (the tables came with the texts)
    SetLanguageDependentText();  // 4. captions in the desktop's language
    intTextLanguage = 0;         // 5.
    outputArea->cmdClearOutputWindow->setVisible(false);  // 6.
    outputArea->cmdEnlarge->setVisible(false);
    setWindowTitle(windowTitle() + QStringLiteral(" 13.0"));  // 7.
    outputArea->cmdCopyToClipboard->setVisible(false);        // 8.
    // The clock's rule once now: its first tick comes a second after the
    // window, which must never show without the output buttons.
    Clock_Timer();
    show();  // 9.
    inputArea->txbFirstDate->setFocus();
    const int16_t defaultsLanguage = intLanguage;
    ReadSettings();  // 10.
    if (intLanguage != defaultsLanguage) {
        SetLanguageDependentText();  // the captions in the language the file names
    }
    ReadDaysOff();             // their own file, beside the settings file
    Clock->setInterval(1000);  // 11.
    Clock->start();
    Clock_Timer();                                // the pane just read enables them before the first frame
    FocusFieldEnd(1);                             // 12.
    outputArea->chkSaveOutput->setVisible(true);  // 13.
    blnStartUpCompleted = true;                   // 14.
    ShowTodaysDate();                             // 15.
    return true;
}

void frmMain::StartUpInitialise() {
    intTextLanguage = 0;
    PrepareFields();
    SetColourScheme();
    SetDefaultOptions();
    GetCurrentMonthBounds(lng1stDayCurrentMonth, lngLastDayCurrentMonth);
}

void frmMain::PrepareFields() {
    // The folder is created when missing; program text 310 names it.
    strUserFile = BuildUserFilePath("qvx.usr", GetProgramText(TextSettingsFolderName));
    for (InputField field : {InputField::FirstDate, InputField::DateDiff, InputField::SecondDate}) {
        SetFieldText(field, "");
    }
    outputArea->txbOutput->clear();
    inputArea->firstDateOptions->Select(CE);
    inputArea->secondDateOptions->Select(CE);
    intMaxInputLen = 18;
}

void frmMain::SetColourScheme() {
    // Cyan behind the window, its frames, labels, options and check boxes
    // (they are transparent over it), black text; the links blue. Buttons
    // and fields keep the colours of the style.
    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(0, 255, 255));
    window.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(window);
    setAutoFillBackground(true);
    for (ClickLabel* link : {lblVelmoraSystems, lblOnlineDocumentation}) {
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(blue);
    }
}

void frmMain::SetDefaultOptions() {
    // Each option that changes runs its handler; the date format and
    // separator handlers empty the input fields, the texts come last. The
    // language is the desktop's.
    ApplyDefaultOptions(MakeSettingsSink(), DefaultLanguage(languageEnvironment));
    SetDefaultDaysOff();
    if (auxiliary.setMonthDisplayDefaults) {
        auxiliary.setMonthDisplayDefaults();
    }
    // intTodayCal may have changed while no option did: the labels would
    // go on showing the old form (before start-up has completed this does
    // nothing; its last step writes them).
    ShowTodaysDate();
}

void frmMain::ReadSettings() {
    // A missing, unreadable or broken file gives the defaults; a file that
    // ends before its last line keeps what was read and selects days.
    ApplyReadSettings(ReadUserSettingsFile(strUserFile), MakeSettingsSink(),
                      DefaultLanguage(languageEnvironment));
    ShowTodaysDate();  // in the form and with the options just read
}

void frmMain::cmdReset_Click() {
    const std::string text = GetProgramText(TextResetGoesBackToDefaults) + "\r\n" +
                             GetProgramText(TextResetDeletesSettingsFile) + "\r\n\r\n" +
                             GetProgramText(TextResetQuestion);
    if (ShowMessage(rightColumn->cmdReset->text().toStdString(), text, MessageButtons::YesNo,
                    MessageIcon::Question) == MessageAnswer::Yes) {
        DeleteUserSettingsFile(strUserFile);  // a file that is not there is no failure
        DeleteDaysOffFile(DaysOffPath());     // the days off go back to Saturday and Sunday
        savedSettings_.clear();
        // The defaults empty the fields in the end; emptied first, a text
        // that cannot be read in its form neither holds its calendar
        // option back nor brings up a message on the way.
        for (InputField field : {InputField::FirstDate, InputField::DateDiff, InputField::SecondDate}) {
            SetFieldText(field, "");
        }
        SetDefaultOptions();
        // The defaults may name another language than the file did.
        SetLanguageDependentText();
        ShowTodaysDate();
    }
    SetTheFocus();
}

void frmMain::cmdQuit_Click() { Quit(); }

void frmMain::Quit() {
    if (quitting_) {
        return;
    }
    // The file is replaced as a whole or not at all; a failure (no folder,
    // no right to write, a full disk) loses this run's settings, the old
    // file stays, and the program ends all the same.
    SaveSettings();
    quitting_ = true;
    if (endProgram) {
        endProgram();
        return;
    }
    // Every window closes at once and no further event runs.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
    }
    QCoreApplication::exit(0);
}

void frmMain::SaveSettings() {
    if (quitting_) {
        return;
    }
    if (daysOffUnsaved_) {
        SaveDaysOff();  // a write that failed on OK
    }
    // The session manager's save and then the end would otherwise write
    // the same file twice.
    std::string bytes = FormatUserSettings(CurrentSettings());
    if (bytes == savedSettings_) {
        return;
    }
    if (WriteSettingsBytes(strUserFile, bytes).ok) {
        savedSettings_ = std::move(bytes);
    }
}
