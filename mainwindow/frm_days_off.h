// frmDaysOff: the modal dialog behind "Days off...": the weekend days, the
// holiday file (typed, or chosen with Browse, and read again with Reload),
// a line saying what the file holds and the reader's messages. OK keeps
// the choice; Cancel, Escape or the frame change nothing. A weekend of all
// seven days leaves no working day: OK is disabled then.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "compute/days_off_in_force.h"
#include "settings/days_off_file.h"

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
    // days off, loaded on OK, in TakeLoad().
    bool Ask(const DaysOffSettings& settings, const DaysOffLoad& load);

    // The weekend of the check boxes and the holiday file of the field
    // ("~/" at its start is the home folder, a relative name is taken from
    // the current folder, blanks alone are no file).
    DaysOffSettings Choice() const;
    DaysOffLoad TakeLoad();

    void cmdBrowse_Click();
    void cmdReload_Click();
    void cmdOK_Click();

private:
    void ShowLoad(const std::string& file, const DaysOffLoad& load);
    void UpdateOK();

    int16_t language_ = 0;
    DateFormat format_ = YMD;
    // The load the summary and the messages describe, and its file.
    std::string shownFile_;
    DaysOffLoad shownLoad_;
    DaysOffLoad accepted_;
};
