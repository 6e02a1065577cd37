#include "compute/days_off_in_force.h"

#include <utility>

#include "text/program_text.h"
#include "workdays/holiday_file.h"
#include "workdays/regions.h"

std::string RegionsFolder() {
    const std::string folder = ExecutableFolder();
    return folder.empty() ? std::string() : folder + "/regions";
}

namespace {

// The region's holidays appended to list, its file and messages in load.
void AddRegionHolidays(HolidayList& list, const std::string& code, const std::string& folder, DaysOffLoad& load) {
    const RegionIndex index = ReadRegionIndex(folder);
    const Region* region = FindRegion(index, code);
    load.regionFile = region != nullptr ? RegionFilePath(folder, *region) : folder + "/" + code + ".txt";
    if (region == nullptr || !region->HasFile()) {
        load.regionMessages.push_back(
            {0, region == nullptr ? HolidayMessageKind::FileMissing : HolidayMessageKind::NoHolidays});
        return;
    }
    HolidayReadResult read = ReadHolidayFile(load.regionFile);
    load.regionMessages = std::move(read.messages);
    HolidayList& add = read.holidays;
    list.days.insert(list.days.end(), std::make_move_iterator(add.days.begin()),
                     std::make_move_iterator(add.days.end()));
    list.yearly.insert(list.yearly.end(), std::make_move_iterator(add.yearly.begin()),
                       std::make_move_iterator(add.yearly.end()));
    list.rules.insert(list.rules.end(), std::make_move_iterator(add.rules.begin()),
                      std::make_move_iterator(add.rules.end()));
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
        AddRegionHolidays(daysOff.holidays, region, regionsFolder, load);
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
