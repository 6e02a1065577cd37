// The month display's two options that the settings file keeps (lines 9 and
// 10). The main window holds them until the month display window exists;
// that window attaches itself and from then on is the one place they live.
#pragma once

#include <functional>

struct MonthDisplayOptions {
    bool optMonday = false;  // first day of the week Monday, else Sunday
    bool optJulian = false;  // Julian calendar, else Common Era

    bool operator==(const MonthDisplayOptions&) const = default;
};

struct MonthDisplayLink {
    MonthDisplayOptions held;                                  // while no window is attached
    std::function<MonthDisplayOptions()> readWindow;           // the window's options
    std::function<void(const MonthDisplayOptions&)> selectInWindow;  // select them there
};

// Stores the options and, when a window is attached, selects them in it.
void ApplyMonthDisplayOptions(MonthDisplayLink& link, const MonthDisplayOptions& options);
// The window's options when attached, else the held ones.
MonthDisplayOptions CurrentMonthDisplayOptions(const MonthDisplayLink& link);
// Hands the held options to a newly created window and routes later calls
// through it.
void AttachMonthDisplayWindow(MonthDisplayLink& link,
                              std::function<MonthDisplayOptions()> readWindow,
                              std::function<void(const MonthDisplayOptions&)> selectInWindow);
