#include "cli/days_off_option.h"

#include "cli/visible_text.h"
#include "compute/days_off_texts.h"
#include "text/translation.h"

bool IsHolidayFileFailure(const HolidayMessage& m) { return m.line <= 0 && HolidayFileNotUsed(m.kind); }

bool LoadQvxDaysOff(QvxOptions& o, std::string& messages) {
    DaysOffLoad load = LoadDaysOff(o.weekend, o.holidayFile);
    bool usable = true;
    const std::string file = VisibleText(o.holidayFile);
    for (const HolidayMessage& m : load.messages) {
        messages += "qvx: " + file + ": " + HolidayMessageText(m, o.compute.language) + "\n";
        if (IsHolidayFileFailure(m)) usable = false;
    }
    if (!usable) {
        messages += "qvx: ";
        messages += TranslateOrEnglish("nothing was computed: the holidays asked for cannot be read",
                                       o.compute.language);
        messages += "\n";
        return false;
    }
    o.daysOff = std::move(load.inForce);
    o.compute.daysOff = o.daysOff.get();
    return true;
}
