// The iCalendar reader on any bytes: nothing reaches standard error (libical
// writes some of its complaints there), the holidays are a normalised list
// within the limits and the entry bound, every message names a line of the
// text or the whole file, a file refused as a whole gives no holidays, and
// counting and stepping with the holidays stay exact inverses.
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>
#include <cstdint>
#include <cstdio>

#include "calendar/date_record.h"
#include "fuzz/fuzz_check.h"
#include "workdays/holiday_ics.h"
#include "workdays/working_days.h"

namespace {

// File descriptor 2 points at a file of its own while the reader runs; the
// sanitizers report to the real one. (A time-out or memory report of
// libFuzzer's own during a read lands in the trap; its input is kept all
// the same.)
class StandardErrorTrap {
public:
    StandardErrorTrap() {
        real_ = dup(2);
        trap_ = memfd_create("stderr-trap", 0);
        if (real_ < 0 || trap_ < 0) std::abort();
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(real_)));
    }
    void Set() {
        std::fflush(stderr);
        if (ftruncate(trap_, 0) != 0 || lseek(trap_, 0, SEEK_SET) != 0 || dup2(trap_, 2) < 0) std::abort();
    }
    // What was written to it since Set.
    off_t Release() {
        std::fflush(stderr);
        if (dup2(real_, 2) < 0) std::abort();
        struct stat st {};
        if (fstat(trap_, &st) != 0) std::abort();
        return st.st_size;
    }

private:
    int real_ = -1;
    int trap_ = -1;
};

bool IsWholeFileRefusal(HolidayMessageKind k) {
    return k == HolidayMessageKind::NotACalendar || k == HolidayMessageKind::CalendarTooDeep ||
           k == HolidayMessageKind::TooManyComponents || k == HolidayMessageKind::TooManyProperties;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static StandardErrorTrap trap;
    const std::string_view text = AsText(data, size);
    trap.Set();
    const HolidayReadResult r = ReadHolidayCalendar(text);
    FUZZ_CHECK(trap.Release() == 0);
    const HolidayList& h = r.holidays;

    const int64_t lines =
        std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r') + 1;
    FUZZ_CHECK(r.messages.size() <= MaxHolidayMessages + 3);
    bool refused = false;
    for (const HolidayMessage& m : r.messages) {
        FUZZ_CHECK(m.line >= 0 && m.line <= lines);
        if (IsWholeFileRefusal(m.kind)) {
            FUZZ_CHECK(m.line == 0);
            refused = true;
        }
    }
    if (refused) {
        FUZZ_CHECK(r.messages.size() == 1);
        FUZZ_CHECK(h == HolidayList{});
    }

    size_t entries = h.days.size() + h.yearly.size();
    for (size_t i = 0; i < h.days.size(); ++i) {
        FUZZ_CHECK(h.days[i].jdn >= MinJdn && h.days[i].jdn <= MaxJdn);
        FUZZ_CHECK(i == 0 || h.days[i - 1].jdn < h.days[i].jdn);
        FUZZ_CHECK(h.days[i].name.size() <= MaxHolidayLineBytes);
    }
    for (size_t i = 0; i < h.yearly.size(); ++i) {
        FUZZ_CHECK(h.yearly[i].month >= 1 && h.yearly[i].month <= 12 && h.yearly[i].day >= 1);
        // A date may hold several yearly holidays with different first days.
        FUZZ_CHECK(i == 0 || std::tuple(h.yearly[i - 1].month, h.yearly[i - 1].day, h.yearly[i - 1].from) <
                                 std::tuple(h.yearly[i].month, h.yearly[i].day, h.yearly[i].from));
    }
    for (const CycleHoliday& rule : h.rules) {
        FUZZ_CHECK(!rule.days.empty());
        FUZZ_CHECK(std::is_sorted(rule.days.begin(), rule.days.end()));
        FUZZ_CHECK(rule.cycles >= 1 && rule.cycles <= MaxHolidayCycles);
        FUZZ_CHECK(rule.days.front() >= 0 && int64_t{rule.days.back()} < int64_t{rule.cycles} * DaysPer400Years);
        entries += rule.days.size();
    }
    FUZZ_CHECK(entries <= MaxHolidayEntries);

    // The first byte picks a weekend; the days around the first holiday are
    // counted and stepped.
    DaysOff off;
    off.weekend = size > 0 ? uint8_t(data[0] & 0x7F) : DefaultWeekend;
    if (!IsUsableWeekend(off.weekend)) off.weekend = 0;
    off.holidays = h;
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
