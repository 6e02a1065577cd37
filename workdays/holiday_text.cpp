#include "workdays/holiday_text.h"

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/cycle.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Two digits at s[at], as a number; -1 when they are not digits.
int32_t TwoDigits(std::string_view s, size_t at) {
    if (at + 2 > s.size() || !IsDigit(s[at]) || !IsDigit(s[at + 1])) return -1;
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

// Control characters in a name become blanks, so that it is one line of
// plain text wherever it is shown.
std::string CleanName(std::string_view s) {
    std::string name(s);
    for (char& c : name)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = ' ';
    return std::string(Trim(name));
}

struct Line {
    HolidayMessageKind problem;
    bool ok = false;
    bool yearly = false;
    int32_t month = 0, day = 0;
    int32_t jdn = 0;
    std::string_view rest;
};

// "-MM-DD" at s[at], then the end or a blank.
bool MonthAndDay(std::string_view s, size_t at, Line& line) {
    if (at + 6 > s.size() || s[at] != '-' || s[at + 3] != '-') return false;
    line.month = TwoDigits(s, at + 1);
    line.day = TwoDigits(s, at + 4);
    if (line.month < 0 || line.day < 0) return false;
    if (at + 6 < s.size() && !IsBlank(s[at + 6])) return false;
    line.rest = s.substr(at + 6);
    return true;
}

Line ReadLine(std::string_view t) {
    Line line;
    line.problem = HolidayMessageKind::NotADate;
    if (t.size() >= 2 && t[0] == '-' && t[1] == '-') {
        if (!MonthAndDay(t, 1, line)) return line;
        line.yearly = true;
        if (line.month < 1 || line.month > 12 || line.day < 1 ||
            line.day > workdays_cycle::DaysInMonthOfLeapYear(line.month)) {
            line.problem = HolidayMessageKind::NoSuchDay;
            return line;
        }
        line.ok = true;
        return line;
    }
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    const size_t digitsFrom = i;
    int64_t year = 0;
    while (i < t.size() && IsDigit(t[i])) {
        if (year <= int64_t{MaxAbsYear} * 10) year = year * 10 + (t[i] - '0');
        ++i;
    }
    if (i - digitsFrom < 4 || !MonthAndDay(t, i, line)) return line;
    if (line.month < 1 || line.month > 12 || line.day < 1 || line.day > 31) {
        line.problem = HolidayMessageKind::NoSuchDay;
        return line;
    }
    if (year > MaxAbsYear) {
        line.problem = HolidayMessageKind::DateOutOfRange;
        return line;
    }
    const int32_t y = int32_t(negative ? -year : year);
    const int64_t first = engine_core::JdnOfGregorian(y, line.month, 1);
    const int64_t next = engine_core::JdnOfGregorian(y, line.month + 1, 1);
    if (line.day > next - first) {
        line.problem = HolidayMessageKind::NoSuchDay;
        return line;
    }
    const int64_t jdn = first + line.day - 1;
    if (jdn < MinJdn || jdn > MaxJdn) {
        line.problem = HolidayMessageKind::DateOutOfRange;
        return line;
    }
    line.jdn = int32_t(jdn);
    line.ok = true;
    return line;
}

}  // namespace

HolidayReadResult ReadHolidayText(std::string_view text) {
    HolidayReadResult result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int32_t number = 0;
    size_t entries = 0;
    while (!text.empty()) {
        ++number;
        size_t end = 0;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        const std::string_view raw = text.substr(0, end);
        size_t next = end;
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);

        if (raw.size() > MaxHolidayLineBytes) {
            AddHolidayMessage(result.messages, number, HolidayMessageKind::LineTooLong);
            continue;
        }
        const std::string_view t = Trim(raw);
        if (t.empty() || t[0] == '#') continue;
        const Line line = ReadLine(t);
        if (!line.ok) {
            AddHolidayMessage(result.messages, number, line.problem);
            continue;
        }
        if (entries == MaxHolidayEntries) {
            result.messages.push_back({number, HolidayMessageKind::TooManyHolidays});
            break;
        }
        ++entries;
        if (line.yearly) {
            result.holidays.yearly.push_back({int16_t(line.month), int16_t(line.day), CleanName(line.rest)});
        } else {
            result.holidays.days.push_back({line.jdn, CleanName(line.rest)});
        }
    }
    NormalizeHolidays(result.holidays);
    if (result.holidays.days.empty() && result.holidays.yearly.empty())
        result.messages.push_back({0, HolidayMessageKind::NoHolidays});
    return result;
}
