// The holiday text reader on any bytes: what it gives back is a normalised
// list of days that exist within the limits (or the rule lines of a file
// with rules), every message names a line of the text (or the whole file),
// plain holidays written out again read back the same, and counting and
// stepping with them stay exact inverses. The same bytes as the list of
// built-in regions: every region read has a code, two names and a file of
// the folder, and is found by its code.
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calendar/date_record.h"
#include "workdays/holiday_text.h"
#include "workdays/regions.h"
#include "workdays/rule_layer.h"
#include "workdays/working_days.h"

namespace {

std::string Write(const HolidayList& h) {
    std::string text;
    char buf[64];
    for (const Holiday& d : h.days) {
        EuroDate e;
        e.Jdn = d.jdn;
        e.Calendar = LetterGregorian;
        JdnToEuroDate(e);
        std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", e.Year < 0 ? "-" : "",
                      e.Year < 0 ? -e.Year : e.Year, e.Month, e.Day);
        text += buf;
        if (!d.name.empty()) text += " " + d.name;
        text += "\n";
    }
    for (const YearlyHoliday& y : h.yearly) {
        std::snprintf(buf, sizeof buf, "--%02d-%02d", y.month, y.day);
        text += buf;
        if (!y.name.empty()) text += " " + y.name;
        text += "\n";
    }
    return text;
}

void CheckRegionIndex(std::string_view text) {
    const RegionIndex index = ParseRegionIndex(text);
    for (const Region& r : index.regions) {
        FUZZ_CHECK(!r.code.empty() && r.code.size() <= 16 && r.code.find('/') == std::string::npos);
        FUZZ_CHECK(!r.english.empty());
        FUZZ_CHECK(!r.HasFile() || r.file == r.code + ".txt");
        FUZZ_CHECK(FindRegion(index, r.code) == &r);
        for (const Region* part : RegionParts(index, r.code)) FUZZ_CHECK(FindRegion(index, part->parent) == &r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    CheckRegionIndex(text);
    const HolidayReadResult r = ReadHolidayText(text);
    const HolidayList& h = r.holidays;

    const int64_t lines =
        std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r') + 1;
    FUZZ_CHECK(r.messages.size() <= MaxHolidayMessages + 3);
    for (const HolidayMessage& m : r.messages) FUZZ_CHECK(m.line >= 0 && m.line <= lines);
    FUZZ_CHECK(h.rules.empty());
    for (size_t i = 0; i < h.days.size(); ++i) {
        FUZZ_CHECK(h.days[i].jdn >= MinJdn && h.days[i].jdn <= MaxJdn);
        FUZZ_CHECK(i == 0 || h.days[i - 1].jdn < h.days[i].jdn);
        FUZZ_CHECK(h.days[i].name.size() <= MaxHolidayLineBytes);
    }
    for (size_t i = 0; i < h.yearly.size(); ++i) {
        FUZZ_CHECK(h.yearly[i].month >= 1 && h.yearly[i].month <= 12 && h.yearly[i].day >= 1);
        FUZZ_CHECK(i == 0 || h.yearly[i - 1].month < h.yearly[i].month ||
                   (h.yearly[i - 1].month == h.yearly[i].month && h.yearly[i - 1].day < h.yearly[i].day));
    }

    // A file of plain lines gives the lists; written out again they read back
    // the same. A file with a rule gives its lines as rule lines only.
    if (h.ruleLines.dates.empty() && h.ruleLines.rules.empty()) {
        const HolidayReadResult again = ReadHolidayText(Write(h));
        FUZZ_CHECK(again.holidays == h);
        if (!h.days.empty() || !h.yearly.empty()) FUZZ_CHECK(again.messages.empty());
    } else {
        FUZZ_CHECK(h.days.empty() && h.yearly.empty());
    }

    // The first byte picks a weekend; the days around the first holiday are
    // counted and stepped.
    DaysOff off;
    off.weekend = size > 0 ? uint8_t(data[0] & 0x7F) : DefaultWeekend;
    if (!IsUsableWeekend(off.weekend)) off.weekend = 0;
    off.holidays = h;
    KeepRuleLinesInBounds(off.holidays);
    const WorkingDays w = PrepareWorkingDays(off);
    const int32_t at =
        h.days.empty() ? 2'460'000 : std::clamp(h.days.front().jdn, MinJdn + 400, MaxJdn - 400);
    for (int32_t n : {1, 2, 7, 30, 100}) {
        int32_t r2 = 0;
        if (WorkingDateAfter(w, at, n, false, r2) == WorkdayStatus::Ok)
            FUZZ_CHECK(WorkingDaysBetween(w, at, r2, false) == n);
        if (WorkingDateBefore(w, at, n, true, r2) == WorkdayStatus::Ok)
            FUZZ_CHECK(WorkingDaysBetween(w, r2, at, true) == n);
    }
    return 0;
}
