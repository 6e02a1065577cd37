// ISO 8601 week dates and ordinal dates: two other ways of writing a
// Common Era day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"

struct IsoWeekDate {
    int32_t Year = 0;     // ISO year
    int32_t Week = 0;     // 1..53
    int32_t Weekday = 0;  // 1 Monday .. 7 Sunday
    int32_t Jdn = 0;
    int32_t Valid = 0;    // 1 after a successful ParseIsoWeekDate
};

void JdnToIsoWeekDate(IsoWeekDate& iso);          // from Jdn
int32_t IsoWeek1Monday(int32_t year);
void IsoWeekDateToJdn(IsoWeekDate& iso);          // sets Jdn
bool IsLongIsoYear(int32_t year);
std::string FormatIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen);
// 0 not an ISO week date, 1 valid without hyphens, -1 valid with hyphens.
int16_t ClassifyIsoWeekText(std::string_view text);
// 1 read, 0 not a valid ISO week date, -1 year out of range.
int16_t ParseIsoWeekDate(std::string_view text, IsoWeekDate& iso);

int32_t OrdinalToJdn(int32_t year, int16_t dayOfYear);
std::string FormatOrdinalDate(int32_t year, int16_t dayOfYear, int16_t hyphen);
// 0 not an ordinal date, 1 valid without hyphen, -1 valid with hyphen.
int16_t ClassifyOrdinalText(std::string_view text);
// 1 read, 0 not a valid ordinal date, -1 year out of range.
int16_t ParseOrdinalDate(std::string_view text, int16_t hyphen, EuroDate& d);
