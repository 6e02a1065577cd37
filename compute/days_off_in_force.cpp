#include "compute/days_off_in_force.h"

#include <utility>

#include "text/program_text.h"
#include "workdays/holiday_file.h"
#include "workdays/region_index.h"

std::string RegionsFolder() { return ExecutableFolder() + "/regions"; }

namespace {

// The region's holidays appended to list; false when they cannot be had.
bool AddRegionHolidays(HolidayList& list, const std::string& code, const std::string& folder) {
    const std::vector<Region> regions = ReadRegionIndex(folder);
    const Region* region = FindRegion(regions, code);
    if (region == nullptr || region->file.empty()) return false;
    HolidayReadResult read = ReadHolidayFile(folder + "/" + region->file);
    // A region without holidays is a region file gone wrong.
    for (const HolidayMessage& m : read.messages)
        if (m.line <= 0 && (HolidayFileNotUsed(m.kind) || m.kind == HolidayMessageKind::NoHolidays)) return false;
    HolidayList& add = read.holidays;
    list.days.insert(list.days.end(), std::make_move_iterator(add.days.begin()),
                     std::make_move_iterator(add.days.end()));
    list.yearly.insert(list.yearly.end(), std::make_move_iterator(add.yearly.begin()),
                       std::make_move_iterator(add.yearly.end()));
    list.rules.insert(list.rules.end(), std::make_move_iterator(add.rules.begin()),
                      std::make_move_iterator(add.rules.end()));
    return true;
}

}  // namespace

DaysOffLoad LoadDaysOff(uint8_t weekend, const std::string& holidayFile, const std::string& region,
                        const std::string& regionsFolder) {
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
    if (!region.empty()) {
        // The file's entries come first, so their names stay.
        load.regionUnavailable =
            !AddRegionHolidays(daysOff.holidays, region, regionsFolder.empty() ? RegionsFolder() : regionsFolder);
        NormalizeHolidays(daysOff.holidays);
    }
    if (weekend == DefaultWeekend && holidayFile.empty() && region.empty()) return load;
    auto inForce = std::make_shared<DaysOffInForce>();
    inForce->prepared = PrepareWorkingDays(daysOff);
    inForce->daysOff = std::move(daysOff);
    inForce->holidayFile = holidayFile;
    inForce->region = region;
    load.inForce = std::move(inForce);
    return load;
}
