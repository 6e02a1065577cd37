// frmDaysOff: the modal dialog behind "Days off...": the weekend days, a
// built-in region (a country, then a state where it has states) whose
// public holidays count, the holiday file (typed, or chosen with Browse,
// and read again with Reload) whose holidays count with the region's, a
// line saying what the file holds and the reader's messages, and where a
// result on a day off moves (the roll rule). OK keeps the choice; Cancel,
// Escape or the frame change nothing. A weekend of all seven days leaves
// no working day: OK is disabled then.
//
// The file and the region's holidays are read off the event loop
// (DaysOffReader): while they are read the status line says so and the
// dialog answers as ever; OK closes the dialog once the file and region
// chosen have been read. The status line always describes the file the
// field names: what it holds once read, that it is being read, that it has
// not been read yet, or that there is none; and says so when the region's
// holidays cannot be read.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "settings/days_off_file.h"
#include "workdays/regions.h"

class DaysOffReader;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmDaysOff : public QDialog {
    Q_OBJECT
public:
    explicit frmDaysOff(QWidget* parent = nullptr);

    QLabel* lblWeekendDays;
    QWidget* fraWeekendDays;
    // By DayOfWeek (0 Sunday .. 6 Saturday), as WeekdayBit counts; laid out
    // Monday first.
    QCheckBox* chkWeekendDay[7];
    QLabel* lblRegion;
    QComboBox* cboCountry;  // "(none)", then the countries of the list
    QComboBox* cboState;    // the country's states, shown when it has some
    QLabel* lblHolidayFile;
    QLineEdit* txbHolidayFile;
    QPushButton* cmdBrowse;
    QPushButton* cmdReload;
    QLabel* lblHolidaySummary;
    QPlainTextEdit* txbHolidayMessages;
    QLabel* lblRoll;
    QComboBox* cboRoll;  // the rows of RollRules, in their order
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The captions, and the language and date format of the summary line.
    void SetCaptions(int16_t language, DateFormat format);
    // The regions the chooser lists (the list of RegionsFolder() unless
    // given): a region chosen that is not among them is kept by its code.
    void SetRegions(RegionIndex regions);
    // The controls show this choice and what loading it gave.
    void Fill(const DaysOffSettings& settings, const DaysOffLoad& load);
    // Fill, then modal; true on OK, with the choice in Choice() and its
    // days off, loaded on OK, in TakeLoad(). beingRead: the main window is
    // still reading the holiday file of settings, and load holds only its
    // weekend; InForceRead brings the rest.
    bool Ask(const DaysOffSettings& settings, const DaysOffLoad& load, bool beingRead = false);
    // The main window's read of file and region has arrived: shown when the
    // dialog is waiting for it.
    void InForceRead(const std::string& file, const std::string& region, const DaysOffLoad& load);
    // The dialog's own read is under way.
    bool Reading() const;

    // The weekend of the check boxes, the region of the chooser, the holiday
    // file of the field ("~/" at its start is the home folder, a relative
    // name is taken from the current folder, blanks alone are no file) and
    // the roll rule.
    DaysOffSettings Choice() const;
    DaysOffLoad TakeLoad();

    void cmdBrowse_Click();
    void cmdReload_Click();
    void cmdOK_Click();

private:
    // What a read reads: the holiday file and the region.
    struct Source {
        std::string file, region;
        bool operator==(const Source&) const = default;
        bool empty() const { return file.empty() && region.empty(); }
    };
    static Source SourceOf(const DaysOffSettings& choice) { return {choice.holidayFile, choice.region}; }
    // The rows of the grid, one function a panel: the weekend days, the
    // country and state, the holiday file with its summary and messages,
    // the roll rule; then OK and Cancel.
    void AddWeekendRow(QGridLayout* grid);
    void AddRegionRows(QGridLayout* grid);
    void AddHolidayFileRows(QGridLayout* grid);
    void AddRollRows(QGridLayout* grid);
    QHBoxLayout* MakeButtonRow();
    void SetTabOrder();
    // The controls' signals and the reader's.
    void ConnectControls();
    void FillCountries();
    void FillStates();
    void ShowRegion(const std::string& code);
    void StartRead(const DaysOffSettings& choice);
    void OnRead(const DaysOffLoad& load);
    // The last load read and its file; the status line then follows the field.
    void ShowLoad(const Source& source, const DaysOffLoad& load);
    void UpdateStatus();
    void UpdateOK();

    int16_t language_ = 0;
    DateFormat format_ = YMD;
    RegionIndex regions_;
    // The last load read, and what it read.
    Source shown_;
    DaysOffLoad shownLoad_;
    DaysOffLoad accepted_;
    DaysOffReader* reader_ = nullptr;
    Source reading_;                   // of the read the dialog waits for
    bool awaitingInForce_ = false;     // that read is the main window's
    std::optional<DaysOffSettings> okChoice_;  // OK was pressed for this choice
};
