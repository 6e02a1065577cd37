// Where the values of the settings file meet the window's controls: the
// sink through which the defaults and a read file select options, and the
// settings gathered from the controls for Quit.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "mainwindow/calendar_options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "monthdisplay/month_display.h"
#include "settings/apply_settings.h"
#include "settings/user_settings.h"
#include "text/translation.h"

namespace {

int16_t CheckBoxValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// Selects the option of kind; a kind without an option selects CE, as the
// file's reader does with any other code.
void SelectCalendar(CalendarOptions* options, CalendarKind kind) {
    options->Select(options->Option(kind) != nullptr ? kind : CE);
}

}  // namespace

SettingsSink frmMain::MakeSettingsSink() {
    // Every member sets its control as a click would: setChecked changes
    // the state only when it differs, and only then does the handler run.
    SettingsSink sink;
    sink.setLanguage = [](int16_t language) { intLanguage = language; };
    sink.selectDateFormat = [this](DateFormat format) { optionsArea->SelectDateFormat(format); };
    sink.selectDateSeparator = [this](int16_t code) { optionsArea->SelectDateSeparator(DateSepText(code)); };
    sink.selectThousandsSeparator = [this](int16_t code) {
        optionsArea->SelectThousandsSeparator(ThousSepText(code));
    };
    sink.setTodayCal = [this](int16_t kind) { intTodayCal = kind; };
    sink.selectFirstCal = [this](CalendarKind kind) { SelectCalendar(inputArea->firstDateOptions, kind); };
    sink.selectSecondCal = [this](CalendarKind kind) { SelectCalendar(inputArea->secondDateOptions, kind); };
    sink.selectUnit = [this](bool months) {
        (months ? inputArea->optMonths : inputArea->optDays)->setChecked(true);
    };
    sink.setCheckBox = [this](SettingsCheckBox which, int16_t value) {
        QCheckBox* box = nullptr;
        switch (which) {
            case SettingsCheckBox::IncludeFirstDate:
                box = optionsArea->chkIncludeFirstDate;
                break;
            case SettingsCheckBox::IncludeWeekends:
                box = optionsArea->chkIncludeWeekends;
                break;
            case SettingsCheckBox::Verbose:
                box = rightColumn->chkVerbose;
                break;
            case SettingsCheckBox::Hyphen:
                box = rightColumn->chkHyphen;
                break;
            case SettingsCheckBox::SaveOutput:
                box = outputArea->chkSaveOutput;
                break;
        }
        if (box != nullptr) {
            box->setChecked(value == 1);  // only 1 switches an option on
        }
    };
    sink.setMonthDisplayOptions = [](const MonthDisplayOptions& options) {
        SetMonthDisplayMondayFirst(options.optMonday);
        SetMonthDisplayJulian(options.optJulian);
    };
    sink.setText = [this](SettingsText which, std::string_view text) {
        switch (which) {
            case SettingsText::FirstDate:
                SetFieldText(InputField::FirstDate, text);
                break;
            case SettingsText::DateDiff:
                SetFieldText(InputField::DateDiff, text);
                break;
            case SettingsText::SecondDate:
                SetFieldText(InputField::SecondDate, text);
                break;
            case SettingsText::Output:
                outputArea->SetOutputText(text);
                break;
        }
    };
    sink.outputCaretToEnd = [this] { outputArea->SetOutputInsertionPoint(outputArea->OutputLength()); };
    return sink;
}

UserSettings frmMain::CurrentSettings() const {
    UserSettings s;
    s.intLanguage = intLanguage;
    s.intSavedDateFormat = UsersDateFormat();
    s.intSavedDateSepCode = DateSepCode(strDateSep);
    s.intSavedThousSepCode = ThousSepCode(strThousSep);
    s.intTodayCal = intTodayCal;
    s.intFirstCal = GetCal(1);
    s.intSecondCal = GetCal(2);
    s.chkIncludeFirstDate = CheckBoxValue(optionsArea->chkIncludeFirstDate);
    s.chkIncludeWeekends = CheckBoxValue(optionsArea->chkIncludeWeekends);
    s.chkVerbose = CheckBoxValue(rightColumn->chkVerbose);
    s.chkHyphen = CheckBoxValue(rightColumn->chkHyphen);
    s.chkSaveOutput = CheckBoxValue(outputArea->chkSaveOutput);
    s.monthDisplay.optMonday = MonthDisplayMondayFirst();
    s.monthDisplay.optJulian = MonthDisplayJulian();
    // The writer leaves the texts out unless chkSaveOutput is checked.
    s.txbFirstDate = FieldText(InputField::FirstDate);
    s.txbDateDiff = FieldText(InputField::DateDiff);
    s.txbSecondDate = FieldText(InputField::SecondDate);
    s.txbOutput = outputArea->OutputText();
    s.optMonths = inputArea->optMonths->isChecked();
    return s;
}
