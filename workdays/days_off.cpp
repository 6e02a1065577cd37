#include "workdays/days_off.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "calendar/date_record.h"
#include "workdays/cycle.h"

namespace {

// Keeps the first entry of each run of equal keys, with the first name of
// the run that is not empty.
template <typename T, typename Same>
void KeepOnePerKey(std::vector<T>& v, Same same) {
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (out > 0 && same(v[out - 1], v[i])) {
            if (v[out - 1].name.empty()) v[out - 1].name = std::move(v[i].name);
            continue;
        }
        if (out != i) v[out] = std::move(v[i]);
        ++out;
    }
    v.resize(out);
}

bool YearlyDateExists(const YearlyHoliday& y) {
    return y.month >= 1 && y.month <= 12 && y.day >= 1 &&
           y.day <= workdays_cycle::DaysInMonthOfLeapYear(y.month);
}

constexpr std::array<const char*, 7> kShortNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
constexpr std::array<const char*, 7> kLongNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

void NormalizeHolidays(HolidayList& list) {
    std::stable_sort(list.days.begin(), list.days.end(),
                     [](const Holiday& a, const Holiday& b) { return a.jdn < b.jdn; });
    KeepOnePerKey(list.days, [](const Holiday& a, const Holiday& b) { return a.jdn == b.jdn; });

    std::erase_if(list.yearly, [](const YearlyHoliday& y) { return !YearlyDateExists(y); });
    std::stable_sort(list.yearly.begin(), list.yearly.end(),
                     [](const YearlyHoliday& a, const YearlyHoliday& b) {
                         return a.month != b.month ? a.month < b.month : a.day < b.day;
                     });
    KeepOnePerKey(list.yearly, [](const YearlyHoliday& a, const YearlyHoliday& b) {
        return a.month == b.month && a.day == b.day;
    });

    for (CycleHoliday& rule : list.rules) {
        std::erase_if(rule.days, [](int32_t d) { return d < 0 || d >= DaysPer400Years; });
        std::sort(rule.days.begin(), rule.days.end());
        rule.days.erase(std::unique(rule.days.begin(), rule.days.end()), rule.days.end());
    }
    std::erase_if(list.rules, [](const CycleHoliday& r) { return r.days.empty(); });
}

bool IsDefaultDaysOff(const DaysOff& daysOff) {
    return (daysOff.weekend & AllWeekdayBits) == DefaultWeekend && daysOff.holidays.days.empty() &&
           daysOff.holidays.yearly.empty() && daysOff.holidays.rules.empty();
}

std::string HolidayName(const DaysOff& daysOff, int32_t jdn) {
    const HolidayList& h = daysOff.holidays;
    const auto day = std::lower_bound(h.days.begin(), h.days.end(), jdn,
                                      [](const Holiday& a, int32_t j) { return a.jdn < j; });
    if (day != h.days.end() && day->jdn == jdn && !day->name.empty()) return day->name;

    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    for (const YearlyHoliday& y : h.yearly)
        if (y.month == d.Month && y.day == d.Day && !y.name.empty()) return y.name;

    const int32_t offset = workdays_cycle::DayOfCycle(jdn);
    for (const CycleHoliday& rule : h.rules)
        if (!rule.name.empty() && std::binary_search(rule.days.begin(), rule.days.end(), offset))
            return rule.name;
    return {};
}

bool ParseWeekendDays(std::string_view text, uint8_t& weekend) {
    const std::string all = Lower(TrimBlanks(text));
    if (all == "none") {
        weekend = 0;
        return true;
    }
    uint8_t mask = 0;
    std::string_view rest = all;
    for (;;) {
        const size_t comma = rest.find(',');
        const std::string_view name = TrimBlanks(rest.substr(0, comma));
        int16_t found = -1;
        for (int16_t d = 0; d < 7; ++d)
            if (name == kShortNames[size_t(d)] || name == kLongNames[size_t(d)]) found = d;
        if (found < 0) return false;
        mask |= WeekdayBit(found);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    weekend = mask;
    return true;
}

std::string FormatWeekendDays(uint8_t weekend) {
    std::string out;
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t d = int16_t(i % 7);  // Monday first, Sunday last
        if ((weekend & WeekdayBit(d)) == 0) continue;
        if (!out.empty()) out += ',';
        out += kShortNames[size_t(d)];
    }
    return out.empty() ? "none" : out;
}
