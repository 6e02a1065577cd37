#include "cli/days_off_option.h"

#include "cli/visible_text.h"
#include "compute/days_off_texts.h"
#include "text/translation.h"

bool IsHolidayFileFailure(const HolidayMessage& m) {
    if (m.line > 0) return false;
    switch (m.kind) {
        case HolidayMessageKind::FileMissing:
        case HolidayMessageKind::FileUnreadable:
        case HolidayMessageKind::FileTooLarge:
        case HolidayMessageKind::NotACalendar:
        case HolidayMessageKind::CalendarTooDeep:
        case HolidayMessageKind::TooManyComponents:
        case HolidayMessageKind::TooManyProperties:
            return true;
        default:
            return false;
    }
}

bool LoadQvxDaysOff(QvxOptions& o, std::string& messages) {
    DaysOffLoad load = LoadDaysOff(o.weekend, o.holidayFile);
    bool usable = true;
    const std::string file = VisibleText(o.holidayFile);
    for (const HolidayMessage& m : load.messages) {
        messages += "qvx: " + file + ": " + HolidayMessageText(m, intLanguage) + "\n";
        if (IsHolidayFileFailure(m)) usable = false;
    }
    if (!usable) {
        messages += "qvx: nothing was computed: the holidays asked for cannot be read\n";
        return false;
    }
    o.daysOff = std::move(load.inForce);
    o.compute.daysOff = o.daysOff.get();
    return true;
}
