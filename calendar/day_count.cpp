#include "calendar/day_count.h"

#include "calendar/engine.h"

namespace {

bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

int32_t DaysElapsed(EuroDate& later, EuroDate& earlier, int32_t& status) {
    return days_elapsed(&later, &earlier, &status);
}

int16_t DaysInYear(int32_t& year, int32_t& status) {
    if (year == INT32_MAX) {
        status = DaysNotCounted;
        return 0;
    }
    EuroDate first;
    first.Year = year;
    first.Month = 1;
    first.Day = 1;
    EuroDate next = first;
    next.Year = year + 1;
    return int16_t(days_elapsed(&next, &first, &status));
}

int16_t DaysInMonth(const EuroDate& d, int32_t& status) {
    EuroDate first;
    first.Year = d.Year;
    first.Month = d.Month;
    first.Day = 1;
    first.Calendar = d.Calendar;
    EuroDate next = first;
    if (d.Month == 12) {
        if (d.Year == INT32_MAX) {
            status = DaysNotCounted;
            return 0;
        }
        next.Month = 1;
        next.Year = d.Year + 1;
    } else {
        next.Month = d.Month + 1;
    }
    return int16_t(days_elapsed(&next, &first, &status));
}

void YearsMonthsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& months,
                            int16_t& days, int32_t& status) {
    status = DaysCounted;
    const bool before = second.Month < first.Month || (second.Month == first.Month && second.Day < first.Day);
    const int64_t y = int64_t(second.Year) - first.Year - (before ? 1 : 0);
    int32_t m = second.Month - first.Month - (second.Day < first.Day ? 1 : 0);
    if (m < 0) m += 12;
    int32_t dd = second.Day - first.Day;
    if (dd < 0) {
        // Borrow the month before the second date's month.
        EuroDate prior = second;
        if (prior.Month <= 1) {
            prior.Month = 12;
            if (prior.Year == INT32_MIN) {
                status = DaysNotCounted;
            } else {
                prior.Year -= 1;
            }
        } else {
            prior.Month -= 1;
        }
        if (status == DaysCounted) dd += DaysInMonth(prior, status);
    }
    years = FitsInt32(y) ? int32_t(y) : 0;
    months = int16_t(m);
    days = int16_t(dd);
    if (status == DaysCounted && (!FitsInt32(y) || y < 0 || m < 0 || m > 11 || dd < 0)) status = DaysNotCounted;
}

void YearsWeeksDaysBetween(const IsoWeekDate& first, const IsoWeekDate& second, int32_t& years,
                           int16_t& weeks, int16_t& days, int32_t& status) {
    status = DaysCounted;
    int64_t y = int64_t(second.Year) - first.Year;
    int32_t w = second.Week - first.Week;
    int32_t dd = second.Weekday - first.Weekday;
    // Whole years are counted back from the second date, so the weeks and
    // days left run through the first date's year: borrow its weeks.
    const int32_t weeks_in_borrowed = IsLongIsoYear(first.Year) ? 53 : 52;
    if (w > 0 && dd < 0) {
        w -= 1;
        dd += 7;
    } else if (w == 0 && dd < 0) {
        y -= 1;
        w = weeks_in_borrowed - 1;
        dd += 7;
    } else if (w < 0) {
        y -= 1;
        w = weeks_in_borrowed - first.Week + second.Week;
        if (dd < 0) {
            w -= 1;
            dd += 7;
        }
    }
    years = FitsInt32(y) ? int32_t(y) : 0;
    weeks = int16_t(w);
    days = int16_t(dd);
    if (!FitsInt32(y) || y < 0 || w < 0 || dd < 0) status = DaysNotCounted;
}

void YearsDaysBetween(const EuroDate& first, const EuroDate& second, int32_t& years, int16_t& days,
                      int32_t& status) {
    status = DaysCounted;
    EuroDate a = first;
    EuroDate b = second;
    int64_t y = int64_t(b.Year) - a.Year;
    int32_t dd = int32_t(DayOfYear(b)) - DayOfYear(a);
    if (dd < 0) {
        y -= 1;
        if (b.Year == INT32_MIN) {
            status = DaysNotCounted;
        } else {
            int32_t prior = b.Year - 1;
            dd += DaysInYear(prior, status);
        }
    }
    years = FitsInt32(y) ? int32_t(y) : 0;
    days = int16_t(dd);
    if (status == DaysCounted && (!FitsInt32(y) || y < 0 || dd < 0)) status = DaysNotCounted;
}
