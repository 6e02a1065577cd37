#include "calendar/date_record.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "calendar/engine.h"
#include "calendar/form_table.h"
#include "calendar/text_utils.h"

std::string strDateSep = "-";
std::string strThousSep = ",";

void InitCalendarTables() {
    FillCalendarAbbreviations();
    // Whole new strings moved in (assigning the literals trips a false
    // -Wrestrict of GCC 12 at -O3).
    strDateSep = std::string(1, '-');
    strThousSep = std::string(1, ',');
}

bool IsWeekday(int32_t jdn) {
    const int16_t w = DayOfWeek(jdn);
    return w >= 1 && w <= 5;
}

int16_t DayOfYear(EuroDate& d) {
    const int64_t jdn = EuroDateToJdn(d);
    if (d.Month >= 1 && d.Month <= 12) {
        // The same difference of day numbers, without a second conversion:
        // the engine counts days within a month linearly.
        const bool leap = d.Month > 2 && engine_core::IsLeapYear(d.Year, d.Calendar == LetterJulian);
        return int16_t(engine_core::kDaysBeforeMonth[d.Month - 1] + (leap ? 1 : 0) + int64_t(d.Day));
    }
    EuroDate first = d;
    first.Month = 1;
    first.Day = 1;
    const int64_t jdn1 = EuroDateToJdn(first);
    return int16_t(jdn - jdn1 + 1);
}

namespace {

LocalDateSource& Source() {
    static LocalDateSource source;
    return source;
}

// The local calendar date of this moment as year-month-day.
std::string SystemLocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return "1970-01-01";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}

// The value of the signed number at the start of text (digits after an
// optional "-"), capped at MaxAbsYear in magnitude; 0 when there is none.
int32_t LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (v <= MaxAbsYear) v = v * 10 + (text[i] - '0');
    }
    if (v > MaxAbsYear) v = MaxAbsYear;
    return int32_t(negative ? -v : v);
}

std::string_view Piece(std::string_view text, size_t from, size_t count) {
    if (from >= text.size()) return {};
    return text.substr(from, count);
}

bool IsDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

}  // namespace

void SetLocalDateSource(LocalDateSource source) { Source() = std::move(source); }

std::string LocalDateText() {
    if (Source()) return Source()();
    return SystemLocalDate();
}

void GetToday(EuroDate& d) {
    const std::string text = LocalDateText();
    const std::string_view t(text);
    int32_t year, month, day;
    if (t.size() >= 3 && IsDateSeparator(t[2])) {
        // month-day-year: characters 1-2, 4-5, 7 to the end
        month = LeadingNumber(Piece(t, 0, 2));
        day = LeadingNumber(Piece(t, 3, 2));
        year = LeadingNumber(Piece(t, 6, std::string_view::npos));
    } else {
        // year-month-day: the year runs to the first separator after its
        // first character (characters 1-4 for a ten-character text)
        size_t end = 1;
        while (end < t.size() && !IsDateSeparator(t[end])) ++end;
        year = LeadingNumber(Piece(t, 0, end));
        month = LeadingNumber(Piece(t, end + 1, 2));
        day = LeadingNumber(Piece(t, end + 4, 2));
    }
    d.Year = year;
    d.Month = month;
    d.Day = day;
    d.Calendar = LetterGregorian;
    EuroDateToJdn(d);
}

int32_t TodayJdn() {
    EuroDate d;
    GetToday(d);
    return d.Jdn;
}

int16_t GetCurrentMonthBounds(int32_t& first, int32_t& last) {
    EuroDate d;
    d.Calendar = LetterGregorian;
    d.Jdn = TodayJdn();
    JdnToEuroDate(d);
    const int16_t month = int16_t(d.Month);
    d.Day = 1;
    first = EuroDateToJdn(d);
    if (d.Month == 12) {
        d.Month = 1;
        d.Year += 1;
    } else {
        d.Month += 1;
    }
    last = EuroDateToJdn(d) - 1;
    return month;
}

bool IsLeapYear(int32_t year, std::string_view calendar) {
    const bool julian = !calendar.empty() && (calendar[0] == 'J' || calendar[0] == 'j');
    return engine_core::IsLeapYear(year, julian);
}
