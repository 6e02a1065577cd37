// frmDaysOff: the modal dialog behind "Days off...": the weekend days, the
// holiday file (typed, or chosen with Browse, and read again with Reload),
// a line saying what the file holds and the reader's messages. OK keeps
// the choice; Cancel, Escape or the frame change nothing. A weekend of all
// seven days leaves no working day: OK is disabled then.
//
// The file is read off the event loop (DaysOffReader): while it is read
// the status line says so and the dialog answers as ever; OK closes the
// dialog once the file named has been read. The status line always
// describes the file the field names: what it holds once read, that it is
// being read, that it has not been read yet, or that there is none.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "settings/days_off_file.h"

class DaysOffReader;
class QCheckBox;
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
    QLabel* lblHolidayFile;
    QLineEdit* txbHolidayFile;
    QPushButton* cmdBrowse;
    QPushButton* cmdReload;
    QLabel* lblHolidaySummary;
    QPlainTextEdit* txbHolidayMessages;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The captions, and the language and date format of the summary line.
    void SetCaptions(int16_t language, DateFormat format);
    // The controls show this choice and what loading it gave.
    void Fill(const DaysOffSettings& settings, const DaysOffLoad& load);
    // Fill, then modal; true on OK, with the choice in Choice() and its
    // days off, loaded on OK, in TakeLoad(). beingRead: the main window is
    // still reading the holiday file of settings, and load holds only its
    // weekend; InForceRead brings the rest.
    bool Ask(const DaysOffSettings& settings, const DaysOffLoad& load, bool beingRead = false);
    // The main window's read of file has arrived: shown when the dialog is
    // waiting for it.
    void InForceRead(const std::string& file, const DaysOffLoad& load);
    // The dialog's own read is under way.
    bool Reading() const;

    // The weekend of the check boxes and the holiday file of the field
    // ("~/" at its start is the home folder, a relative name is taken from
    // the current folder, blanks alone are no file).
    DaysOffSettings Choice() const;
    DaysOffLoad TakeLoad();

    void cmdBrowse_Click();
    void cmdReload_Click();
    void cmdOK_Click();

private:
    void StartRead(const DaysOffSettings& choice);
    void OnRead(const DaysOffLoad& load);
    // The last load read and its file; the status line then follows the field.
    void ShowLoad(const std::string& file, const DaysOffLoad& load);
    void UpdateStatus();
    void UpdateOK();

    int16_t language_ = 0;
    DateFormat format_ = YMD;
    // The last load read, and its file.
    std::string shownFile_;
    DaysOffLoad shownLoad_;
    DaysOffLoad accepted_;
    DaysOffReader* reader_ = nullptr;
    std::string readingFile_;          // of the read the dialog waits for
    bool awaitingInForce_ = false;     // that read is the main window's
    std::optional<DaysOffSettings> okChoice_;  // OK was pressed for this choice
};
