// The month display's two options that the settings file keeps (lines 9 and
// 10). The month display keeps them (monthdisplay/month_display.h), whether
// or not its window is loaded; the settings hand them over and read them
// back through the sink.
#pragma once

struct MonthDisplayOptions {
    bool optMonday = false;  // first day of the week Monday, else Sunday
    bool optJulian = false;  // Julian calendar, else Common Era

    bool operator==(const MonthDisplayOptions&) const = default;
};
