// The Coptic calendar (Anno Martyrum): 1 Thout 1 is 29 August 284 in the
// Julian calendar. Months Thout = 1 .. Mesori = 12 of 30 days, and the
// epagomenal days as month 13 (5 days, 6 in a leap year); year y is a
// leap year when y mod 4 = 3 (calendar/alexandrian_years.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/alexandrian_years.h"
#include "calendar/form_text.h"
#include "calendar/world_date.h"
#include "calendar/world_date_text.h"

inline constexpr int32_t CopticEpoch = 1'825'030;  // JDN of 1 Thout 1 AM (29 August 284 JC)

inline bool IsCopticLeapYear(int32_t year) { return alexandrian_core::IsLeap(year); }
// 365 or 366.
inline int16_t DaysInCopticYear(int32_t year) { return IsCopticLeapYear(year) ? 366 : 365; }
// 30 for months 1..12, 5 or 6 for month 13; 0 for a month outside 1..13.
inline int16_t DaysInCopticMonth(int32_t year, int16_t month) {
    return alexandrian_core::DaysInMonth(year, month);
}

// jdn set; fills year, month, day, and status (Valid).
inline void JdnToCopticDate(WorldDate& d) { alexandrian_core::FromJdn(CopticEpoch, d); }
// year, month, day set; sets jdn and returns true for a valid date;
// otherwise false with status MonthOutOfRange, DayOutOfRange or
// BeyondLimits.
inline bool CopticDateToJdn(WorldDate& d) { return alexandrian_core::ToJdn(CopticEpoch, d); }
inline WorldDateStatus ValidateCopticDate(const WorldDate& d) { return alexandrian_core::Validate(d); }

// "1741-01-01"; a nonzero suffix appends " COP".
std::string FormatCopticDate(const WorldDate& d, int16_t suffix);
// "1 Thout 1741" in language (0 English, 1 German, 2 Spanish).
std::string FormatCopticLongDate(const WorldDate& d, int16_t language);
// Numeric or long form, with or without " COP": Read, NotValid or OutOfRange.
ReadStatus ParseCopticDate(std::string_view text, WorldDate& d);

std::span<const CalendarMonthName> CopticMonthNames();

// The kind of its row in the table of date forms, and the row's functions:
// the numeric form or the long form read, the numeric form written (no
// suffix), the long form of a day.
inline constexpr CalendarKind COP = 13;
ReadStatus ReadCopForm(std::string_view text, const FormTextOptions& options, EuroDate& record);
size_t WriteCopForm(EuroDate& record, const FormTextOptions& options, char* out, size_t capacity);
std::string CopLongForm(int32_t jdn, int16_t language);
