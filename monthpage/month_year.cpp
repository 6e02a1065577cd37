/*
 * Turns typed year text into a 32-bit year, decides whether a month overlaps the supported day
 * numbers, and moves a month page by one month. Reading and stepping both parse the text first and
 * then apply the same overlap test, so a number they accept belongs to a month that can be drawn.
 * No state is kept between calls, and results are written to the caller's variables only on
 * success.
 */
#include "monthpage/month_year.h"

#include <limits>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"

bool ParseWholeYear(std::string_view text, int32_t& year) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return false;
    int64_t value = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Stop before the 64-bit value could overflow; 2^31 is the largest magnitude.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    // Parsing admits a magnitude of 2147483648 so that -2147483648 can pass; without a minus sign
    // that value is rejected here.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    year = int32_t(value);
    return true;
}

bool IsDisplayableMonth(int32_t year, int16_t month, bool julian) {
    if (month < 1 || month > 12) return false;
    // Exact 64-bit day numbers: month 13 is January of the next year.
    const int64_t first = engine_core::JdnOfCivil(year, month, 1, julian);
    const int64_t last = engine_core::JdnOfCivil(year, month + 1, 1, julian) - 1;
    return first <= MaxJdn && last >= MinJdn;
}

bool ReadMonthYear(std::string_view text, int16_t month, bool julian, int32_t& year) {
    int32_t value = 0;
    if (!ParseWholeYear(text, value) || !IsDisplayableMonth(value, month, julian)) return false;
    year = value;
    return true;
}

bool StepMonth(std::string& yearText, int16_t& monthIndex, bool next, bool julian) {
    const bool sameYear = next ? monthIndex < 11 : monthIndex > 0;
    const int16_t stepped = sameYear ? int16_t(monthIndex + (next ? 1 : -1)) : (next ? 0 : 11);
    int32_t year = 0;
    if (!ParseWholeYear(yearText, year)) {
        // A text that is not a year still lets the month move within it.
        if (!sameYear) return false;
        monthIndex = stepped;
        return true;
    }
    // The year moves in 64 bits, so 2147483647 plus 1 becomes 2147483648 and fails the range test
    // instead of overflowing.
    const int64_t newYear = sameYear ? year : int64_t(year) + (next ? 1 : -1);
    if (newYear < INT32_MIN || newYear > INT32_MAX ||
        !IsDisplayableMonth(int32_t(newYear), int16_t(stepped + 1), julian))
        return false;
    // Within the same year the text keeps its blanks and sign.
    if (!sameYear) yearText = std::to_string(newYear);
    monthIndex = stepped;
    return true;
}
