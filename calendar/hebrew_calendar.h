// The Hebrew calendar (Anno Mundi), the fixed arithmetic calendar: each
// year begins on the day of the molad (mean new moon) of Tishri, or after
// it by the four postponements; 19-year cycles with leap years 3, 6, 8,
// 11, 14, 17 and 19, which have a second Adar. Months are numbered Nisan
// = 1 .. Elul = 6, Tishri = 7 .. Adar = 12 (Adar I in a leap year), Adar
// II = 13; the year begins with Tishri, so its months run 7 .. 12 (13),
// then 1 .. 6. Years of 353, 354, 355, 383, 384 or 385 days.
//
// Exact for every 32-bit day number and every 32-bit year: the arithmetic
// runs on unsigned 64-bit counts moved forward by whole cycles of 689,472
// years, after which the calendar repeats day for day (251,827,457 days,
// a whole number of weeks).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

inline constexpr int32_t HebrewEpoch = 347'998;  // JDN of 1 Tishri AM 1, a Monday

// Month numbers that the rules name.
inline constexpr int16_t HebrewNisan = 1;
inline constexpr int16_t HebrewTishri = 7;
inline constexpr int16_t HebrewHeshvan = 8;
inline constexpr int16_t HebrewKislev = 9;
inline constexpr int16_t HebrewAdar = 12;  // Adar I in a leap year
inline constexpr int16_t HebrewAdarII = 13;

inline bool IsHebrewLeapYear(int32_t year);
// 353..355 or 383..385.
inline int16_t DaysInHebrewYear(int32_t year);
// 29 or 30; 0 for a month the year does not have (13 in a common year,
// or outside 1..13).
inline int16_t DaysInHebrewMonth(int32_t year, int16_t month);
// The JDN of 1 Tishri of year, exact in 64 bits for every 32-bit year.
inline int64_t HebrewNewYear(int32_t year);

// jdn set; fills year, month, day, and status (Valid).
inline void JdnToHebrewDate(WorldDate& d);
// year, month, day set; sets jdn and returns true for a valid date;
// otherwise false with status MonthOutOfRange, DayOutOfRange or
// BeyondLimits.
inline bool HebrewDateToJdn(WorldDate& d);
// Valid, MonthOutOfRange or DayOutOfRange for d's year,
// month and day.
WorldDateStatus ValidateHebrewDate(const WorldDate& d);

// "5785-07-01"; a nonzero suffix appends " HEB".
std::string FormatHebrewDate(const WorldDate& d, int16_t suffix);
// "1 Tishri 5785" in language (0 English, 1 German, 2 Spanish; "" for
// another); month 12 of a leap year is written Adar I.
std::string FormatHebrewLongDate(const WorldDate& d, int16_t language);
// The numeric form or the long form with a month name in any of the
// languages, with or without " HEB" ("Adar", "Adar I" and their spellings
// are month 12 in any year, "Adar II" month 13, which only a leap year
// has). Read (record filled, jdn set), NotValid, or OutOfRange (a day beyond
// MinJdn..MaxJdn).
ReadStatus ParseHebrewDate(std::string_view text, WorldDate& d);

// The month names: the 13 months in order and, last, Adar I (month 12
// of a leap year).
std::span<const CalendarMonthName> HebrewMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the numeric form or the long form read, the numeric form written (no
// suffix), the long form of a day.
inline constexpr CalendarKind HEB = 10;
ReadStatus ReadHebForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WriteHebForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string HebLongForm(int32_t jdn, int16_t language);

// The conversions, inline.
namespace hebrew_core {

using u64 = uint64_t;

inline constexpr u64 kPartsPerHour = 1080;
inline constexpr u64 kPartsPerDay = 24 * kPartsPerHour;
inline constexpr u64 kPartsPerMonth = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;  // 765,433
// The molad of Tishri AM 1 (BaHaRaD): Monday, 5 hours 204 parts, counted
// from the start of the Sunday before it (6 p.m. on Saturday), which is
// day 0 of the count below.
inline constexpr u64 kFirstMolad = 1 * kPartsPerDay + 5 * kPartsPerHour + 204;
inline constexpr int64_t kDayZero = HebrewEpoch - 1;

// The postponements: a molad at or after noon (18 hours into the day);
// in a common year a Tuesday molad at or after 9 hours 204 parts; after a
// leap year a Monday molad at or after 15 hours 589 parts; then no year
// begins on a Sunday, Wednesday or Friday.
inline constexpr u64 kNoon = 18 * kPartsPerHour;
inline constexpr u64 kTuesdayLimit = 9 * kPartsPerHour + 204;
inline constexpr u64 kMondayLimit = 15 * kPartsPerHour + 589;

// The calendar repeats after 689,472 years, 36,288 cycles of 19 years.
inline constexpr u64 kYearsPerCycle = 689'472;
inline constexpr u64 kMonthsPerCycle = kYearsPerCycle / 19 * 235;
inline constexpr u64 kDaysPerCycle = 251'827'457;
static_assert(kMonthsPerCycle * kPartsPerMonth == kDaysPerCycle * kPartsPerDay && kDaysPerCycle % 7 == 0);
// Cycles added to every year and day count: any 32-bit year or JDN then
// counts from a positive start, and the largest products (months times
// parts, about 4e16) stay far inside 64 bits.
inline constexpr u64 kShiftCycles = 3'200;
inline constexpr u64 kYearShift = kShiftCycles * kYearsPerCycle;
inline constexpr u64 kDayShift = kShiftCycles * kDaysPerCycle;
static_assert(kYearShift > u64(1) << 31 && kDayShift > (u64(1) << 31) + u64(kDayZero));
static_assert((kYearShift + (u64(1) << 31)) * 235 / 19 * kPartsPerMonth < u64(1) << 62);

// Year y (shifted) is leap when (7 y + 1) mod 19 is below 7; the shift is
// a multiple of 19.
constexpr bool IsLeap(u64 y) { return (7 * y + 1) % 19 < 7; }
static_assert(kYearShift % 19 == 0);

// Months before year y (shifted, y >= 1), floor((235 y - 234) / 19).
constexpr u64 MonthsBefore(u64 y) { return (235 * y - 234) / 19; }

// The days from the molad's day to 1 Tishri, by the rules above, for the
// molad's weekday (0 Sunday), its part of the day (below 9 h 204 p, below
// 15 h 589 p, below noon, from noon on) and the years around it (0: year
// y is leap, 1: year y - 1 is, 2: neither).
constexpr int Postponement(int weekday, int partBand, int leapKind) {
    const bool postponed = partBand == 3 || (weekday == 2 && partBand >= 1 && leapKind != 0) ||
                           (weekday == 1 && partBand >= 2 && leapKind == 1);
    const int day = (weekday + postponed) % 7;
    return postponed + (day == 0 || day == 3 || day == 5);
}
struct PostponementTable {
    uint8_t days[7 * 4 * 3];
};
constexpr PostponementTable MakePostponementTable() {
    PostponementTable t{};
    for (int w = 0; w < 7; ++w)
        for (int band = 0; band < 4; ++band)
            for (int kind = 0; kind < 3; ++kind)
                t.days[(w * 4 + band) * 3 + kind] = uint8_t(Postponement(w, band, kind));
    return t;
}
inline constexpr PostponementTable kPostponement = MakePostponementTable();
static_assert(Postponement(2, 1, 2) == 2 && Postponement(2, 1, 0) == 0 && Postponement(1, 2, 1) == 1 &&
              Postponement(1, 2, 2) == 0 && Postponement(4, 3, 2) == 2 && Postponement(0, 0, 2) == 1);

// Day of 1 Tishri of year y (shifted, y >= 1), counted from day 0, with
// 7 y + 1 = 19 q + r: year y is leap when r < 7, year y - 1 when
// 7 <= r < 14, and the months before year y number 12 y + q - 13 +
// (r >= 7), which is floor((235 y - 234) / 19). Without a branch: the
// molad's hour and weekday are as good as random for random years.
constexpr u64 NewYearDayOf(u64 y, u64 q, u64 r) {
    const u64 months = 12 * y + q - 13 + (r >= 7);
    const u64 molad = kFirstMolad + kPartsPerMonth * months;
    const u64 day = molad / kPartsPerDay;
    const u64 part = molad - day * kPartsPerDay;
    const u64 weekday = day % 7;  // the shift keeps the weekday
    const u64 band = u64(part >= kTuesdayLimit) + (part >= kMondayLimit) + (part >= kNoon);
    const u64 leapKind = u64(r >= 7) + (r >= 14);
    return day + kPostponement.days[(weekday * 4 + band) * 3 + leapKind];
}

constexpr u64 NewYearDay(u64 y) { return NewYearDayOf(y, (7 * y + 1) / 19, (7 * y + 1) % 19); }

// The first days of years y and y + 1, with one division by 19: 7 (y + 1)
// + 1 is 19 q + r + 7.
struct YearBounds {
    u64 start;
    u64 next;
};
constexpr YearBounds YearBoundsOf(u64 y) {
    const u64 q = (7 * y + 1) / 19;
    const u64 r = (7 * y + 1) - 19 * q;
    const u64 carry = r >= 12;  // in arithmetic: a branch here would mispredict
    return {NewYearDayOf(y, q, r), NewYearDayOf(y + 1, q + carry, r + 7 - 19 * carry)};
}

static_assert(MonthsBefore(1) == 0 && MonthsBefore(2) == 12 && MonthsBefore(4) == 37);
static_assert(YearBoundsOf(18).next == NewYearDay(19) && YearBoundsOf(19).next == NewYearDay(20) &&
              YearBoundsOf(5).next == NewYearDay(6));
static_assert([] {
    for (u64 y = 1; y < 400; ++y) {
        const u64 q = (7 * y + 1) / 19, r = (7 * y + 1) % 19;
        if (12 * y + q - 13 + (r >= 7) != MonthsBefore(y) || (r < 7) != IsLeap(y) ||
            ((r >= 7) & (r < 14)) != IsLeap(y - 1))
            return false;
    }
    return true;
}());

constexpr u64 Shifted(int32_t year) { return u64(int64_t(year) + int64_t(kYearShift)); }

constexpr int64_t NewYearJdn(u64 y) { return int64_t(NewYearDay(y) - kDayShift) + kDayZero; }
static_assert(NewYearJdn(Shifted(1)) == HebrewEpoch);

// The six kinds of year by length: deficient, regular, complete, common
// and leap. Heshvan has 30 days in a complete year, Kislev 29 in a
// deficient one, Adar I 30 and Adar II 29 in a leap year.
constexpr int YearKind(u64 length) { return length < 370 ? int(length) - 353 : int(length) - 380; }
constexpr u64 KindLength(int kind) { return kind < 3 ? u64(353 + kind) : u64(380 + kind); }

// The months in the order of the year, with their lengths in a year of a kind.
inline constexpr int16_t kYearOrder[13] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};

constexpr int MonthLength(int kind, int month) {
    const bool leap = kind >= 3;
    const int k = leap ? kind - 3 : kind;  // 0 deficient, 1 regular, 2 complete
    switch (month) {
        case 8:
            return k == 2 ? 30 : 29;
        case 9:
            return k == 0 ? 29 : 30;
        case 12:
            return leap ? 30 : 29;
        case 13:
            return leap ? 29 : 0;
        case 2:
        case 4:
        case 6:
        case 10:
            return 29;
        default:
            return 30;
    }
}

struct Tables {
    int16_t monthStart[6][14];  // day of the year (0 = 1 Tishri) of the month's first day
    int8_t monthLength[6][14];  // 0 for month 13 of a common year and for month 0
    uint16_t monthDay[6][385];  // day of the year -> month << 8 | day
};

constexpr Tables MakeTables() {
    Tables t{};
    for (int kind = 0; kind < 6; ++kind) {
        int start = 0;
        for (int16_t month : kYearOrder) {
            const int length = MonthLength(kind, month);
            t.monthStart[kind][month] = int16_t(start);
            t.monthLength[kind][month] = int8_t(length);
            for (int day = 1; day <= length; ++day)
                t.monthDay[kind][start + day - 1] = uint16_t(month << 8 | day);
            start += length;
        }
    }
    return t;
}
inline constexpr Tables kTables = MakeTables();
static_assert(kTables.monthStart[1][7] == 0 && kTables.monthStart[1][1] == 177 &&
              kTables.monthStart[4][1] == 207);
static_assert(kTables.monthDay[5][384] == (6 << 8 | 29) && kTables.monthDay[0][352] == (6 << 8 | 29));

// The latest shifted year whose molad of Tishri falls on or before day n:
// the year of day n, or the year after it when day n lies before a new
// year postponed past its molad.
constexpr u64 YearOfMoladOnOrBefore(u64 n) {
    // Months whose molad lies on or before day n, less one ...
    const u64 months = ((n + 1) * kPartsPerDay - kFirstMolad - 1) / kPartsPerMonth;
    // ... and the last year that begins with one of them.
    return (19 * months + 252) / 235;
}

}  // namespace hebrew_core

inline bool IsHebrewLeapYear(int32_t year) { return hebrew_core::IsLeap(hebrew_core::Shifted(year)); }

inline int64_t HebrewNewYear(int32_t year) { return hebrew_core::NewYearJdn(hebrew_core::Shifted(year)); }

inline int16_t DaysInHebrewYear(int32_t year) {
    const hebrew_core::YearBounds b = hebrew_core::YearBoundsOf(hebrew_core::Shifted(year));
    return int16_t(b.next - b.start);
}

inline int16_t DaysInHebrewMonth(int32_t year, int16_t month) {
    if (month < 1 || month > 13) return 0;
    return hebrew_core::kTables.monthLength[hebrew_core::YearKind(uint64_t(DaysInHebrewYear(year)))][month];
}

inline void JdnToHebrewDate(WorldDate& d) {
    using namespace hebrew_core;
    const u64 n = u64(int64_t(d.jdn) - kDayZero + int64_t(kDayShift));
    u64 y = YearOfMoladOnOrBefore(n);
    YearBounds b = YearBoundsOf(y);
    if (n < b.start) [[unlikely]]
        b = YearBoundsOf(--y);
    const uint16_t md = kTables.monthDay[YearKind(b.next - b.start)][n - b.start];
    d.year = int32_t(int64_t(y) - int64_t(kYearShift));
    d.month = int16_t(md >> 8);
    d.day = int16_t(md & 0xFF);
    d.status = WorldDateStatus::Valid;
}

inline bool HebrewDateToJdn(WorldDate& d) {
    using namespace hebrew_core;
    const YearBounds b = YearBoundsOf(Shifted(d.year));
    const int kind = YearKind(b.next - b.start);
    if (d.month < 1 || d.month > 13 || kTables.monthLength[kind][d.month] == 0) {
        d.status = WorldDateStatus::MonthOutOfRange;
        return false;
    }
    if (d.day < 1 || d.day > kTables.monthLength[kind][d.month]) {
        d.status = WorldDateStatus::DayOutOfRange;
        return false;
    }
    const int64_t jdn =
        int64_t(b.start - kDayShift) + kDayZero + kTables.monthStart[kind][d.month] + d.day - 1;
    if (jdn != int64_t(int32_t(jdn))) {
        d.status = WorldDateStatus::BeyondLimits;
        return false;
    }
    d.jdn = int32_t(jdn);
    d.status = WorldDateStatus::Valid;
    return true;
}
