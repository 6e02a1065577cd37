#include "compute/days_off_texts.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "calendar/date_format.h"
#include "compute/date_forms.h"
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
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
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

// A count grouped as the day counts of the result lines are.
void AppendCount(std::string& out, int64_t n) {
    if (n >= INT32_MIN && n <= INT32_MAX) {
        AppendGroupedNumber(out, int32_t(n));
    } else {
        out.append(SeparateThousands(std::to_string(n), strThousSep));
    }
}

std::string Grouped(int64_t n) {
    std::string out;
    AppendCount(out, n);
    return out;
}

// A count in its pattern: the singular one for exactly 1 (written with its
// own "1"), else the plural with the grouped number as %1.
std::string Counted(int64_t n, const char* one, const char* many, int16_t language) {
    if (n == 1) return std::string(Text(one, language));
    return Fill(Text(many, language), {Grouped(n)});
}

bool HasHolidays(const DaysOffInForce& d) {
    const HolidayList& h = d.daysOff.holidays;
    return !d.holidayFile.empty() || !d.region.empty() || !h.days.empty() || !h.yearly.empty() ||
           !h.rules.empty() || !h.ruleLines.dates.empty() || !h.ruleLines.rules.empty();
}

std::string CeDate(int32_t jdn, DateFormat format) {
    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    return FormatEuroDate(d, format, strDateSep, strThousSep, 0);
}

constexpr const char* kAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

void AppendWeekendDays(std::string& out, uint8_t weekend, int16_t language) {
    bool first = true;
    for (int16_t i = 1; i <= 7; ++i) {
        const int16_t day = int16_t(i % 7);  // Monday first, Sunday last
        if ((weekend & WeekdayBit(day)) == 0) continue;
        if (!first) out.append(", ");
        first = false;
        const std::string& text = DayAbbreviations(language, day);
        out.append(text.empty() ? std::string_view(kAbbreviations[day]) : std::string_view(text));
    }
}

}  // namespace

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

int64_t MakeUpDaysInCountedSpan(const DaysOffInForce& daysOff, int32_t start, int32_t other,
                                bool includeFirstDate) {
    const WorkingDays& w = daysOff.prepared;
    const int32_t lo = start < other ? start : other;
    const int32_t hi = start < other ? other : start;
    int64_t n = MakeUpDaysOnWeekendDays(w, lo, hi);
    if (includeFirstDate && start == lo) n += MakeUpDaysOnWeekendDays(w, int32_t(int64_t{start} - 1), start);
    return n;
}

namespace {

// What the note looks like, but for the number of holidays.
struct NoteShape {
    uint8_t weekend = 0xFF;  // none such: nothing kept yet
    bool withHolidays = false;
    bool oneHoliday = false;
    int16_t language = -1;
    bool operator==(const NoteShape&) const = default;
};
// The note of a shape with its weekend days written out, split where the
// number of holidays goes.
struct ExpandedNote {
    std::string before, after;
    bool withCount = false;
};

void ExpandNote(const NoteShape& shape, ExpandedNote& note) {
    note.before.clear();
    note.after.clear();
    note.withCount = false;
    const int16_t language = shape.language;
    if (shape.weekend == 0 && !shape.withHolidays) {
        note.before = Text("no days off", language);
        return;
    }
    // With a weekend, %1 is its days and %2 the number of holidays; without
    // one, %1 is the number.
    const char* item = nullptr;
    if (shape.weekend == 0) {
        item = shape.oneHoliday ? "not counting 1 holiday" : "not counting %1 holidays";
    } else if (!shape.withHolidays) {
        item = "not counting weekend days (%1)";
    } else {
        item = shape.oneHoliday ? "not counting weekend days (%1) and 1 holiday"
                                : "not counting weekend days (%1) and %2 holidays";
    }
    std::string_view text = Text(item, language);
    std::string* out = &note.before;
    for (;;) {
        const size_t at = text.find('%');
        if (at == std::string_view::npos || at + 1 >= text.size()) break;
        const char which = text[at + 1];
        if (which != '1' && which != '2') {
            out->append(text.substr(0, at + 1));
            text.remove_prefix(at + 1);
            continue;
        }
        out->append(text.substr(0, at));
        text.remove_prefix(at + 2);
        if (which == '1' && shape.weekend != 0) {
            AppendWeekendDays(*out, shape.weekend, language);
        } else if (!note.withCount) {
            note.withCount = true;
            out = &note.after;
        }
    }
    out->append(text);
}

}  // namespace

void AppendDaysOffCountingNote(std::string& out, const DaysOffInForce& daysOff, int64_t holidays,
                               int16_t language) {
    const NoteShape shape{uint8_t(daysOff.daysOff.weekend & AllWeekdayBits), HasHolidays(daysOff),
                          holidays == 1, language};
    // A batch writes the same note line after line, so the last one is kept
    // (one a thread). The table's texts never change once it is filled; a
    // note made before that is not kept.
    thread_local NoteShape lastShape;
    thread_local ExpandedNote last;
    if (!(shape == lastShape)) {
        ExpandNote(shape, last);
        lastShape = TranslationTableFilled() ? shape : NoteShape{};
    }
    out.append(last.before);
    if (last.withCount) {
        AppendCount(out, holidays);
        out.append(last.after);
    }
}

void AppendDaysOffCountingNote(std::string& out, const DaysOffInForce& daysOff, int64_t holidays,
                               int64_t makeUps, int16_t language) {
    AppendDaysOffCountingNote(out, daysOff, holidays, language);
    if (makeUps == 0) return;
    out.append(", ");
    out.append(Counted(makeUps, "but counting 1 working weekend day", "but counting %1 working weekend days",
                       language));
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
        add(Counted(int64_t(load.yearlyCount), "1 date every year", "%1 dates every year", language));
    if (load.ruleCount > 0)
        add(Counted(int64_t(load.ruleCount), "1 yearly rule", "%1 yearly rules", language));
    if (out.empty()) out = Text("no holidays", language);
    return out;
}
