// The Velmora Leap Week Calendar: years of 52 or 53 whole weeks, every year
// and month beginning on a Monday; week dates (LPW) and month dates (LPM).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct LeapWeekDate {
    int32_t Year = 0;
    int16_t Month = 0;    // 1..12 (month date)
    int16_t Day = 0;      // 1..28 or 1..35 (month date)
    int16_t Week = 0;     // 1..53 (week date)
    int16_t Weekday = 0;  // 1 Monday .. 7 Sunday
    int32_t Jdn = 0;
    int16_t Status = 0;  // 0 valid, -2 month out of range, -3 day or weekday out of range,
                         // -1 a day number beyond 32 bits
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
int16_t ValidateLeapWeekDate(LeapWeekDate& d);

// Years of 10000 and more in magnitude are grouped as the user's locale
// groups digits (calendar/locale_digits.h); a nonzero suffix appends
// " LPW" / " LPM".
std::string FormatLpw(const LeapWeekDate& d, int16_t suffix);
std::string FormatLpm(const LeapWeekDate& d, int16_t suffix);
// 1 read, 0 not a valid date, -1 year out of range.
int16_t ParseLpw(std::string_view text, LeapWeekDate& d);
int16_t ParseLpm(std::string_view text, LeapWeekDate& d);
