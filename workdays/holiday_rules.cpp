#include "workdays/holiday_rules.h"

#include <algorithm>
#include <array>

#include "calendar/engine_core.h"
#include "calendar/text_utils.h"
#include "workdays/easter.h"
#include "workdays/holiday_messages.h"

namespace {

using MK = HolidayRuleMessageKind;

// Two digits at s[at], as a number; -1 when they are not digits.
int32_t TwoDigits(std::string_view s, size_t at) {
    if (at + 2 > s.size() || !IsDigit(s[at]) || !IsDigit(s[at + 1])) return -1;
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

constexpr std::array<std::string_view, 7> kWeekdays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// A weekday's three letters at s[at]: 0 Sunday .. 6 Saturday, or -1.
int16_t WeekdayAt(std::string_view s, size_t at) {
    if (at + 3 > s.size()) return -1;
    for (size_t d = 0; d < kWeekdays.size(); ++d)
        if (EqualsIgnoringCase(s.substr(at, 3), kWeekdays[d])) return int16_t(d);
    return -1;
}

constexpr int32_t DaysInMonthOfLeapYear(int32_t month) {
    return engine_core::MonthLength(2000, month, false);
}

// A number with an optional sign; false unless the whole text is one. The
// value saturates beyond `limit` (so any number of digits is safe) and is
// out of range then.
bool SignedNumber(std::string_view s, int64_t limit, int64_t& value, bool& inRange) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        if (v <= limit) v = v * 10 + (c - '0');
    }
    inRange = v <= limit;
    value = negative ? -v : v;
    return true;
}

struct Reading {
    MK problem = MK::NotADate;
    bool ok = false;
    HolidayRule rule;
};

// The date rule: the token's text before its first ';'.
void ReadDateRule(std::string_view s, Reading& r) {
    HolidayRule& rule = r.rule;
    if (StartsWithIgnoringCase(s, "easter") || StartsWithIgnoringCase(s, "orthodox-easter")) {
        const bool orthodox = LowerAscii(s[0]) == 'o';
        s.remove_prefix(orthodox ? 15 : 6);
        rule.kind = orthodox ? HolidayRuleKind::OrthodoxEaster : HolidayRuleKind::Easter;
        if (s.empty()) {
            r.ok = true;
            return;
        }
        if (s[0] != '+' && s[0] != '-') return;
        int64_t offset = 0;
        bool inRange = false;
        if (!SignedNumber(s, MaxEasterOffset, offset, inRange)) return;
        if (!inRange) {
            r.problem = MK::EasterOffsetTooLarge;
            return;
        }
        rule.offset = int16_t(offset);
        r.ok = true;
        return;
    }
    if (s.size() >= 2 && s[0] == '-' && s[1] == '-') {
        // --MM-DD, --MM-DD+DAY, --MM-DD-DAY, --MM-DAY-N, --MM-DAY-last
        const int32_t month = TwoDigits(s, 2);
        if (month < 0 || s.size() < 7 || s[4] != '-') return;
        rule.month = int16_t(month);
        const int32_t day = TwoDigits(s, 5);
        if (day >= 0) {
            rule.day = int16_t(day);
            if (s.size() == 7) {
                rule.kind = HolidayRuleKind::Yearly;
            } else if (s.size() == 11 && (s[7] == '+' || s[7] == '-') && WeekdayAt(s, 8) >= 0) {
                rule.kind =
                    s[7] == '+' ? HolidayRuleKind::WeekdayOnOrAfter : HolidayRuleKind::WeekdayOnOrBefore;
                rule.weekday = WeekdayAt(s, 8);
            } else {
                return;
            }
            if (month < 1 || month > 12 || day < 1 || day > DaysInMonthOfLeapYear(month)) {
                r.problem = MK::NoSuchDay;
                return;
            }
            r.ok = true;
            return;
        }
        const int16_t weekday = WeekdayAt(s, 5);
        if (weekday < 0 || s.size() < 10 || s[8] != '-') return;
        rule.weekday = weekday;
        const std::string_view which = s.substr(9);
        if (EqualsIgnoringCase(which, "last")) {
            rule.kind = HolidayRuleKind::LastWeekday;
        } else if (which.size() == 1 && IsDigit(which[0])) {
            rule.kind = HolidayRuleKind::NthWeekday;
            rule.nth = int16_t(which[0] - '0');
            if (rule.nth < 1 || rule.nth > 5) {
                r.problem = MK::NoSuchDay;
                return;
            }
        } else {
            return;
        }
        if (month < 1 || month > 12) {
            r.problem = MK::NoSuchDay;
            return;
        }
        r.ok = true;
        return;
    }
    // YYYY-MM-DD, the year of four or more digits with an optional sign.
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    const size_t digitsFrom = i;
    int64_t year = 0;
    while (i < s.size() && IsDigit(s[i])) {
        if (year <= int64_t{MaxAbsYear} * 10) year = year * 10 + (s[i] - '0');
        ++i;
    }
    if (i - digitsFrom < 4 || i + 6 != s.size() || s[i] != '-' || s[i + 3] != '-') return;
    const int32_t month = TwoDigits(s, i + 1);
    const int32_t day = TwoDigits(s, i + 4);
    if (month < 0 || day < 0) return;
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        r.problem = MK::NoSuchDay;
        return;
    }
    if (year > MaxAbsYear) {
        r.problem = MK::DateOutOfRange;
        return;
    }
    const int32_t y = int32_t(negative ? -year : year);
    if (day > engine_core::MonthLength(y, month, false)) {
        r.problem = MK::NoSuchDay;
        return;
    }
    const int64_t jdn = engine_core::JdnOfGregorian(y, month, day);
    if (jdn < MinJdn || jdn > MaxJdn) {
        r.problem = MK::DateOutOfRange;
        return;
    }
    rule.kind = HolidayRuleKind::Date;
    rule.jdn = int32_t(jdn);
    rule.month = int16_t(month);
    rule.day = int16_t(day);
    r.ok = true;
}

bool ReadYear(std::string_view value, int32_t& year) {
    int64_t v = 0;
    bool inRange = false;
    if (!SignedNumber(value, MaxAbsYear, v, inRange) || !inRange) return false;
    year = int32_t(v);
    return true;
}

// Weekdays as bits (bit d for weekday d): three letters each, separated by
// commas, at least one, none twice.
bool ReadWeekdays(std::string_view value, uint8_t& bits) {
    bits = 0;
    for (;;) {
        const size_t comma = std::min(value.find(','), value.size());
        const int16_t d = comma == 3 ? WeekdayAt(value, 0) : -1;
        if (d < 0 || (bits >> d) & 1) return false;
        bits = uint8_t(bits | 1u << d);
        if (comma == value.size()) return true;
        value.remove_prefix(comma + 1);
    }
}

// The qualifiers: what follows the date rule, each ";key=value".
void ReadQualifiers(std::string_view s, Reading& r) {
    HolidayRule& rule = r.rule;
    enum : unsigned { kFrom = 1, kUntil = 2, kObserved = 4, kClash = 8, kKind = 16, kIf = 32, kEvery = 64 };
    unsigned seen = 0;
    while (!s.empty()) {
        s.remove_prefix(1);  // the ';'
        const size_t end = std::min(s.find(';'), s.size());
        const std::string_view q = s.substr(0, end);
        s.remove_prefix(end);
        const size_t eq = q.find('=');
        const std::string_view key = q.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : q.substr(eq + 1);
        unsigned bit = 0;
        bool good = eq != std::string_view::npos;
        if (EqualsIgnoringCase(key, "from")) {
            bit = kFrom;
            good = good && ReadYear(value, rule.fromYear);
        } else if (EqualsIgnoringCase(key, "until")) {
            bit = kUntil;
            good = good && ReadYear(value, rule.untilYear);
        } else if (EqualsIgnoringCase(key, "observed")) {
            bit = kObserved;
            if (EqualsIgnoringCase(value, "monday")) {
                rule.shift = WeekendShift::NextMonday;
            } else if (EqualsIgnoringCase(value, "nearest")) {
                rule.shift = WeekendShift::Nearest;
            } else if (EqualsIgnoringCase(value, "sunday")) {
                rule.shift = WeekendShift::SundayToMonday;
            } else {
                good = false;
            }
        } else if (EqualsIgnoringCase(key, "clash")) {
            bit = kClash;
            if (EqualsIgnoringCase(value, "next")) {
                rule.clash = ShiftClash::Next;
            } else if (EqualsIgnoringCase(value, "none")) {
                rule.clash = ShiftClash::Drop;
            } else {
                good = false;
            }
        } else if (EqualsIgnoringCase(key, "kind")) {
            bit = kKind;
            if (EqualsIgnoringCase(value, "working")) {
                rule.working = true;
            } else if (EqualsIgnoringCase(value, "holiday")) {
                rule.working = false;
            } else {
                good = false;
            }
        } else if (EqualsIgnoringCase(key, "if")) {
            bit = kIf;
            good = good && ReadWeekdays(value, rule.weekdays);
        } else if (EqualsIgnoringCase(key, "every")) {
            bit = kEvery;
            int64_t n = 0;
            bool inRange = false;
            good = good && !value.empty() && IsDigit(value[0]) &&
                   SignedNumber(value, MaxEveryYears, n, inRange) && inRange && n >= 1;
            rule.every = int16_t(n);
        } else {
            r.problem = MK::UnknownKey;
            return;
        }
        if (seen & bit) {
            r.problem = MK::RepeatedKey;
            return;
        }
        seen |= bit;
        if (!good) {
            r.problem = MK::BadValue;
            return;
        }
    }
    if (rule.fromYear > rule.untilYear) {
        r.problem = MK::NoYears;
        return;
    }
    if (rule.working && rule.shift != WeekendShift::None) {
        r.problem = MK::WorkingDayMoves;
        return;
    }
    if ((seen & kEvery) && !(seen & kFrom)) {
        r.problem = MK::EveryWithoutFrom;
        return;
    }
    r.ok = true;
}

// A token that begins as a rule does: Easter, or a month followed by a
// weekday's letters (--05-mon-1, --05-24-mon).
bool LooksLikeRule(std::string_view s) {
    if (StartsWithIgnoringCase(s, "easter") || StartsWithIgnoringCase(s, "orthodox")) return true;
    if (s.size() < 6 || s[0] != '-' || s[1] != '-' || TwoDigits(s, 2) < 0 || s[4] != '-') return false;
    if (IsAsciiLetter(s[5])) return true;
    return s.size() >= 9 && TwoDigits(s, 5) >= 0 && (s[7] == '+' || s[7] == '-') && IsAsciiLetter(s[8]);
}

Reading ReadLine(std::string_view t) {
    Reading r;
    size_t blank = 0;
    while (blank < t.size() && !IsBlank(t[blank])) ++blank;
    const std::string_view token = t.substr(0, blank);
    const size_t semicolon = std::min(token.find(';'), token.size());
    ReadDateRule(token.substr(0, semicolon), r);
    if (!r.ok) {
        if (r.problem == MK::NotADate && LooksLikeRule(token.substr(0, semicolon))) r.problem = MK::NotARule;
        return r;
    }
    r.ok = false;
    ReadQualifiers(token.substr(semicolon), r);
    if (!r.ok) return r;
    r.rule.name = CleanHolidayName(t.substr(blank));
    return r;
}

void AddMessage(std::vector<HolidayRuleMessage>& messages, int32_t line, MK kind) {
    if (messages.size() < MaxHolidayMessages) {
        messages.push_back({line, kind});
    } else if (messages.size() == MaxHolidayMessages) {
        messages.push_back({line, MK::MoreMessages});
    }
}

constexpr int64_t FloorMod7(int64_t a) { return ((a % 7) + 7) % 7; }
// 0 Sunday .. 6 Saturday; JDN 0 is a Monday.
constexpr int64_t WeekdayOf(int64_t jdn) { return FloorMod7(jdn + 1); }
constexpr bool IsSaturdayOrSunday(int64_t jdn) {
    const int64_t d = WeekdayOf(jdn);
    return d == 0 || d == 6;
}

int32_t CeYearOf(int64_t jdn) { return engine_core::GregorianFromJdn(int32_t(jdn)).year; }

}  // namespace

std::string CleanHolidayName(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = ' ';
    return std::string(TrimView(name, TrimOf::Blanks));
}

HolidayRulesReadResult ReadHolidayRules(std::string_view text) {
    HolidayRulesReadResult result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int32_t number = 0;
    size_t entries = 0;
    while (!text.empty()) {
        ++number;
        const std::string_view raw = TakeLine(text, LineEnds::LfCrLfOrCr);

        if (raw.size() > MaxHolidayLineBytes) {
            AddMessage(result.messages, number, MK::LineTooLong);
            continue;
        }
        const std::string_view t = TrimView(raw, TrimOf::Blanks);
        if (t.empty() || t[0] == '#') continue;
        Reading r = ReadLine(t);
        if (!r.ok) {
            AddMessage(result.messages, number, r.problem);
            continue;
        }
        if (entries == MaxHolidayEntries) {
            result.messages.push_back({number, MK::TooManyHolidays});
            break;
        }
        ++entries;
        r.rule.line = number;
        (r.rule.kind == HolidayRuleKind::Date ? result.rules.dates : result.rules.rules)
            .push_back(std::move(r.rule));
    }
    std::stable_sort(result.rules.dates.begin(), result.rules.dates.end(),
                     [](const HolidayRule& a, const HolidayRule& b) { return a.jdn < b.jdn; });
    if (entries == 0) result.messages.push_back({0, MK::NoHolidays});
    return result;
}

HolidayMessageKind HolidayMessageKindOf(HolidayRuleMessageKind kind) {
    using K = HolidayMessageKind;
    // By the order of HolidayRuleMessageKind.
    constexpr K kKinds[] = {K::NoHolidays,      K::TooManyHolidays,      K::MoreMessages, K::LineTooLong,
                            K::NotADate,        K::NoSuchDay,            K::DateOutOfRange,
                            K::EasterOffsetTooLarge, K::UnknownKey,      K::BadValue,     K::RepeatedKey,
                            K::NoYears,         K::EveryWithoutFrom,     K::WorkingDayMoves, K::NotARule};
    static_assert(std::size(kKinds) == size_t(MK::NotARule) + 1);
    const size_t i = size_t(kind);
    return i < std::size(kKinds) ? kKinds[i] : K::NotADate;
}

const char* EnglishHolidayRuleMessage(HolidayRuleMessageKind kind) {
    return EnglishHolidayMessage(HolidayMessageKindOf(kind));
}

namespace {

// The rule's day and the day whose weekday if= tests: the anchor of a
// weekday-on-or-after/before rule, the day itself otherwise.
bool DayAndTestedDay(const HolidayRule& rule, int32_t year, int64_t& jdn, int64_t& tested) {
    switch (rule.kind) {
        case HolidayRuleKind::Date:
            jdn = tested = rule.jdn;
            return CeYearOf(rule.jdn) == year;
        case HolidayRuleKind::Yearly:
        case HolidayRuleKind::WeekdayOnOrAfter:
        case HolidayRuleKind::WeekdayOnOrBefore: {
            if (rule.day > engine_core::MonthLength(year, rule.month, false)) return false;
            tested = engine_core::JdnOfGregorian(year, rule.month, rule.day);
            if (rule.kind == HolidayRuleKind::Yearly) {
                jdn = tested;
            } else if (rule.kind == HolidayRuleKind::WeekdayOnOrAfter) {
                jdn = tested + FloorMod7(rule.weekday - WeekdayOf(tested));
            } else {
                jdn = tested - FloorMod7(WeekdayOf(tested) - rule.weekday);
            }
            return true;
        }
        case HolidayRuleKind::NthWeekday: {
            const int64_t first = engine_core::JdnOfGregorian(year, rule.month, 1);
            jdn = tested = first + FloorMod7(rule.weekday - WeekdayOf(first)) + 7 * (rule.nth - 1);
            return jdn - first < engine_core::MonthLength(year, rule.month, false);
        }
        case HolidayRuleKind::LastWeekday: {
            const int64_t last = engine_core::JdnOfGregorian(year, rule.month, 1) +
                                 engine_core::MonthLength(year, rule.month, false) - 1;
            jdn = tested = last - FloorMod7(WeekdayOf(last) - rule.weekday);
            return true;
        }
        case HolidayRuleKind::Easter:
            jdn = tested = WesternEasterJdn(year) + rule.offset;
            return true;
        case HolidayRuleKind::OrthodoxEaster:
            jdn = tested = OrthodoxEasterJdn(year) + rule.offset;
            return true;
    }
    return false;
}

}  // namespace

bool RuleDayInYear(const HolidayRule& rule, int32_t year, int64_t& jdn) {
    if (year < rule.fromYear || year > rule.untilYear) return false;
    if (rule.every > 1 && (int64_t(year) - rule.fromYear) % rule.every != 0) return false;
    int64_t tested = 0;
    if (!DayAndTestedDay(rule, year, jdn, tested)) return false;
    return (rule.weekdays >> WeekdayOf(tested)) & 1;
}

namespace {

// How far before and after the year asked holidays are gathered, so that
// every shift that reaches into the year has its holidays and the days that
// block it.
constexpr int32_t kMargin = 40;

using Found = RuleYearScratch::Found;

struct Before {
    bool operator()(const Found& a, const Found& b) const {
        if (a.jdn != b.jdn) return a.jdn < b.jdn;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.line < b.line;
    }
};

// Easter Sunday of a year, from the few kept in the scratch.
int64_t CachedEaster(RuleYearScratch& s, bool orthodox, int32_t year) {
    RuleYearScratch::Easter& e = s.easter[size_t(orthodox)][size_t(uint32_t(year) & 7)];
    if (!e.known || e.year != year) {
        e = {year, orthodox ? OrthodoxEasterJdn(year) : WesternEasterJdn(year), true};
    }
    return e.jdn;
}

bool DayInYear(const HolidayRule& rule, int32_t year, RuleYearScratch& s, int64_t& jdn) {
    if (rule.kind != HolidayRuleKind::Easter && rule.kind != HolidayRuleKind::OrthodoxEaster)
        return RuleDayInYear(rule, year, jdn);
    if (year < rule.fromYear || year > rule.untilYear) return false;
    if (rule.every > 1 && (int64_t(year) - rule.fromYear) % rule.every != 0) return false;
    jdn = CachedEaster(s, rule.kind == HolidayRuleKind::OrthodoxEaster, year) + rule.offset;
    return (rule.weekdays >> WeekdayOf(jdn)) & 1;
}

// Days of the gathered span as bits, from its first day less MaxShiftDays.
constexpr size_t kSpanWords = 8;
static_assert(64 * kSpanWords >= 366 + 2 * kMargin + 2 * MaxShiftDays + 1);
using SpanBits = std::array<uint64_t, kSpanWords>;
bool Has(const SpanBits& b, int64_t k) { return (b[size_t(k) >> 6] >> (k & 63)) & 1; }
void Put(SpanBits& b, int64_t k) { b[size_t(k) >> 6] |= uint64_t(1) << (k & 63); }

// The first year whose Easter Sunday (22 March .. 25 April of the year, in
// its calendar) may be on or after day x, and the last whose may be on or
// before day z.
int32_t FirstEasterYearFrom(bool julian, int64_t x) {
    const engine_core::Civil c = julian ? engine_core::JulianFromJdn(int32_t(x)) : engine_core::GregorianFromJdn(int32_t(x));
    return c.month > 4 || (c.month == 4 && c.day > 25) ? c.year + 1 : c.year;
}
int32_t LastEasterYearUntil(bool julian, int64_t z) {
    const engine_core::Civil c = julian ? engine_core::JulianFromJdn(int32_t(z)) : engine_core::GregorianFromJdn(int32_t(z));
    return c.month < 3 || (c.month == 3 && c.day < 22) ? c.year - 1 : c.year;
}

}  // namespace

void HolidayRuleDaysOfYear(const HolidayRules& rules, int32_t year, RuleYearScratch& scratch,
                           std::vector<RuleDay>& days) {
    days.clear();
    if (year < -MaxAbsYear || year > MaxAbsYear) return;
    const int64_t yearFirst = engine_core::JdnOfGregorian(year, 1, 1);
    const int64_t yearLast = engine_core::JdnOfGregorian(year, 12, 31);
    const int64_t from = yearFirst - kMargin, until = yearLast + kMargin;

    std::vector<Found>& found = scratch.found;
    found.clear();
    auto add = [&](const HolidayRule& rule, int32_t ruleYear) {
        int64_t jdn = 0;
        if (DayInYear(rule, ruleYear, scratch, jdn) && jdn >= from && jdn <= until)
            found.push_back({jdn, int16_t(rule.working ? 0 : 1), rule.line, &rule});
    };
    const auto firstDate = std::lower_bound(rules.dates.begin(), rules.dates.end(), from,
                                            [](const HolidayRule& r, int64_t jdn) { return r.jdn < jdn; });
    for (auto it = firstDate; it != rules.dates.end() && it->jdn <= until; ++it) add(*it, CeYearOf(it->jdn));
    // The rule years whose days may lie in the gathered span.
    int32_t easterLo[2] = {0, 0}, easterHi[2] = {0, 0};
    int32_t lastOffset[2] = {INT32_MIN, INT32_MIN};
    for (const HolidayRule& rule : rules.rules) {
        if (rule.untilYear < year - 2 || rule.fromYear > year + 2) {
            // Only Easter rules reach further than a year from their own.
            if (rule.kind != HolidayRuleKind::Easter && rule.kind != HolidayRuleKind::OrthodoxEaster) continue;
        }
        int32_t lo = year - 1, hi = year + 1;
        if (rule.kind == HolidayRuleKind::Easter || rule.kind == HolidayRuleKind::OrthodoxEaster) {
            // Easter Sunday lies in March or April of its year.
            const size_t k = rule.kind == HolidayRuleKind::OrthodoxEaster;
            if (rule.offset != lastOffset[k]) {
                lastOffset[k] = rule.offset;
                easterLo[k] = FirstEasterYearFrom(k != 0, from - rule.offset);
                easterHi[k] = LastEasterYearUntil(k != 0, until - rule.offset);
            }
            lo = std::max(easterLo[k], rule.fromYear);
            hi = std::min(easterHi[k], rule.untilYear);
        }
        for (int32_t y = lo; y <= hi; ++y) add(rule, y);
    }
    std::sort(found.begin(), found.end(), Before{});

    // Substitutes, in the order of their holidays; a shift reaches at most
    // MaxShiftDays beyond the gathered span.
    const int64_t base = from - MaxShiftDays;
    SpanBits holiday{}, taken{};
    for (const Found& f : found)
        if (f.rank == 1) Put(holiday, f.jdn - base);
    const size_t holidays = found.size();
    int64_t shiftedDay = INT64_MIN;  // a day's first shifting holiday moves, no other
    for (size_t i = 0; i < holidays; ++i) {
        const Found f = found[i];
        const HolidayRule& rule = *f.rule;
        if (f.rank != 1 || rule.shift == WeekendShift::None || shiftedDay == f.jdn) continue;
        const int64_t weekday = WeekdayOf(f.jdn);
        int64_t step = 0;
        if (weekday == 6 && rule.shift == WeekendShift::NextMonday) step = 1;
        if (weekday == 6 && rule.shift == WeekendShift::Nearest) step = -1;
        if (weekday == 0) step = 1;
        if (step == 0) continue;
        shiftedDay = f.jdn;
        for (int64_t at = f.jdn + step; at - f.jdn <= MaxShiftDays && f.jdn - at <= MaxShiftDays;
             at += step) {
            if (IsSaturdayOrSunday(at)) continue;
            if (!Has(holiday, at - base) && !Has(taken, at - base)) {
                Put(taken, at - base);
                found.push_back({at, 2, f.line, &rule});
                break;
            }
            if (rule.clash == ShiftClash::Drop) break;
        }
    }
    if (found.size() > holidays) std::sort(found.begin(), found.end(), Before{});

    int16_t rank = 0;  // of the last day's entry
    for (const Found& f : found) {
        if (f.jdn < yearFirst || f.jdn > yearLast) continue;
        if (!days.empty() && days.back().jdn == f.jdn) {
            // The first name that is not empty, among entries of the same rank.
            if (days.back().name.empty() && f.rank == rank) days.back().name = f.rule->name;
            continue;
        }
        rank = f.rank;
        days.push_back({int32_t(f.jdn), f.rank == 0, f.rank == 2, f.rule->name});
    }
}

std::vector<RuleDay> HolidayRuleDaysOfYear(const HolidayRules& rules, int32_t year) {
    RuleYearScratch scratch;
    std::vector<RuleDay> days;
    HolidayRuleDaysOfYear(rules, year, scratch, days);
    return days;
}
