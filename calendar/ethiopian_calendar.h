// The Ethiopian calendar (Amete Mihret): 1 Meskerem 1 is 29 August 8 in
// the Julian calendar. Months Meskerem = 1 .. Nehasse = 12 of 30 days and
// Pagume = 13 (5 days, 6 in a leap year); year y is a leap year when y
// mod 4 = 3 (calendar/alexandrian_years.h). The years are those of the
// Coptic calendar plus 276.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/alexandrian_years.h"
#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

inline constexpr int32_t EthiopianEpoch = 1'724'221;  // JDN of 1 Meskerem 1 (29 August 8 JC)

inline bool IsEthiopianLeapYear(int32_t year) { return alexandrian_core::IsLeap(year); }
// 365 or 366.
inline int16_t DaysInEthiopianYear(int32_t year) { return IsEthiopianLeapYear(year) ? 366 : 365; }
// 30 for months 1..12, 5 or 6 for month 13; 0 for a month outside 1..13.
inline int16_t DaysInEthiopianMonth(int32_t year, int16_t month) {
    return alexandrian_core::DaysInMonth(year, month);
}

// jdn set; fills year, month, day, and status (Valid).
inline void JdnToEthiopianDate(WorldDate& d) { alexandrian_core::FromJdn(EthiopianEpoch, d); }
// year, month, day set; sets jdn and returns true for a valid date;
// otherwise false with status MonthOutOfRange, DayOutOfRange or
// BeyondLimits.
inline bool EthiopianDateToJdn(WorldDate& d) { return alexandrian_core::ToJdn(EthiopianEpoch, d); }
inline WorldDateStatus ValidateEthiopianDate(const WorldDate& d) { return alexandrian_core::Validate(d); }

// "2017-01-01"; a nonzero suffix appends " ETH".
std::string FormatEthiopianDate(const WorldDate& d, int16_t suffix);
// "1 Meskerem 2017" in language (0 English, 1 German, 2 Spanish).
std::string FormatEthiopianLongDate(const WorldDate& d, int16_t language);
// Numeric or long form, with or without " ETH": Read, NotValid or OutOfRange.
ReadStatus ParseEthiopianDate(std::string_view text, WorldDate& d);

std::span<const CalendarMonthName> EthiopianMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the numeric form or the long form read, the numeric form written (no
// suffix), the long form of a day.
inline constexpr CalendarKind ETH = 14;
ReadStatus ReadEthForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WriteEthForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string EthLongForm(int32_t jdn, int16_t language);
