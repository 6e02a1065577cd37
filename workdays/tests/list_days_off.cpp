// Lists the holidays that a holiday file gives in a span of days, as the
// counting sees them: one CE date (YYYY-MM-DD) a line on standard output,
// the reader's messages on standard error. For tests that compare the
// reader with another one.
//   list_days_off FILE FIRST LAST    (FIRST and LAST as JDNs)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/date_record.h"
#include "workdays/holiday_file.h"
#include "workdays/working_days.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: list_days_off FILE FIRST-JDN LAST-JDN\n");
        return 2;
    }
    const long long first = std::atoll(argv[2]), last = std::atoll(argv[3]);
    if (first < MinJdn || last > MaxJdn || first > last) {
        std::fprintf(stderr, "list_days_off: the span lies outside %d..%d\n", MinJdn, MaxJdn);
        return 2;
    }
    HolidayReadResult read = ReadHolidayFile(argv[1]);
    for (const HolidayMessage& m : read.messages)
        std::fprintf(stderr, "line %d: %s\n", int(m.line), EnglishHolidayMessage(m.kind));
    DaysOff off;
    off.weekend = 0;
    off.holidays = std::move(read.holidays);
    NormalizeHolidays(off.holidays);
    const WorkingDays w = PrepareWorkingDays(off);
    for (long long j = first; j <= last; ++j) {
        if (KindOfDay(w, int32_t(j)) != DayOffKind::Holiday) continue;
        EuroDate d;
        d.Jdn = int32_t(j);
        d.Calendar = LetterGregorian;
        JdnToEuroDate(d);
        std::printf("%04d-%02d-%02d\n", d.Year, d.Month, d.Day);
    }
    return 0;
}
