#include "compute/days_off_in_force.h"

#include <utility>

#include "workdays/holiday_file.h"

DaysOffLoad LoadDaysOff(uint8_t weekend, const std::string& holidayFile) {
    DaysOffLoad load;
    DaysOff daysOff;
    daysOff.weekend = weekend;
    if (!holidayFile.empty()) {
        HolidayReadResult read = ReadHolidayFile(holidayFile);
        load.messages = std::move(read.messages);
        daysOff.holidays = std::move(read.holidays);
        NormalizeHolidays(daysOff.holidays);
    }
    const HolidayList& list = daysOff.holidays;
    load.oneOffCount = list.days.size();
    load.yearlyCount = list.yearly.size();
    load.ruleCount = list.rules.size();
    if (!list.days.empty()) {
        load.firstJdn = list.days.front().jdn;
        load.lastJdn = list.days.back().jdn;
    }
    if (weekend == DefaultWeekend && holidayFile.empty()) return load;
    auto inForce = std::make_shared<DaysOffInForce>();
    inForce->prepared = PrepareWorkingDays(daysOff);
    inForce->daysOff = std::move(daysOff);
    inForce->holidayFile = holidayFile;
    load.inForce = std::move(inForce);
    return load;
}
