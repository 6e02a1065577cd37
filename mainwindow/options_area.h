// Frame4, the options area at the top left: the CE/JC date format, the
// CE/JC date separator, the thousands separator and the two day-counting
// check boxes, with the button that opens the days off beside the second.
#pragma once

#include <QWidget>
#include <string_view>

#include "calendar/date_record.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

class OptionsArea : public QWidget {
    Q_OBJECT
public:
    explicit OptionsArea(QWidget* parent = nullptr);

    QLabel* lblDateFormat;
    QWidget* frmDateFormat;
    QRadioButton* optDateFormatIsYMD;
    QRadioButton* optDateFormatIsDMY;
    QRadioButton* optDateFormatIsMDY;
    QLabel* lblDateSeparator;
    QWidget* frmDateSeparator;
    QRadioButton* optSeparatorIsDash;
    QRadioButton* optSeparatorIsDot;
    QRadioButton* optSeparatorIsSlash;
    QLabel* lblThousandsSeparator;
    QRadioButton* optThousSepIsComma;
    QRadioButton* optThousSepIsDot;
    QRadioButton* optThousSepNone;
    QCheckBox* chkIncludeFirstDate;
    QCheckBox* chkIncludeWeekends;
    QPushButton* cmdDaysOff;  // "Days off...": the weekend days and holidays

    // 2 (YMD) when optDateFormatIsYMD is selected, else 1 (DMY) when
    // optDateFormatIsDMY is, else 0 (MDY).
    DateFormat UsersDateFormat() const;

    // Select an option as a click would: its handler runs when it changes.
    void SelectDateFormat(DateFormat format);                   // 0 MDY, 1 DMY, else YMD
    void SelectDateSeparator(std::string_view separator);       // ".", "/", else "-"
    void SelectThousandsSeparator(std::string_view separator);  // "", ".", else ","

    // The separator options show 31 December 2012 in format.
    void SetSeparatorSamples(DateFormat format);
    void SetDayCountingVisible(bool visible);
    void SetCaptions(int16_t language);

signals:
    void dateFormatChosen(DateFormat format);
    void dateSeparatorChosen(const QString& separator);
    void thousandsSeparatorChosen(const QString& separator);
    // chkIncludeFirstDate or chkIncludeWeekends changed.
    void countingOptionChanged();

private:
    // The date format, date separator and thousands separator rows.
    void AddFormatRows(QGridLayout* grid);
    // The two day-counting check boxes and Days off.
    void AddCountingRow(QGridLayout* grid);
    void ConnectOptions();
    // The nine option buttons share one width so that their columns line up.
    void AlignOptionColumns();
};
