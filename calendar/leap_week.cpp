// The leap week calendar in closed form. Year y (any integer) begins on
//   F(y) = epoch + 7 * (52 (y - 1) + floor((71 (y - 1) + 203) / 400)),
// because floor((71 k + 203) / 400) grows by one exactly at the years whose
// leap remainder (71 k + 203) mod 400 is below 71. F(y + 400) - F(y) is
// 146097, so this agrees with counting years one by one from year 1 within
// 400-year eras. The inverse follows from the same line: with W whole weeks
// since the epoch, the year index k = y - 1 is floor((400 W + 196) / 20871).
// Both directions work on unsigned counts shifted by whole 400-year eras,
// so every division is a floor division and nothing overflows.

#include "calendar/leap_week.h"

#include <cstdio>

#include "calendar/date_record.h"
#include "calendar/locale_digits.h"
#include "calendar/text_utils.h"

namespace {

using u64 = uint64_t;

constexpr int64_t kDaysPerEra = 146'097;
constexpr int64_t kWeeksPerEra = 20'871;
static_assert(kWeeksPerEra * 7 == kDaysPerEra);
static_assert(52 * 400 + 71 == kWeeksPerEra);

// Eras added before dividing: any 32-bit JDN or year becomes non-negative.
constexpr u64 kJdnEras = 14'800;      // 14800 * 146097 > 2^31 + epoch
constexpr u64 kYearEras = 6'000'000;  // 400 * 6e6 > 2^31
static_assert(kJdnEras * kDaysPerEra > u64(2'147'483'648) + LeapWeekEpoch);

// Weeks from the epoch to the start of year index k = y - 1 (k shifted by
// whole eras, so non-negative).
constexpr u64 WeeksBeforeYearIndex(u64 k) { return 52 * k + (71 * k + 203) / 400; }

// JDN of the first day of any year, exact in 64 bits.
int64_t YearStart(int64_t year) {
    const u64 k = u64(year - 1 + int64_t(400 * kYearEras));
    return int64_t(7 * WeeksBeforeYearIndex(k)) - int64_t(kYearEras) * kDaysPerEra + LeapWeekEpoch;
}

int16_t WeeksBeforeMonth(int16_t month, bool leap) {
    int16_t weeks = 0;
    for (int16_t m = 1; m < month && m <= 12; ++m) weeks += WeeksInLeapWeekMonth(m, leap);
    return weeks;
}

// The year as the leap week texts write it.
std::string YearText(int32_t year) {
    const int64_t magnitude = year < 0 ? -int64_t(year) : int64_t(year);
    return magnitude >= 10000 ? GroupDigitsByLocale(year) : std::to_string(year);
}

// Splits [-]digits-digits-digits into its three numbers; false for any
// other shape.
bool SplitThree(const std::string& t, int64_t (&value)[3]) {
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && t[i] == '-') {
        negative = true;
        ++i;
    }
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (i >= t.size() || t[i] != '-') return false;
            ++i;
        }
        const size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        if (i == start) return false;
        value[part] = NumericValue(std::string_view(t).substr(start, i - start));
    }
    if (i != t.size()) return false;
    if (negative) value[0] = -value[0];
    return true;
}

// Steps 1 to 3 of both readers: the cleaned text, its three numbers and the
// year check. Read when the numbers may be used.
ReadStatus ReadThreeNumbers(std::string_view text, int64_t (&value)[3]) {
    const std::string t = KeepOnly(text, "0123456789-");
    if (t.empty() || CountOccurrences(std::string_view(t).substr(1), "-") != 2) return ReadStatus::NotValid;
    if (!SplitThree(t, value)) return ReadStatus::NotValid;
    if (value[0] > MaxAbsYear || value[0] < -MaxAbsYear) return ReadStatus::OutOfRange;
    if (value[1] > INT16_MAX || value[2] > INT16_MAX) return ReadStatus::NotValid;
    return ReadStatus::Read;
}

}  // namespace

bool IsLeapWeekYear(int32_t year) {
    int64_t r = (71 * int64_t(year) + 203) % 400;
    if (r < 0) r += 400;
    return r < 71;
}

int16_t WeeksInLeapWeekYear(int32_t year) { return IsLeapWeekYear(year) ? 53 : 52; }

int16_t DaysInLeapWeekYear(int32_t year) { return IsLeapWeekYear(year) ? 371 : 364; }

int16_t WeeksInLeapWeekMonth(int16_t month, bool leap) {
    if (month % 3 == 1) return 5;
    if (month == 12 && leap) return 5;
    return 4;
}

void JdnToLpw(LeapWeekDate& d) {
    const u64 n = u64(int64_t(d.Jdn) - LeapWeekEpoch + int64_t(kJdnEras) * kDaysPerEra);
    const u64 weeks = n / 7;                                   // whole weeks, shifted
    const u64 k = (400 * weeks + 196) / 20871;                 // year index, shifted
    const u64 week_of_year = weeks - WeeksBeforeYearIndex(k);  // [0, 52]
    d.Year = int32_t(int64_t(k) + 1 - 400 * int64_t(kJdnEras));
    d.Week = int16_t(week_of_year + 1);
    d.Weekday = int16_t(n - 7 * weeks + 1);
    d.Status = LeapWeekStatus::Valid;
}

bool LpwToJdn(LeapWeekDate& d) {
    d.Status = ValidateLeapWeekDate(d);
    if (d.Status != LeapWeekStatus::Valid) return false;
    const int64_t jdn = YearStart(d.Year) + (int64_t(d.Week) - 1) * 7 + d.Weekday - 1;
    if (jdn > INT32_MAX || jdn < INT32_MIN) {
        d.Status = LeapWeekStatus::BeyondLimits;
        return false;
    }
    d.Jdn = int32_t(jdn);
    return true;
}

bool LpwToLpm(LeapWeekDate& d) {
    d.Status = ValidateLeapWeekDate(d);
    if (d.Status != LeapWeekStatus::Valid) return false;
    const bool leap = IsLeapWeekYear(d.Year);
    // A week outside its year has no month.
    if (d.Week < 1 || d.Week > WeeksInLeapWeekYear(d.Year)) {
        d.Status = LeapWeekStatus::DayOutOfRange;
        return false;
    }
    int16_t month = 1;
    int16_t w = d.Week;
    while (w > WeeksInLeapWeekMonth(month, leap)) {
        w -= WeeksInLeapWeekMonth(month, leap);
        ++month;
    }
    d.Month = month;
    d.Day = int16_t((w - 1) * 7 + d.Weekday);
    return true;
}

bool LpmToLpw(LeapWeekDate& d) {
    if (d.Month < 1 || d.Month > 12) {
        d.Status = LeapWeekStatus::MonthOutOfRange;
        return false;
    }
    const bool leap = IsLeapWeekYear(d.Year);
    const int16_t before = WeeksBeforeMonth(d.Month, leap);
    if (d.Day < 1 || d.Day > WeeksInLeapWeekMonth(d.Month, leap) * 7) {
        d.Status = LeapWeekStatus::DayOutOfRange;
        return false;
    }
    d.Status = LeapWeekStatus::Valid;
    d.Week = int16_t(before + (d.Day - 1) / 7 + 1);
    d.Weekday = int16_t((d.Day - 1) % 7 + 1);
    return true;
}

bool JdnToLpm(LeapWeekDate& d) {
    JdnToLpw(d);
    return LpwToLpm(d);
}

bool LpmToJdn(LeapWeekDate& d) {
    if (!LpmToLpw(d)) return false;
    return LpwToJdn(d);
}

LeapWeekStatus ValidateLeapWeekDate(LeapWeekDate& d) {
    return (d.Weekday < 1 || d.Weekday > 7) ? LeapWeekStatus::DayOutOfRange : LeapWeekStatus::Valid;
}

std::string FormatLpw(const LeapWeekDate& d, int16_t suffix) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "-%02d-%d", int(d.Week), int(d.Weekday));
    std::string out = YearText(d.Year) + buf;
    if (suffix != 0) out += " LPW";
    return out;
}

std::string FormatLpm(const LeapWeekDate& d, int16_t suffix) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "-%02d-%02d", int(d.Month), int(d.Day));
    std::string out = YearText(d.Year) + buf;
    if (suffix != 0) out += " LPM";
    return out;
}

ReadStatus ParseLpw(std::string_view text, LeapWeekDate& d) {
    int64_t value[3];
    const ReadStatus status = ReadThreeNumbers(text, value);
    if (status != ReadStatus::Read) return status;
    const int32_t year = int32_t(value[0]);
    // A week beyond the year's last is not a date of that year.
    if (value[1] < 1 || value[1] > WeeksInLeapWeekYear(year)) return ReadStatus::NotValid;
    d.Year = year;
    d.Week = int16_t(value[1]);
    d.Weekday = int16_t(value[2]);
    return LpwToJdn(d) ? ReadStatus::Read : ReadStatus::NotValid;
}

ReadStatus ParseLpm(std::string_view text, LeapWeekDate& d) {
    int64_t value[3];
    const ReadStatus status = ReadThreeNumbers(text, value);
    if (status != ReadStatus::Read) return status;
    d.Year = int32_t(value[0]);
    d.Month = int16_t(value[1]);
    d.Day = int16_t(value[2]);
    return LpmToJdn(d) ? ReadStatus::Read : ReadStatus::NotValid;
}

ReadStatus ReadLpwForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    LeapWeekDate lw;
    const ReadStatus status = ParseLpw(text, lw);
    if (status == ReadStatus::Read) record.Jdn = lw.Jdn;
    return status;
}

size_t WriteLpwForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    LeapWeekDate lw;
    lw.Jdn = record.Jdn;
    JdnToLpw(lw);
    return CopyFormText(FormatLpw(lw, 0), out, capacity);
}

ReadStatus ReadLpmForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    LeapWeekDate lw;
    const ReadStatus status = ParseLpm(text, lw);
    if (status == ReadStatus::Read) {
        record.Year = lw.Year;
        record.Month = lw.Month;
        record.Day = lw.Day;
        record.Jdn = lw.Jdn;
    }
    return status;
}

size_t WriteLpmForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    LeapWeekDate lw;
    lw.Jdn = record.Jdn;
    JdnToLpm(lw);
    return CopyFormText(FormatLpm(lw, 0), out, capacity);
}
