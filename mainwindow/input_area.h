// Frame3, the input area: the first date, the date difference with its unit
// (Frame5) and the second date, each with its Clear button; the Today
// buttons, the stepping scroll bars, Second -> First, and the calendar
// options of both dates (Frame1, Frame2).
#pragma once

#include <QWidget>
#include <cstdint>

#include "compute/compute_window.h"

class CalendarOptions;
class DateField;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class InputArea : public QWidget {
    Q_OBJECT
public:
    explicit InputArea(QWidget* parent = nullptr);

    QLabel* lblFirstDate;
    QPushButton* cmdToday[2];
    DateField* txbFirstDate;
    QScrollBar* VScroll[2];
    QPushButton* cmdClearFirstDate;
    CalendarOptions* firstDateOptions;  // Frame1

    QLabel* lblDateDifference;
    DateField* txbDateDiff;
    QWidget* Frame5;
    QRadioButton* optDays;
    QRadioButton* optMonths;
    QPushButton* cmdClearDateDiff;
    QPushButton* cmdMoveSecondDateToFirst;

    QLabel* lblSecondDate;
    DateField* txbSecondDate;
    QPushButton* cmdClearSecondDate;
    CalendarOptions* secondDateOptions;  // Frame2

    DateField* Field(InputField field) const;
    // The calendar options of the first (1) or second (any other) date.
    CalendarOptions* DateOptions(int16_t firstOrSecond) const;

    void SetCaptions(int16_t language, int16_t hyphen);

signals:
    // Enter in any of the three fields.
    void computeRequested();
    void clearClicked(InputField field);
    void todayClicked(int16_t index);
    // An arrow of VScroll(index): +1 for the upper, -1 for the lower.
    void stepRequested(int16_t index, int32_t step);
    void moveSecondToFirstClicked();
    // optDays (true) or optMonths (false) became selected.
    void unitChosen(bool days);

private:
    struct DateColumnNames {
        const char* label;
        const char* field;
        const char* clear;
    };
    // A date column (index 0 first date, 1 second date): its heading with
    // the Today button, the field with its scroll bar, Clear, then the
    // calendar options. Returns the options.
    CalendarOptions* AddDateColumn(QGridLayout* grid, int16_t index, int column, DateColumnNames names,
                                   QLabel*& label, DateField*& field, QPushButton*& clear);
    // A date field with its stepping scroll bar VScroll(index) at the right edge.
    QHBoxLayout* FieldWithScrollBar(DateField* field, int16_t index);
    // The middle column: the date difference with its unit, Clear and
    // Second -> First.
    void AddDateDifferenceColumn(QGridLayout* grid);
    // Frame5, the unit beside the date difference: optDays over optMonths.
    void MakeUnitBox();
    void ConnectButtons();
};
