// frmMain, the main window: it composes the options area, the input area,
// the right-hand column, the output area and the link line, connects their
// controls to the handlers below, and is the window Compute works on.
//
// The handlers are spread over files by topic: frm_main.cpp (the window and
// the Compute interface), frm_main_options.cpp (what each option does),
// frm_main_today.cpp (today's date, the Today buttons, the clock),
// frm_main_captions.cpp (the captions in the interface language),
// start_up.cpp (start-up, defaults, Reset, Quit), frm_main_settings.cpp
// (the controls the settings file reads and writes),
// calendar_switching.cpp (the calendar options, stepping, Second -> First,
// the hyphen option) and frm_main_days_off.cpp (the days off: their file,
// their dialog, Reset).
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compute/compute.h"
#include "compute/compute_window.h"
#include "compute/days_off_in_force.h"
#include "settings/days_off_file.h"
#include "settings/default_language.h"

class ClickLabel;
class DaysOffReader;
class InputArea;
class OptionsArea;
class OutputArea;
class QTimer;
class RightColumn;
class frmClearOneTextBox;
class frmDaysOff;
struct FieldTextOptions;
struct SettingsSink;
struct UserSettings;

// What the buttons and labels that open other windows do; main() fills
// these in. An empty function does nothing.
struct AuxiliaryActions {
    std::function<void()> displayMonth;             // cmdDisplayMonth
    std::function<void()> otherCalendars;           // cmdOtherCalendars
    std::function<void()> enlarge;                  // cmdEnlarge
    std::function<void()> copyToClipboard;          // cmdCopyToClipboard
    std::function<void()> help;                     // cmdHelp
    std::function<void()> openMakerSite;            // lblVelmoraSystems
    std::function<void()> openOnlineDocumentation;  // lblOnlineDocumentation
    // The month display's captions in the interface language, and those of
    // the help window and the enlarged output when they are loaded, run by
    // SetLanguageDependentText. The month display's two saved options (first
    // day of the week, calendar) are set by the defaults and the settings
    // file directly; setMonthDisplayDefaults is extra work for
    // SetDefaultOptions.
    std::function<void()> setMonthDisplayCaptions;
    std::function<void()> setMonthDisplayDefaults;
};

class frmMain : public QWidget, public ComputeWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The panels and their controls.
    OptionsArea* optionsArea;
    InputArea* inputArea;
    RightColumn* rightColumn;
    OutputArea* outputArea;
    ClickLabel* lblVelmoraSystems;
    ClickLabel* lblOnlineDocumentation;
    QTimer* Clock;

    // Public state of the window.
    bool blnStartUpCompleted = false;
    CalendarKind intTodayCal = CE;  // the form of the today display
    int32_t lng1stDayCurrentMonth = 0;
    int32_t lngLastDayCurrentMonth = 0;
    std::string strProgramTextFile;
    std::string programTextFolder;  // empty: the folder of the running program
    std::string strUserFile;        // the settings file, set by PrepareFields
    // Where the defaults take the language from; tests set their own.
    LanguageEnvironment languageEnvironment = SystemLanguageEnvironment();
    ComputeState computeState;

    // Replaceable for tests: every message box of the window goes through
    // messageBox (by default a modal QMessageBox), and Quit ends the
    // program through endProgram (by default the end of the event loop),
    // after the settings file has been written.
    using MessageBoxFunction = std::function<MessageAnswer(std::string_view title, std::string_view text,
                                                           MessageButtons, MessageIcon)>;
    MessageBoxFunction messageBox;
    std::function<void()> endProgram;
    AuxiliaryActions auxiliary;

    // The start-up in its fixed order; false when the program texts cannot
    // be loaded (the message has been shown, no window is shown).
    bool StartUp();

    // Public methods other parts of the program call.
    CalendarKind GetCal(int16_t firstOrSecond) const;
    DateFormat UsersDateFormat() const;
    void SetTheFocus() override;
    void SetLanguageDependentText();
    void ShowTodaysDate();
    void SetOrdinalCaption();
    // Empties the three input fields; after start-up the focus goes to the
    // first date.
    void ClearDateFields();
    // 1: focus to txbFirstDate with the caret at its end; 2: the same for
    // txbSecondDate; other values do nothing.
    void FocusFieldEnd(int16_t field);
    // The dialog, created hidden on first use (not at start-up: a user may
    // never need it).
    frmClearOneTextBox* ClearOneTextBox();

    // The days off (weekend days and holiday file) in force, kept in qvx.off
    // beside the settings file: read at start-up after the settings, chosen
    // in frmDaysOff, Saturday and Sunday without holidays after Reset.
    // Options().daysOff refers to the load's days off, and the month display
    // marks them. The holiday file of qvx.off is read off the event loop:
    // until it has been read, the weekend alone is in force and a
    // computation that counts working days says the file is still being
    // read instead of giving a result without its holidays.
    const DaysOffSettings& DaysOffChoice() const { return daysOffSettings_; }
    const DaysOffLoad& DaysOffInForceLoad() const { return daysOffLoad_; }
    bool DaysOffBeingRead() const;
    std::string DaysOffPath() const { return DaysOffFilePath(strUserFile); }
    // The dialog, created hidden on first use.
    frmDaysOff* DaysOffDialog();
    void cmdDaysOff_Click();
    void ReadDaysOff();
    void SetDefaultDaysOff();

    // ComputeWindow.
    std::string FieldText(InputField field) const override;
    std::string_view FieldView(InputField field) const override;
    void SetFieldText(InputField field, std::string_view text) override;
    ComputeOptions Options() const override;
    int16_t IncludeFirstDateValue() const;
    int16_t IncludeWeekendsValue() const;
    int16_t VerboseValue() const;
    int16_t HyphenValue() const;
    bool DaysSelected() const override;
    bool FirstDateIsLpmSelected() const override;
    void SelectDays() override;
    void AppendOutput(std::string_view text) override;
    int64_t OutputLength() const override;
    void SetOutputInsertionPoint(int64_t position) override;
    MessageAnswer ShowMessage(std::string_view title, std::string_view text, MessageButtons buttons,
                              MessageIcon icon) override;
    std::string ComputeCaption() const override;
    ClearChoice AskWhichFieldToClear() override;

    // Event handlers, public so that other parts can run them as a click.
    void cmdCompute_Click();
    void cmdToday_Click(int16_t index);
    void Clock_Timer();
    void TodayDisplay_Click(Qt::MouseButton button);
    void cmdClearOutputWindow_Click();
    void cmdReset_Click();
    void cmdQuit_Click();

    // Quit: writes the settings file and ends the program; a second call
    // does nothing. SaveSettings writes the file as Quit does without
    // ending the program, unless the program is ending or this run has
    // written the very same settings already.
    void Quit();
    void SaveSettings();

    // Start-up steps and the defaults.
    void StartUpInitialise();
    void PrepareFields();
    void SetColourScheme();
    void SetDefaultOptions();
    void ReadSettings();
    // The settings of the window as Quit writes them.
    UserSettings CurrentSettings() const;

    // Calendar switching, stepping, Second -> First and the hyphen option.
    void OnFirstCalendarSelected(CalendarKind kind);
    void OnSecondCalendarSelected(CalendarKind kind);
    void RestoreFirstCalendarOption(bool showMessage);
    void RestoreSecondCalendarOption(bool showMessage);
    void VScroll_Change(int16_t index, int32_t step);
    void cmdMoveSecondDateToFirst_Click();
    void chkHyphen_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The fields' texts as FieldView last gave them, one for each field.
    mutable std::string viewedFieldTexts_[3];

    void ConnectHandlers();
    void InstallKeyFilters();
    void SetTabOrder();

    // What the options do when they become selected.
    void OnDateFormatChosen(DateFormat format);
    void OnDateSeparatorChosen(const QString& separator);
    void OnThousandsSeparatorChosen(const QString& separator);
    void OnUnitChosen(bool days);
    void OnClearField(InputField field);

    // The controls the defaults and the settings file set, in their order.
    SettingsSink MakeSettingsSink();

    // Calendar switching of field 1 (first date) or 2 (second date).
    FieldTextOptions FieldOptions() const;
    void SwitchFieldCalendar(int16_t field, CalendarKind kind);
    void RestoreCalendarOption(int16_t field, bool showMessage);
    void WriteFieldIfChanged(InputField field, const std::string& text);

    static constexpr const char* Tag = "QVX";
    int16_t intMaxInputLen = 18;
    CalendarKind intCurFirstCal = CE;
    CalendarKind intCurSecondCal = CE;
    bool blnReverting = false;  // a calendar option is being put back
    frmClearOneTextBox* clearOneTextBox_ = nullptr;
    std::optional<int16_t> clearOneTextBoxLanguage_;  // its captions, once set
    bool quitting_ = false;
    std::string savedSettings_;  // the bytes this run last wrote

    void UseDaysOff(DaysOffSettings settings, DaysOffLoad load);
    DaysOffReader* ReaderOfDaysOff();
    void OnDaysOffRead(const DaysOffLoad& load);
    // True (and the message shown) when Compute has to wait for them.
    bool DaysOffStillBeingRead();
    // Written on OK; a failed write is tried again when the settings are.
    void SaveDaysOff();
    frmDaysOff* daysOff_ = nullptr;
    DaysOffReader* daysOffReader_ = nullptr;
    DaysOffSettings daysOffSettings_;
    DaysOffLoad daysOffLoad_;
    bool daysOffUnsaved_ = false;
};
