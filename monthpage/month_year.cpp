#include "monthpage/month_year.h"

#include <limits>

#include "calendar/date_record.h"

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
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    year = int32_t(value);
    return true;
}

bool IsDisplayableMonthYear(int32_t year) {
    if (year > MaxAbsYear || year < -MaxAbsYear) return false;
    // The Julian calendar runs ahead of the Common Era for negative years and
    // behind it for positive ones; check both for January and December.
    for (int32_t letter : {LetterGregorian, LetterJulian}) {
        EuroDate january{year, 1, 1, letter, 0, 0};
        EuroDate december{year, 12, 1, letter, 0, 0};
        const int64_t first = EuroDateToJdn(january);
        const int64_t last = EuroDateToJdn(december);
        if (first - 6 < MinJdn || last + 41 > MaxJdn) return false;
    }
    return true;
}

bool ReadMonthYear(std::string_view text, int32_t& year) {
    int32_t value = 0;
    if (!ParseWholeYear(text, value) || !IsDisplayableMonthYear(value)) return false;
    year = value;
    return true;
}

bool StepMonth(std::string& yearText, int16_t& monthIndex, bool next) {
    if (next && monthIndex < 11) {
        ++monthIndex;
        return true;
    }
    if (!next && monthIndex > 0) {
        --monthIndex;
        return true;
    }
    int32_t year = 0;
    if (!ReadMonthYear(yearText, year)) return false;
    const int32_t stepped = next ? year + 1 : year - 1;  // |year| <= MaxAbsYear: no overflow
    if (!IsDisplayableMonthYear(stepped)) return false;
    yearText = std::to_string(stepped);
    monthIndex = next ? 0 : 11;
    return true;
}
