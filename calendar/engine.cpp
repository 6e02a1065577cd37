// The day-number engine: the exported entry points over the inline
// arithmetic of engine_core.h, plus reading date texts, digit grouping and
// day counts.

#include "calendar/engine.h"

#include <cstdint>
#include <cstring>

#include "calendar/engine_core.h"
#include "calendar/text_utils.h"

namespace {

using engine_core::CivilFromJdn;
using engine_core::JdnOfCivil;

bool IsJulianLetter(int32_t letter) { return letter == LetterJulian; }

using engine_core::MonthLength;

bool IsKnownLetter(int32_t letter) {
    return letter == LetterGregorian || letter == LetterJulian || letter == LetterUnset;
}

// A record that names a real day of its calendar.
bool IsValidRecord(const EuroDate& d) {
    if (!IsKnownLetter(d.Calendar)) return false;
    if (d.Month < 1 || d.Month > 12) return false;
    return d.Day >= 1 && d.Day <= MonthLength(d.Year, d.Month, IsJulianLetter(d.Calendar));
}

// Three runs of digits joined by the separator, in the order of format, a
// "-" before the year's digits for a negative year, and the NUL. The
// separator is the first character that is neither a digit nor "-" (or
// "-" when there is none): that is the character after the first number,
// since a "-" there can only be the separator "-" and a text with another
// separator fails wherever it puts it. One pass; nothing is read after the
// NUL. The values saturate far beyond every limit, so any number of digits
// is safe.
int32_t ReadDate(const unsigned char* p, int32_t format, EuroDate* d, int32_t letter) {
    constexpr uint32_t kCap = 100'000'000;
    const int year_pos = format == YMD ? 0 : 2;
    const int month_pos = format == DMY ? 1 : (format == YMD ? 1 : 0);
    uint32_t value[3] = {0, 0, 0};
    bool negative = false;
    unsigned char sep = 0;
    unsigned char c = *p++;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (i == 1) sep = c;
            if (c != sep || c == '\0') return DateTextMalformed;
            c = *p++;
        }
        if (i == year_pos && c == '-') {
            negative = true;
            c = *p++;
        }
        if (!IsDigit(c)) return DateTextMalformed;
        uint32_t v = 0;
        do {
            v = v < kCap ? v * 10 + uint32_t(c - '0') : v;
            c = *p++;
        } while (IsDigit(c));
        value[i] = v;
    }
    if (c != '\0') return DateTextMalformed;

    if (value[year_pos] > uint32_t(MaxAbsYear)) return DateTextYearOutOfRange;
    const int32_t year = negative ? -int32_t(value[year_pos]) : int32_t(value[year_pos]);
    const uint32_t month = value[month_pos];
    const uint32_t day = value[3 - year_pos - month_pos];
    if (month < 1 || month > 12) return DateTextBadMonth;
    if (day < 1 || day > uint32_t(MonthLength(year, int32_t(month), IsJulianLetter(letter)))) return DateTextBadDay;
    d->Year = year;
    d->Month = int32_t(month);
    d->Day = int32_t(day);
    d->Calendar = letter;
    return DateTextParsed;
}

}  // namespace

int32_t euro_date_to_jdn(EuroDate* d) {
    const int32_t jdn =
        engine_core::SaturateToInt32(JdnOfCivil(d->Year, d->Month, d->Day, IsJulianLetter(d->Calendar)));
    d->Jdn = jdn;
    return jdn;
}

int32_t jdn_to_euro_date(EuroDate* d) {
    const engine_core::Civil c = CivilFromJdn(d->Jdn, IsJulianLetter(d->Calendar));
    d->Year = c.year;
    d->Month = c.month;
    d->Day = c.day;
    return 0;
}

int32_t euro_day_of_week(int32_t jdn) { return engine_core::WeekdayOfJdn(jdn); }

int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter) {
    if (text == nullptr || d == nullptr) return DateTextMalformed;
    if (!IsKnownLetter(letter)) return DateTextBadLetter;
    return ReadDate(reinterpret_cast<const unsigned char*>(text), format, d, letter);
}

int32_t separate_thousands(const char* number, int32_t separator, char* out) {
    constexpr size_t kOutSize = 20;
    if (out == nullptr) return GroupingMalformed;
    out[0] = '\0';
    if (number == nullptr || separator < 0 || separator > 255) return GroupingMalformed;
    const bool negative = number[0] == '-';
    const char* digits = number + (negative ? 1 : 0);
    size_t count = 0;
    while (IsDigit(digits[count])) {
        if (++count >= kOutSize) return GroupingTooLong;  // cannot fit, however it is grouped
    }
    if (count == 0 || digits[count] != '\0') return GroupingMalformed;
    const size_t groups = separator == 0 ? 0 : (count - 1) / 3;
    const size_t length = (negative ? 1 : 0) + count + groups;
    if (length + 1 > kOutSize) return GroupingTooLong;
    char* w = out;
    if (negative) *w++ = '-';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && groups > 0 && (count - i) % 3 == 0) *w++ = char(separator);
        *w++ = digits[i];
    }
    *w = '\0';
    return Grouped;
}

int32_t days_elapsed(EuroDate* later, EuroDate* earlier, int32_t* status) {
    if (later == nullptr || earlier == nullptr) {
        if (status != nullptr) *status = DaysNotCounted;
        return 0;
    }
    if (!IsValidRecord(*later) || !IsValidRecord(*earlier)) {
        if (status != nullptr) *status = DaysNotADate;
        return 0;
    }
    const int64_t diff =
        JdnOfCivil(later->Year, later->Month, later->Day, IsJulianLetter(later->Calendar)) -
        JdnOfCivil(earlier->Year, earlier->Month, earlier->Day, IsJulianLetter(earlier->Calendar));
    if (diff > INT32_MAX || diff < INT32_MIN) {
        if (status != nullptr) *status = DaysBeyondLimits;
        return 0;
    }
    return int32_t(diff);
}

// Annus Novus: the engine does not define this calendar and no control of
// the program selects it. Both entry points decline with a nonzero result
// and leave the record exactly as it was.
int16_t jdn_to_annus_novus_date(EuroDate* /*d*/) { return -1; }
int32_t annus_novus_date_to_jdn(EuroDate* /*d*/) { return -1; }
