#include "compute/days_off_in_force.h"

#include <algorithm>
#include <utility>

#include "text/program_text.h"
#include "workdays/holiday_file.h"
#include "workdays/regions.h"
#include "workdays/rule_layer.h"

namespace {

// The region's rule lines, numbered after every line of the user's file.
HolidayRules ReadRegion(const std::string& region, const std::string& folder, DaysOffLoad& load) {
    const RegionIndex index = ReadRegionIndex(folder);
    const Region* r = FindRegion(index, region);
    load.regionFile = r != nullptr ? RegionFilePath(folder, *r) : folder + "/" + region + ".txt";
    if (r == nullptr || !r->HasFile()) {
        load.regionMessages.push_back({0, r == nullptr ? HolidayMessageKind::FileMissing : HolidayMessageKind::NoHolidays});
        return {};
    }
    HolidayReadResult read = ReadHolidayFile(load.regionFile, true);
    load.regionMessages = std::move(read.messages);
    HolidayRules rules = std::move(read.holidays.ruleLines);
    for (auto* list : {&rules.dates, &rules.rules})
        for (HolidayRule& rule : *list) rule.line += RegionLineOffset;
    return rules;
}

void Merge(HolidayRules& into, HolidayRules&& more) {
    for (HolidayRule& r : more.rules) into.rules.push_back(std::move(r));
    for (HolidayRule& r : more.dates) into.dates.push_back(std::move(r));
    std::stable_sort(into.dates.begin(), into.dates.end(),
                     [](const HolidayRule& a, const HolidayRule& b) { return a.jdn < b.jdn; });
}

}  // namespace

std::string RegionsFolder() {
    const std::string folder = ExecutableFolder();
    return folder.empty() ? std::string() : folder + "/regions";
}

DaysOffLoad LoadDaysOff(uint8_t weekend, const std::string& holidayFile, const std::string& region,
                        const std::string& regionsFolder) {
    DaysOffLoad load;
    DaysOff daysOff;
    daysOff.weekend = weekend;
    // With a region, the user's text file is read as rule lines too, so that
    // the region's substitutes see its holidays.
    if (!holidayFile.empty()) {
        HolidayReadResult read = ReadHolidayFile(holidayFile, !region.empty());
        load.messages = std::move(read.messages);
        daysOff.holidays = std::move(read.holidays);
        NormalizeHolidays(daysOff.holidays);
    }
    if (!region.empty()) Merge(daysOff.holidays.ruleLines, ReadRegion(region, regionsFolder, load));
    // Rules beyond the bounds of counting are left out, each with a message
    // in its own file's list.
    for (const int32_t line : KeepRuleLinesInBounds(daysOff.holidays)) {
        if (line >= RegionLineOffset) {
            AddHolidayMessage(load.regionMessages, line - RegionLineOffset, HolidayMessageKind::RuleTooMuchWork);
        } else {
            AddHolidayMessage(load.messages, line, HolidayMessageKind::RuleTooMuchWork);
        }
    }

    const HolidayList& list = daysOff.holidays;
    load.oneOffCount = list.days.size() + list.ruleLines.dates.size();
    load.yearlyCount = list.yearly.size();
    load.ruleCount = list.rules.size();
    for (const HolidayRule& r : list.ruleLines.rules) {
        const bool plainDate = r.kind == HolidayRuleKind::Yearly && r.fromYear == -MaxAbsYear &&
                               r.untilYear == MaxAbsYear && r.shift == WeekendShift::None && !r.working;
        ++(plainDate ? load.yearlyCount : load.ruleCount);
    }
    int64_t first = INT64_MAX, last = INT64_MIN;
    if (!list.days.empty()) {
        first = list.days.front().jdn;
        last = list.days.back().jdn;
    }
    if (!list.ruleLines.dates.empty()) {
        first = std::min<int64_t>(first, list.ruleLines.dates.front().jdn);
        last = std::max<int64_t>(last, list.ruleLines.dates.back().jdn);
    }
    if (load.oneOffCount > 0) {
        load.firstJdn = int32_t(first);
        load.lastJdn = int32_t(last);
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
