// The day-number engine. Every conversion runs on unsigned 64-bit counts
// shifted so far into the positive range that any 32-bit input stays
// non-negative; that keeps all divisions exact floor divisions and rules out
// signed overflow. Days are counted from 1 March of year 0 of each calendar
// ("computational year": the leap day is the last day of its year), so the
// month lengths follow one affine rule.

#include "calendar/engine.h"

#include <cstdint>
#include <cstring>

namespace {

using u32 = uint32_t;
using u64 = uint64_t;

// JDN of 0000-03-01 in the proleptic Gregorian and in the Julian calendar.
constexpr int64_t kGregorianMarch0 = 1'721'120;
constexpr int64_t kJulianMarch0 = 1'721'118;

constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer4Years = 1'461;

// Shifts for JDN -> date: enough whole cycles that every 32-bit JDN maps to
// a non-negative day count (INT32_MIN - 1721120 is about -2.149e9).
constexpr u64 kGregorianCyclesJ = 14'800;     // 14800 * 146097 = 2.162e9 days
constexpr u64 kJulianCyclesJ = 1'472'000;     // 1472000 * 1461 = 2.151e9 days
constexpr u64 kGregorianDayShift = kGregorianCyclesJ * kDaysPer400Years;
constexpr u64 kJulianDayShift = kJulianCyclesJ * kDaysPer4Years;
constexpr int64_t kGregorianYearShiftJ = 400 * int64_t(kGregorianCyclesJ);
constexpr int64_t kJulianYearShiftJ = 4 * int64_t(kJulianCyclesJ);
static_assert(kGregorianDayShift > u64(2'149'204'768));
static_assert(kJulianDayShift > u64(2'149'204'766));

// Shifts for date -> JDN: every 32-bit year, moved by a normalised month
// (at most +-179 million years), stays non-negative.
constexpr int64_t kYearCycles = 6'000'000;
constexpr int64_t kGregorianYearShift = 400 * kYearCycles;  // 2.4e9 years
constexpr int64_t kJulianYearShift = 4 * (kGregorianYearShift / 4);
static_assert(kGregorianYearShift > int64_t(2'147'483'648) + 178'956'971);
// Days in the shifted years: far below 2^63.
static_assert(kGregorianYearShift * 2 < (int64_t(1) << 62) / 1461);

bool IsJulianLetter(int32_t letter) { return letter == LetterJulian; }

// Days from 1 March to the first day of computational month m (3 = March ..
// 14 = February of the next civil year): floor((979 m - 2919) / 32).
constexpr u64 DaysBeforeMonth(u64 m) { return (979 * m - 2919) / 32; }
static_assert(DaysBeforeMonth(3) == 0 && DaysBeforeMonth(4) == 31 &&
              DaysBeforeMonth(14) == 337);

// Day of the computational year (0 = 1 March .. 365) to month (3..14) and
// day (0-based): one multiply, the month in the high half, the remainder
// scaled in the low half.
struct MonthDay {
    u32 month;
    u32 day0;
};
inline MonthDay SplitDayOfYear(u32 doy) {
    const u32 n = 2141 * doy + 197'913;
    return {n >> 16, (n & 0xFFFF) / 2141};
}

struct Civil {
    int32_t year;
    int32_t month;
    int32_t day;
};

inline Civil FinishCivil(int64_t comp_year, u32 doy) {
    const MonthDay md = SplitDayOfYear(doy);
    const bool next_year = doy >= 306;  // January or February
    Civil c;
    c.year = int32_t(comp_year + (next_year ? 1 : 0));
    c.month = int32_t(next_year ? md.month - 12 : md.month);
    c.day = int32_t(md.day0 + 1);
    return c;
}

inline Civil GregorianFromJdn(int32_t jdn) {
    const u64 n = u64(int64_t(jdn) - kGregorianMarch0 + int64_t(kGregorianDayShift));
    const u64 n1 = 4 * n + 3;
    const u64 cycle_century = n1 / kDaysPer400Years;           // centuries since the shifted start
    const u32 r = u32(n1 % kDaysPer400Years) | 3;              // 4 * day of century + 3, < 584388
    const u64 p = u64(2'939'745) * r;                          // year of century in the high half
    const u32 year_of_century = u32(p >> 32);                  // [0, 99]
    const u32 doy = u32(p) / 2'939'745 / 4;                    // [0, 365]
    const int64_t comp_year = int64_t(100 * cycle_century + year_of_century) - kGregorianYearShiftJ;
    return FinishCivil(comp_year, doy);
}

inline Civil JulianFromJdn(int32_t jdn) {
    const u64 n = u64(int64_t(jdn) - kJulianMarch0 + int64_t(kJulianDayShift));
    const u64 n1 = 4 * n + 3;
    const u64 years = n1 / kDaysPer4Years;
    const u32 doy = u32(n1 - years * kDaysPer4Years) / 4;      // [0, 365]
    const int64_t comp_year = int64_t(years) - kJulianYearShiftJ;
    return FinishCivil(comp_year, doy);
}

// Year and month moved so that the month lies in 1..12 (floor division).
inline void NormaliseMonth(int64_t& year, int64_t& month) {
    if (month < 1 || month > 12) {
        const int64_t m0 = month - 1;
        const int64_t q = (m0 >= 0 ? m0 : m0 - 11) / 12;
        year += q;
        month -= 12 * q;
    }
}

// Exact JDN of any year, month and day as a 64-bit value; a month outside
// 1..12 moves the year, a day outside the month counts on from its first.
inline int64_t JdnOf(int32_t year, int32_t month, int32_t day, bool julian) {
    int64_t y = year;
    int64_t m = month;
    NormaliseMonth(y, m);
    const bool jan_feb = m <= 2;
    const u64 cm = u64(jan_feb ? m + 12 : m);  // [3, 14]
    const int64_t day0 = int64_t(day) - 1;
    if (julian) {
        const u64 cy = u64(y + kJulianYearShift - (jan_feb ? 1 : 0));
        const u64 days = kDaysPer4Years * cy / 4 + DaysBeforeMonth(cm);
        return int64_t(days) + day0 - (kJulianYearShift / 4) * kDaysPer4Years + kJulianMarch0;
    }
    const u64 cy = u64(y + kGregorianYearShift - (jan_feb ? 1 : 0));
    const u64 century = cy / 100;
    const u64 days = kDaysPer4Years * cy / 4 - century + century / 4 + DaysBeforeMonth(cm);
    return int64_t(days) + day0 - (kGregorianYearShift / 400) * kDaysPer400Years +
           kGregorianMarch0;
}

inline int32_t Saturate(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

bool IsLeap(int64_t year, bool julian) {
    if (julian) return year % 4 == 0;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t MonthLength(int64_t year, int32_t month, bool julian) {
    static constexpr int8_t kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeap(year, julian)) return 29;
    return kLength[month - 1];
}

bool IsKnownLetter(int32_t letter) {
    return letter == LetterGregorian || letter == LetterJulian || letter == LetterUnset;
}

// A record that names a real day of its calendar.
bool IsValidRecord(const EuroDate& d) {
    if (!IsKnownLetter(d.Calendar)) return false;
    if (d.Month < 1 || d.Month > 12) return false;
    return d.Day >= 1 && d.Day <= MonthLength(d.Year, d.Month, IsJulianLetter(d.Calendar));
}

// Reads one run of digits; the value is capped far beyond any limit so that
// any number of digits is safe. Returns false when there is no digit.
bool ReadDigits(const char*& p, int64_t& value) {
    constexpr int64_t kCap = 1'000'000'000'000;  // stays far below 2^63 after * 10 + 9
    if (*p < '0' || *p > '9') return false;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < kCap) value = value * 10 + (*p - '0');
        ++p;
    }
    return true;
}

}  // namespace

int32_t euro_date_to_jdn(EuroDate* d) {
    const int32_t jdn = Saturate(JdnOf(d->Year, d->Month, d->Day, IsJulianLetter(d->Calendar)));
    d->Jdn = jdn;
    return jdn;
}

int32_t jdn_to_euro_date(EuroDate* d) {
    const Civil c = IsJulianLetter(d->Calendar) ? JulianFromJdn(d->Jdn) : GregorianFromJdn(d->Jdn);
    d->Year = c.year;
    d->Month = c.month;
    d->Day = c.day;
    return 0;
}

int32_t euro_day_of_week(int32_t jdn) {
    // JDN 0 is a Monday; the shift is a multiple of 7 that makes any JDN positive.
    constexpr int64_t kShift = 7 * int64_t(400'000'000);
    return int32_t((int64_t(jdn) + 1 + kShift) % 7);
}

int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter) {
    constexpr int32_t kMalformed = -1;
    constexpr int32_t kBadMonth = -2;
    constexpr int32_t kBadDay = -3;
    constexpr int32_t kBadLetter = -4;
    constexpr int32_t kYearOutOfRange = -5;
    if (text == nullptr || d == nullptr) return kMalformed;
    if (!IsKnownLetter(letter)) return kBadLetter;

    // The separator is the first character that is neither a digit nor "-";
    // a text without one uses "-".
    char sep = '-';
    for (const char* p = text; *p != '\0'; ++p) {
        if ((*p < '0' || *p > '9') && *p != '-') {
            sep = *p;
            break;
        }
    }
    // Position of the year among the three numbers.
    const int year_pos = format == YMD ? 0 : 2;
    const int month_pos = format == DMY ? 1 : (format == YMD ? 1 : 0);
    int64_t value[3] = {0, 0, 0};
    bool negative = false;
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (*p != sep) return kMalformed;
            ++p;
        }
        if (i == year_pos && *p == '-') {
            negative = true;
            ++p;
        }
        if (!ReadDigits(p, value[i])) return kMalformed;
    }
    if (*p != '\0') return kMalformed;

    const int64_t year = negative ? -value[year_pos] : value[year_pos];
    if (value[year_pos] > MaxAbsYear) return kYearOutOfRange;
    const int64_t month = value[month_pos];
    const int64_t day = value[3 - year_pos - month_pos];
    if (month < 1 || month > 12) return kBadMonth;
    if (day < 1 || day > MonthLength(year, int32_t(month), IsJulianLetter(letter))) return kBadDay;
    d->Year = int32_t(year);
    d->Month = int32_t(month);
    d->Day = int32_t(day);
    d->Calendar = letter;
    return 0;
}

int32_t separate_thousands(const char* number, int32_t separator, char* out) {
    constexpr size_t kOutSize = 20;
    if (out == nullptr) return -1;
    out[0] = '\0';
    if (number == nullptr || separator < 0 || separator > 255) return -1;
    const bool negative = number[0] == '-';
    const char* digits = number + (negative ? 1 : 0);
    size_t count = 0;
    while (digits[count] >= '0' && digits[count] <= '9') {
        if (++count >= kOutSize) return -2;  // cannot fit, however it is grouped
    }
    if (count == 0 || digits[count] != '\0') return -1;
    const size_t groups = separator == 0 ? 0 : (count - 1) / 3;
    const size_t length = (negative ? 1 : 0) + count + groups;
    if (length + 1 > kOutSize) return -2;
    char* w = out;
    if (negative) *w++ = '-';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && groups > 0 && (count - i) % 3 == 0) *w++ = char(separator);
        *w++ = digits[i];
    }
    *w = '\0';
    return 0;
}

int32_t days_elapsed(EuroDate* later, EuroDate* earlier, int32_t* status) {
    if (later == nullptr || earlier == nullptr) {
        if (status != nullptr) *status = -1;
        return 0;
    }
    if (!IsValidRecord(*later) || !IsValidRecord(*earlier)) {
        if (status != nullptr) *status = -2;
        return 0;
    }
    const int64_t diff =
        JdnOf(later->Year, later->Month, later->Day, IsJulianLetter(later->Calendar)) -
        JdnOf(earlier->Year, earlier->Month, earlier->Day, IsJulianLetter(earlier->Calendar));
    if (diff > INT32_MAX || diff < INT32_MIN) {
        if (status != nullptr) *status = -3;
        return 0;
    }
    return int32_t(diff);
}

// Annus Novus: the engine does not define this calendar and no control of
// the program selects it. Both entry points decline with a nonzero result
// and leave the record exactly as it was.
int16_t jdn_to_annus_novus_date(EuroDate* /*d*/) { return -1; }
int32_t annus_novus_date_to_jdn(EuroDate* /*d*/) { return -1; }
