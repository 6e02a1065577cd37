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
#include <cctype>

#include "calendar/date_record.h"
#include "compute/validation_messages.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "text/program_text.h"
#include "text/translation.h"

bool frmMain::StartUp() {
    // 1. Until the last step, option handlers move no focus and convert no
    // field.
    blnStartUpCompleted = false;

    // 2. The program texts; without them the program cannot run.
    std::string tag = Tag;
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    strProgramTextFile = tag + ".dat";
    const int32_t loaded = LoadProgramText(strProgramTextFile, programTextFolder);
    if (loaded <= 0) {
        ShowMessage("", ProgramTextLoadMessage(loaded, ProgramTextPath(strProgramTextFile, programTextFolder)),
                    MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }

    StartUpInitialise();          // 3. tables, fields, colours, defaults
    SetLanguageDependentText();   // 4. captions (the defaults made them English)
    intTextLanguage = 0;          // 5.
    outputArea->cmdClearOutputWindow->setVisible(false);  // 6.
    outputArea->cmdEnlarge->setVisible(false);
    setWindowTitle(windowTitle() + QStringLiteral(" 13.0"));  // 7.
    outputArea->cmdCopyToClipboard->setVisible(false);    // 8.
    show();                                               // 9.
    inputArea->txbFirstDate->setFocus();
    ReadSettings();                                       // 10.
    Clock->setInterval(1000);                             // 11.
    Clock->start();
    FocusFieldEnd(1);                                     // 12.
    outputArea->chkSaveOutput->setVisible(true);          // 13.
    blnStartUpCompleted = true;                           // 14.
    ShowTodaysDate();                                     // 15.
    return true;
}

void frmMain::StartUpInitialise() {
    intTextLanguage = 0;
    FillTranslationTable();
    InitCalendarTables();
    PrepareFields();
    SetColourScheme();
    SetDefaultOptions();
    BuildValidationMessages();
    GetCurrentMonthBounds(lng1stDayCurrentMonth, lngLastDayCurrentMonth);
}

void frmMain::PrepareFields() {
    // strUserFile is set here once the settings file is kept.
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
    intLanguage = 0;
    optionsArea->SelectDateFormat(YMD);
    optionsArea->SelectDateSeparator("-");
    optionsArea->SelectThousandsSeparator(",");
    intTodayCal = CE;
    inputArea->firstDateOptions->Select(CE);
    inputArea->secondDateOptions->Select(CE);
    inputArea->optDays->setChecked(true);
    optionsArea->chkIncludeFirstDate->setChecked(false);
    optionsArea->chkIncludeWeekends->setChecked(true);
    rightColumn->chkVerbose->setChecked(true);
    rightColumn->chkHyphen->setChecked(true);
    outputArea->chkSaveOutput->setChecked(true);
    if (auxiliary.setMonthDisplayDefaults) {
        auxiliary.setMonthDisplayDefaults();
    }
    for (InputField field : {InputField::FirstDate, InputField::DateDiff, InputField::SecondDate}) {
        SetFieldText(field, "");
    }
    outputArea->txbOutput->clear();
}

void frmMain::ReadSettings() {
    // The settings file is not kept yet: every run starts from the defaults.
}

void frmMain::cmdReset_Click() {
    const std::string text = GetProgramText(18) + "\r\n" + GetProgramText(19) + "\r\n\r\n" +
                             GetProgramText(20);
    if (ShowMessage(rightColumn->cmdReset->text().toStdString(), text, MessageButtons::YesNo,
                    MessageIcon::Question) == MessageAnswer::Yes) {
        SetDefaultOptions();
    }
    SetTheFocus();
}

void frmMain::cmdQuit_Click() { Quit(); }

void frmMain::Quit() {
    if (quitting_) {
        return;
    }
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
