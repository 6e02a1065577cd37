#include "compute/days_off_texts.h"

#include <initializer_list>
#include <string_view>

#include "calendar/date_format.h"
#include "text/translation.h"
#include "workdays/working_days.h"

namespace {

// The item in language, English when the table has no text for it.
std::string_view Text(const char* english, int16_t language) {
    const std::string& text = Translate(english, language);
    return text.empty() ? std::string_view(english) : std::string_view(text);
}

// The pattern with %1, %2, %3 replaced by the arguments in one pass, so
// that an argument holding "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const size_t k = size_t(pattern[i + 1] - '1');
            if (k < args.size()) {
                out.append(*(args.begin() + k));
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

std::string Grouped(int64_t n) { return SeparateThousands(std::to_string(n), strThousSep); }

// A count in its pattern: the singular one for exactly 1 (written with its
// own "1"), else the plural with the grouped number as %1.
std::string Counted(int64_t n, const char* one, const char* many, int16_t language) {
    if (n == 1) return std::string(Text(one, language));
    return Fill(Text(many, language), {Grouped(n)});
}

bool HasHolidays(const DaysOffInForce& d) {
    const HolidayList& h = d.daysOff.holidays;
    return !d.holidayFile.empty() || !h.days.empty() || !h.yearly.empty() || !h.rules.empty();
}

std::string CeDate(int32_t jdn, DateFormat format) {
    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    return FormatEuroDate(d, format, strDateSep, strThousSep, 0);
}

constexpr const char* kAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

std::string WeekendDaysText(uint8_t weekend, int16_t language) {
    std::string out;
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t day = int16_t(i % 7);  // Monday first, Sunday last
        if ((weekend & WeekdayBit(day)) == 0) continue;
        if (!out.empty()) out.append(", ");
        out.append(Text(kAbbreviations[day], language));
    }
    return out;
}

int64_t HolidaysInCountedSpan(const DaysOffInForce& daysOff, int32_t start, int32_t other,
                              bool includeFirstDate) {
    const WorkingDays& w = daysOff.prepared;
    const int32_t lo = start < other ? start : other;
    const int32_t hi = start < other ? other : start;
    int64_t n = HolidaysOnWorkingWeekdays(w, lo, hi);
    // start - 1 fits: every day number lies well inside 32 bits.
    if (includeFirstDate && start == lo)
        n += HolidaysOnWorkingWeekdays(w, int32_t(int64_t{start} - 1), start);
    return n;
}

std::string DaysOffCountingNote(const DaysOffInForce& daysOff, int64_t holidays,
                                int16_t language) {
    const std::string weekend = WeekendDaysText(daysOff.daysOff.weekend, language);
    if (!HasHolidays(daysOff)) {
        if (weekend.empty()) return std::string(Text("no days off", language));
        return Fill(Text("not counting weekend days (%1)", language), {weekend});
    }
    if (weekend.empty())
        return Counted(holidays, "not counting 1 holiday", "not counting %1 holidays", language);
    if (holidays == 1)
        return Fill(Text("not counting weekend days (%1) and 1 holiday", language), {weekend});
    return Fill(Text("not counting weekend days (%1) and %2 holidays", language),
                {weekend, Grouped(holidays)});
}

std::string HolidayMessageText(const HolidayMessage& message, int16_t language) {
    const std::string_view text = Text(EnglishHolidayMessage(message.kind), language);
    if (message.line <= 0) return std::string(text);
    return Fill(Text("Line %1: %2", language), {std::to_string(message.line), text});
}

std::string DaysOffSummaryText(const DaysOffLoad& load, int16_t language, DateFormat format) {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!out.empty()) out.append(", ");
        out.append(part);
    };
    if (load.oneOffCount == 1) {
        add(Fill(Text("1 holiday on %1", language), {CeDate(load.firstJdn, format)}));
    } else if (load.oneOffCount > 1) {
        add(Fill(Text("%1 holidays from %2 to %3", language),
                 {Grouped(int64_t(load.oneOffCount)), CeDate(load.firstJdn, format),
                  CeDate(load.lastJdn, format)}));
    }
    if (load.yearlyCount > 0)
        add(Counted(int64_t(load.yearlyCount), "1 date every year", "%1 dates every year",
                    language));
    if (load.ruleCount > 0)
        add(Counted(int64_t(load.ruleCount), "1 yearly rule", "%1 yearly rules", language));
    if (out.empty()) out = Text("no holidays", language);
    return out;
}
