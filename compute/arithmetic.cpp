// Days between two dates, a date moved by days under the two counting
// options, and a date moved by months. The day numbers are held in 64 bits
// while they are computed, so no 32-bit intermediate can overflow; every
// result is checked against the limits before it is stored.
#include <cstdlib>

#include "calendar/date_record.h"
#include "calendar/day_count.h"
#include "calendar/leap_week.h"
#include "compute/compute.h"
#include "compute/days_off_in_force.h"
#include "compute/report_words.h"
#include "compute/validation_messages.h"
#include "workdays/working_days.h"

namespace {

bool InInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
bool InJdnRange(int64_t v) { return v >= -int64_t{MaxJdn} && v <= int64_t{MaxJdn}; }
bool Weekday(int64_t jdn) { return IsWeekday(static_cast<int32_t>(jdn)); }

// n working days after (n > 0) or before (n < 0) j1, weekend days not
// counted, the first date counted when includeFirstDate is 1 and j1 is a
// weekday. A result on a weekend (only a weekend start with |n| a multiple
// of five gives one) moves toward the start to the nearest weekday.
bool WorkingDaysFrom(int64_t j1, int64_t n, int16_t includeFirstDate, int64_t& result) {
    int64_t count = std::llabs(n);
    if (Weekday(j1) && includeFirstDate == 1) --count;
    const int64_t weeks = count / 5;
    int64_t rest = count - 5 * weeks;  // 0..4
    int64_t j = j1;
    const int64_t step = n > 0 ? 1 : -1;
    while (rest > 0) {
        j += step;
        if (Weekday(j)) --rest;
    }
    j += step * 7 * weeks;
    if (!InInt32(j)) return false;  // far beyond the limits
    if (j != j1)
        while (!Weekday(j)) j -= step;
    result = j;
    return true;
}

}  // namespace

bool CountDaysBetween(int32_t j1, int32_t j2, int16_t includeFirstDate, int16_t includeWeekends, int32_t& n,
                      const WorkingDays* workingDays) {
    int64_t count = int64_t{j2} - j1;
    if (!InInt32(count)) return false;  // more than 2,147,483,647 days apart
    if (includeWeekends != 1 && workingDays != nullptr) {
        count = WorkingDaysBetween(*workingDays, j1, j2, includeFirstDate == 1);
        if (!InInt32(count)) return false;
        n = static_cast<int32_t>(count);
        return true;
    }
    if (includeWeekends != 1) {
        const int64_t weeks = std::llabs(count) / 7;
        if (count > 0) {
            count -= 2 * weeks;
            for (int64_t j = int64_t{j1} + 1; j <= j2 - 7 * weeks; ++j)
                if (!Weekday(j)) --count;
        } else {
            count += 2 * weeks;
            for (int64_t j = int64_t{j2} + 1; j <= j1 - 7 * weeks; ++j)
                if (!Weekday(j)) ++count;
        }
    }
    if (includeFirstDate == 1 && (includeWeekends == 1 || IsWeekday(j1))) count += count < 0 ? -1 : 1;
    if (!InInt32(count)) return false;
    n = static_cast<int32_t>(count);
    return true;
}

bool DateAfterDays(int32_t j1, int32_t n, int16_t includeFirstDate, int16_t includeWeekends, int32_t& j2,
                   const WorkingDays* workingDays) {
    if (n == 0) {
        j2 = j1;
        return true;
    }
    if (includeWeekends != 1 && workingDays != nullptr)
        return WorkingDateAfter(*workingDays, j1, n, includeFirstDate == 1, j2) == WorkdayStatus::Ok;
    int64_t result = 0;
    if (includeWeekends == 1) {
        result = int64_t{j1} + n;
        if (includeFirstDate == 1) result += n > 0 ? -1 : 1;
    } else if (!WorkingDaysFrom(j1, n, includeFirstDate, result)) {
        return false;
    }
    if (!InJdnRange(result)) return false;
    j2 = static_cast<int32_t>(result);
    return true;
}

bool DateBeforeDays(int32_t j2, int32_t n, int16_t includeFirstDate, int16_t includeWeekends, int32_t& j1,
                    const WorkingDays* workingDays) {
    if (n == 0) {
        j1 = j2;
        return true;
    }
    if (includeWeekends != 1 && workingDays != nullptr)
        return WorkingDateBefore(*workingDays, j2, n, includeFirstDate == 1, j1) == WorkdayStatus::Ok;
    int64_t result = 0;
    if (includeWeekends == 1) {
        result = int64_t{j2} - n;
        if (includeFirstDate == 1) result += n > 0 ? 1 : -1;
    } else if (n < 0) {
        // "second date plus |n|": the same date as the first date plus |n|,
        // whichever field the date is in.
        if (!WorkingDaysFrom(j2, -int64_t{n}, includeFirstDate, result)) return false;
    } else {
        int64_t j = j2;
        while (!Weekday(j)) --j;  // a weekend second date counts from the Friday before
        const int64_t weeks = n / 5;
        int64_t rest = n - 5 * weeks;
        while (rest > 0) {
            --j;
            if (Weekday(j)) --rest;
        }
        result = j - 7 * weeks;
        if (!InInt32(result)) return false;  // far beyond the limits
        if (includeFirstDate == 1) {
            ++result;
            while (!Weekday(result)) ++result;
        }
    }
    if (!InJdnRange(result)) return false;
    j1 = static_cast<int32_t>(result);
    return true;
}

namespace {

// The days off of the options, laid out for counting; null for Saturday
// and Sunday without holidays.
const WorkingDays* WorkingDaysOf(const ComputeOptions& options) {
    return options.daysOff != nullptr ? &options.daysOff->prepared : nullptr;
}

// The days off a roll steps over: those of the options, Saturday and
// Sunday without holidays when they give none (laid out once, shared by
// every thread).
const WorkingDays& RollDaysOf(const ComputeOptions& options) {
    if (options.daysOff != nullptr) return options.daysOff->prepared;
    static const WorkingDays saturdayAndSunday = PrepareWorkingDays(DaysOff{});
    return saturdayAndSunday;
}

// Moves jdn by the options' roll rule, noting what moved; false when there
// is no working day to move to within the limits.
bool RollDate(ComputeState& s, int32_t& jdn, bool start) {
    const Rolled rolled = RollToWorkingDay(RollDaysOf(s.options), jdn, s.options.roll);
    if (rolled.status != WorkdayStatus::Ok) return false;
    if (rolled.move != RollMove::Stayed) s.rollNote = {rolled.move, start, jdn};
    jdn = rolled.jdn;
    return true;
}

// A computation from start by N days, with the roll rule when roll is
// set: the start rolled first without weekend days, the result after with
// them.
template <class Step>
bool StepRolled(ComputeState& s, bool roll, int32_t start, int32_t& result, Step step) {
    s.rollNote = {};
    roll = roll && s.options.roll != RollRule::None;
    const bool weekendsCounted = s.options.intIncludeWeekends == 1;
    if (roll && !weekendsCounted && !RollDate(s, start, true)) return false;
    int32_t out = 0;
    if (!step(start, out)) return false;
    if (roll && weekendsCounted && !RollDate(s, out, false)) return false;
    result = out;
    return true;
}

}  // namespace

void ReportResultOutOfRange(ComputeWindow& w, int16_t language) {
    if (ComputeRecord* r = w.Record()) [[unlikely]]
        *r = ComputeRecord{};  // no result
    // Through the window: this line is rare, and written where no state
    // is at hand (a pane the state holds is the window's own).
    w.AppendOutput(ReportWordText(language, ReportWord::OutOfRange));
    w.AppendOutput("\r\n");
    w.SetOutputInsertionPoint(w.OutputLength());
    ShowValidationMessage(w, 9, language);
}

bool DaysBetweenDates(ComputeWindow& w, ComputeState& s) {
    const bool ok = CountDaysBetween(s.recFirstDate.Jdn, s.recSecondDate.Jdn, s.options.intIncludeFirstDate,
                                     s.options.intIncludeWeekends, s.lngDateDiff, WorkingDaysOf(s.options));
    if (!ok) ReportResultOutOfRange(w, s.options.language);
    w.SetTheFocus();
    return ok;
}

bool SecondDateFromFirst(ComputeWindow& w, ComputeState& s, bool roll) {
    const bool ok = StepRolled(s, roll, s.recFirstDate.Jdn, s.recSecondDate.Jdn, [&s](int32_t from, int32_t& to) {
        return DateAfterDays(from, s.lngDateDiff, s.options.intIncludeFirstDate, s.options.intIncludeWeekends,
                             to, WorkingDaysOf(s.options));
    });
    if (!ok) ReportResultOutOfRange(w, s.options.language);
    w.SetTheFocus();
    return ok;
}

bool FirstDateFromSecond(ComputeWindow& w, ComputeState& s, bool roll) {
    const bool ok = StepRolled(s, roll, s.recSecondDate.Jdn, s.recFirstDate.Jdn, [&s](int32_t from, int32_t& to) {
        return DateBeforeDays(from, s.lngDateDiff, s.options.intIncludeFirstDate, s.options.intIncludeWeekends,
                              to, WorkingDaysOf(s.options));
    });
    if (!ok) ReportResultOutOfRange(w, s.options.language);
    w.SetTheFocus();
    return ok;
}

bool AddMonths(ComputeWindow& w, const EuroDate& source, int32_t months, EuroDate& dest,
               bool leapWeekMonthDates) {
    // Out of range, in the language of the window's options.
    const auto outOfRange = [&w] { ReportResultOutOfRange(w, w.Options().language); };
    dest = source;
    if (months == 0) return true;

    // Months counted from year 0, month 1; floor division keeps the month in
    // 1..12 for negative years and counts.
    const int64_t total = int64_t{dest.Year} * 12 + (dest.Month - 1) + months;
    int64_t year = total / 12;
    int64_t month = total % 12;
    if (month < 0) {
        month += 12;
        --year;
    }
    if (year > MaxAbsYear || year < -int64_t{MaxAbsYear}) {
        outOfRange();
        return false;
    }
    dest.Year = static_cast<int32_t>(year);
    dest.Month = static_cast<int32_t>(month + 1);

    if (leapWeekMonthDates) {
        const int32_t last =
            7 * WeeksInLeapWeekMonth(static_cast<int16_t>(dest.Month), IsLeapWeekYear(dest.Year));
        if (dest.Day > last) dest.Day = last;
        LeapWeekDate lw;
        lw.Year = dest.Year;
        lw.Month = static_cast<int16_t>(dest.Month);
        lw.Day = static_cast<int16_t>(dest.Day);
        if (!LpmToJdn(lw) || !InJdnRange(lw.Jdn)) {
            outOfRange();
            return false;
        }
        dest.Jdn = lw.Jdn;
        return true;
    }

    int32_t status = DaysCounted;
    const int16_t last = DaysInMonth(dest, status);
    if (status != DaysCounted) {
        outOfRange();
        return false;
    }
    if (dest.Day > last) dest.Day = last;
    EuroDateToJdn(dest);
    if (!InJdnRange(dest.Jdn)) {
        outOfRange();
        return false;
    }
    return true;
}
