// The order in which the defaults and the read settings reach the window's
// controls. Each member selects one option or sets one value exactly as
// the program would (its change handler runs when the state changes); an
// empty member is skipped. The window fills the members with its widgets;
// tests record the calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "calendar/date_record.h"
#include "settings/month_display_options.h"
#include "settings/settings_file_format.h"

enum class SettingsCheckBox : int16_t {
    IncludeFirstDate,  // chkIncludeFirstDate
    IncludeWeekends,   // chkIncludeWeekends
    Verbose,           // chkVerbose
    Hyphen,            // chkHyphen
    SaveOutput,        // chkSaveOutput
};

enum class SettingsText : int16_t {
    FirstDate,   // txbFirstDate
    DateDiff,    // txbDateDiff
    SecondDate,  // txbSecondDate
    Output,      // txbOutput
};

struct SettingsSink {
    std::function<void(int16_t)> setLanguage;                    // intLanguage
    std::function<void(DateFormat)> selectDateFormat;            // optDateFormatIsMDY/DMY/YMD
    std::function<void(int16_t code)> selectDateSeparator;       // 45 dash, 46 dot, 47 slash
    std::function<void(int16_t code)> selectThousandsSeparator;  // 44 comma, 46 dot, 0 none
    std::function<void(int16_t)> setTodayCal;                    // intTodayCal
    std::function<void(CalendarKind)> selectFirstCal;            // optFirstDateIs..
    std::function<void(CalendarKind)> selectSecondCal;           // optSecondDateIs..
    std::function<void(bool months)> selectUnit;                 // optMonths, else optDays
    std::function<void(SettingsCheckBox, int16_t value)> setCheckBox;
    std::function<void(const MonthDisplayOptions&)> setMonthDisplayOptions;
    std::function<void(SettingsText, std::string_view)> setText;
    std::function<void()> outputCaretToEnd;  // caret of txbOutput after its end
};

// SetDefaultOptions: language, date format, separator, thousands separator,
// today's form, the two date forms, days, the five check boxes, the month
// display, the four texts. The language is the desktop's (DefaultLanguage,
// default_language.h), handed in by the caller.
void ApplyDefaultOptions(const SettingsSink& sink, int16_t language);

// What start-up does with a read settings file. Defaults (no file, or a
// broken one): ApplyDefaultOptions with defaultLanguage; a file that was
// read names its own language in line 1.
// Otherwise, in this order:
//   1. intLanguage, intTodayCal (lines 1 and 3, stored as read);
//   2. the five check boxes (lines 4 to 8);
//   3. the month display options (lines 9 and 10);
//   4. the date format, then the separator (line 2), before the texts: a
//      change of either empties the input fields, and the saved texts were
//      written in exactly this format;
//   5. the four texts (lines 11 to 14), then the output caret to the end;
//   6. the thousands separator (line 2), the first-date and then the
//      second-date form (line 3): the fields are not converted, start-up
//      being still in progress;
//   7. days or months (line 15).
void ApplyReadSettings(const SettingsReadResult& result, const SettingsSink& sink, int16_t defaultLanguage);
