// The date record shared with the day-number engine, the calendar letters,
// the numbers of the date forms, the limits and the small operations every
// other calendar module leans on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Six signed 32-bit fields back to back; the engine reads and writes the
// record through a pointer, so the layout is fixed.
struct EuroDate {
    int32_t Year = 0;      // astronomical year (1 BC is year 0)
    int32_t Month = 0;     // 1..12
    int32_t Day = 0;       // 1..31
    int32_t Calendar = 0;  // character code of the calendar letter
    int32_t Jdn = 0;       // chronological Julian day number
    int32_t Reserved = 0;  // always 0, never read
};
static_assert(sizeof(EuroDate) == 24, "EuroDate is exchanged as 24 bytes");
static_assert(alignof(EuroDate) == 4);

// Calendar letters kept in EuroDate::Calendar.
inline constexpr int32_t LetterGregorian = 'G';   // 71, Common Era (and ordinal dates)
inline constexpr int32_t LetterJulian = 'J';      // 74, Julian Calendar
inline constexpr int32_t LetterIsoWeek = 'I';     // 73, a record of an ISO week date field
inline constexpr int32_t LetterAnnusNovus = 'A';  // 65, no control selects it
inline constexpr int32_t LetterUnset = 0;         // counted as 'G' by the engine

// The form a field, a result or the today labels are written in. The gaps
// (3, 5, 9) keep their places so a stored kind keeps its meaning. What
// each form is and allows: the table of date forms, calendar/form_table.h.
using CalendarKind = int16_t;
inline constexpr CalendarKind CE = 0;
inline constexpr CalendarKind JC = 1;
inline constexpr CalendarKind JDN = 2;
inline constexpr CalendarKind ORD = 4;
inline constexpr CalendarKind ISO = 6;
inline constexpr CalendarKind LPW = 7;
inline constexpr CalendarKind LPM = 8;

// Order of the three numbers in a CE or JC date text.
using DateFormat = int16_t;
inline constexpr DateFormat MDY = 0;
inline constexpr DateFormat DMY = 1;
inline constexpr DateFormat YMD = 2;

// Limits.
inline constexpr int32_t MinJdn = -2'100'000'000;
inline constexpr int32_t MaxJdn = 2'100'000'000;
inline constexpr int32_t MaxAbsYear = 5'800'000;
inline constexpr const char* MaxLongText = "2147483647";
inline constexpr int32_t JdnOfYear1 = 1'721'426;
inline constexpr int32_t JdnOfYear9999End = 5'373'484;

// Current CE/JC date separator ("-", "/" or ".") and thousands separator
// ("," "." or empty). The main window's options change them.
extern std::string strDateSep;
extern std::string strThousSep;

// Sets the abbreviation table CalendarAbbreviation (calendar/form_table.h)
// and the two separator defaults ("-" and ",").
void InitCalendarTables();

// Year, Month, Day and Calendar ('G', 'J' or 0) set; returns the JDN and
// stores it in d.Jdn. The same as the engine's euro_date_to_jdn, inline.
inline int32_t EuroDateToJdn(EuroDate& d);
// Jdn and Calendar set; fills Year, Month, Day (engine's jdn_to_euro_date).
inline void JdnToEuroDate(EuroDate& d);
// As JdnToEuroDate, but a record with Calendar 'A' goes to the engine's
// Annus Novus entry point (which declines it).
inline void JdnToDate(EuroDate& d);

// 0 Sunday, 1 Monday .. 6 Saturday.
inline int16_t DayOfWeek(int32_t jdn);
// Monday to Friday.
bool IsWeekday(int32_t jdn);
// Day of the year, 1 on New Year's Day; updates d.Jdn.
int16_t DayOfYear(EuroDate& d);

// The source of the local date: a ten-character text, either
// month-day-year ("12-31-2024", third character "-", "/" or ".") or
// year-month-day ("2024-12-31"). The default reads the system clock in the
// local time zone; tests and qvx --today replace it. An empty function
// restores the default.
using LocalDateSource = std::function<std::string()>;
void SetLocalDateSource(LocalDateSource source);
std::string LocalDateText();

// Today's local date, Calendar 'G', with its Jdn.
void GetToday(EuroDate& d);
int32_t TodayJdn();
// JDNs of the first and last day of the current CE month; returns the month.
int16_t GetCurrentMonthBounds(int32_t& first, int32_t& last);

// Leap-year rule by year number: only the first character of calendar,
// upper-cased, counts; "J" is the Julian rule, anything else Gregorian.
bool IsLeapYear(int32_t year, std::string_view calendar);

// The conversions everything else leans on, inline over the engine's
// arithmetic so that they cost no call; with the letter set just before,
// as callers do, the checks of the letter fold away.
#include "calendar/engine_core.h"

inline int32_t EuroDateToJdn(EuroDate& d) {
    d.Jdn = engine_core::JdnOfCivilSaturated(d.Year, d.Month, d.Day, d.Calendar == LetterJulian);
    return d.Jdn;
}

inline void JdnToEuroDate(EuroDate& d) {
    const engine_core::Civil c = engine_core::CivilFromJdn(d.Jdn, d.Calendar == LetterJulian);
    d.Year = c.year;
    d.Month = c.month;
    d.Day = c.day;
}

inline int16_t DayOfWeek(int32_t jdn) { return int16_t(engine_core::WeekdayOfJdn(jdn)); }

int16_t jdn_to_annus_novus_date(EuroDate* d);  // the engine's entry point (engine.h)

inline void JdnToDate(EuroDate& d) {
    if (d.Calendar == LetterAnnusNovus) [[unlikely]] {
        jdn_to_annus_novus_date(&d);  // declines; the record stays as it is
        return;
    }
    JdnToEuroDate(d);
}
