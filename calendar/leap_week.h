// The Velmora Leap Week Calendar: years of 52 or 53 whole weeks, every year
// and month beginning on a Monday; week dates (LPW) and month dates (LPM).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/form_text.h"

// The state of a leap week record after a conversion.
enum class LeapWeekStatus : int16_t {
    Valid = 0,
    BeyondLimits = -1,     // a day number beyond 32 bits
    MonthOutOfRange = -2,  // month outside 1..12
    DayOutOfRange = -3,    // day, week or weekday outside its month, year or week
};

struct LeapWeekDate {
    int32_t Year = 0;
    int16_t Month = 0;    // 1..12 (month date)
    int16_t Day = 0;      // 1..28 or 1..35 (month date)
    int16_t Week = 0;     // 1..53 (week date)
    int16_t Weekday = 0;  // 1 Monday .. 7 Sunday
    int32_t Jdn = 0;
    LeapWeekStatus Status = LeapWeekStatus::Valid;
};

inline constexpr int32_t LeapWeekEpoch = 1'721'419;  // Monday, week 1, day 1 of year 1

bool IsLeapWeekYear(int32_t year);
int16_t WeeksInLeapWeekYear(int32_t year);
int16_t DaysInLeapWeekYear(int32_t year);
int16_t WeeksInLeapWeekMonth(int16_t month, bool leap);

void JdnToLpw(LeapWeekDate& d);
bool LpwToJdn(LeapWeekDate& d);
bool LpwToLpm(LeapWeekDate& d);
bool LpmToLpw(LeapWeekDate& d);
bool JdnToLpm(LeapWeekDate& d);
bool LpmToJdn(LeapWeekDate& d);
LeapWeekStatus ValidateLeapWeekDate(LeapWeekDate& d);

// Years of 10000 and more in magnitude are grouped as the user's locale
// groups digits (calendar/locale_digits.h); a nonzero suffix appends
// " LPW" / " LPM".
std::string FormatLpw(const LeapWeekDate& d, int16_t suffix);
std::string FormatLpm(const LeapWeekDate& d, int16_t suffix);
// Read, NotValid (not a valid date) or OutOfRange (the year).
ReadStatus ParseLpw(std::string_view text, LeapWeekDate& d);
ReadStatus ParseLpm(std::string_view text, LeapWeekDate& d);

// The readers and writers of the LPW and LPM forms (FormReader,
// FormWriter). The month date reader leaves the month date in the
// record's Year, Month and Day.
ReadStatus ReadLpwForm(std::string_view text, const FormTextOptions& o, EuroDate& record);
size_t WriteLpwForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
ReadStatus ReadLpmForm(std::string_view text, const FormTextOptions& o, EuroDate& record);
size_t WriteLpmForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
