// The holiday rule reader on any bytes: every rule it gives back lies within
// its bounds, every message names a line of the text (or the whole file),
// the rules written out again read back the same, and the days of a few
// years (one picked by the input, the ends of the range among them) are in
// their year, one a day, in order. Then counting and stepping with the
// rules (within the bounds of counting) stay exact inverses near the first
// one-off day, the year picked and both ends of the range, and agree with
// the days of the year.
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/holiday_messages.h"
#include "workdays/holiday_rules.h"
#include "workdays/rule_layer.h"
#include "workdays/working_days.h"

namespace {

const char* const kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

std::string Write(const HolidayRule& r) {
    char buf[96];
    switch (r.kind) {
        case HolidayRuleKind::Date: {
            const engine_core::Civil c = engine_core::GregorianFromJdn(r.jdn);
            std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", c.year < 0 ? "-" : "",
                          c.year < 0 ? -c.year : c.year, c.month, c.day);
            break;
        }
        case HolidayRuleKind::Yearly:
            std::snprintf(buf, sizeof buf, "--%02d-%02d", r.month, r.day);
            break;
        case HolidayRuleKind::NthWeekday:
            std::snprintf(buf, sizeof buf, "--%02d-%s-%d", r.month, kDays[r.weekday], r.nth);
            break;
        case HolidayRuleKind::LastWeekday:
            std::snprintf(buf, sizeof buf, "--%02d-%s-last", r.month, kDays[r.weekday]);
            break;
        case HolidayRuleKind::WeekdayOnOrAfter:
        case HolidayRuleKind::WeekdayOnOrBefore:
            std::snprintf(buf, sizeof buf, "--%02d-%02d%c%s", r.month, r.day,
                          r.kind == HolidayRuleKind::WeekdayOnOrAfter ? '+' : '-', kDays[r.weekday]);
            break;
        case HolidayRuleKind::Easter:
            std::snprintf(buf, sizeof buf, "easter%+d", r.offset);
            break;
        case HolidayRuleKind::OrthodoxEaster:
            std::snprintf(buf, sizeof buf, "orthodox-easter%+d", r.offset);
            break;
    }
    std::string text = buf;
    if (r.fromYear != -MaxAbsYear || r.every != 1) text += ";from=" + std::to_string(r.fromYear);
    if (r.untilYear != MaxAbsYear) text += ";until=" + std::to_string(r.untilYear);
    if (r.every != 1) text += ";every=" + std::to_string(r.every);
    if (r.weekdays != 0x7F) {
        text += ";if=";
        for (int d = 0, n = 0; d < 7; ++d)
            if ((r.weekdays >> d) & 1) text += std::string(n++ ? "," : "") + kDays[d];
    }
    if (r.shift == WeekendShift::NextMonday) text += ";observed=monday";
    if (r.shift == WeekendShift::Nearest) text += ";observed=nearest";
    if (r.shift == WeekendShift::SundayToMonday) text += ";observed=sunday";
    if (r.clash == ShiftClash::Drop) text += ";clash=none";
    if (r.working) text += ";kind=working";
    if (!r.name.empty()) text += " " + r.name;
    return text;
}

void CheckRule(const HolidayRule& r, int64_t lines) {
    FUZZ_CHECK(r.line >= 1 && r.line <= lines);
    FUZZ_CHECK(r.month >= 1 && r.month <= 12 && r.day >= 1 && r.day <= 31);
    FUZZ_CHECK(r.weekday >= 0 && r.weekday <= 6 && r.nth >= 1 && r.nth <= 5);
    FUZZ_CHECK(r.offset >= -MaxEasterOffset && r.offset <= MaxEasterOffset);
    FUZZ_CHECK(-MaxAbsYear <= r.fromYear && r.fromYear <= r.untilYear && r.untilYear <= MaxAbsYear);
    FUZZ_CHECK(!r.working || r.shift == WeekendShift::None);
    FUZZ_CHECK(r.weekdays >= 1 && r.weekdays <= 0x7F);
    FUZZ_CHECK(r.every >= 1 && r.every <= MaxEveryYears);
    FUZZ_CHECK(r.name.size() <= MaxHolidayLineBytes);
    for (char c : r.name) FUZZ_CHECK((unsigned char)c >= 0x20 && c != 0x7F);
    if (r.kind == HolidayRuleKind::Date) FUZZ_CHECK(r.jdn >= MinJdn && r.jdn <= MaxJdn);
}

void CheckYear(const HolidayRules& rules, int32_t year) {
    int64_t previous = INT64_MIN;
    for (const RuleDay& d : HolidayRuleDaysOfYear(rules, year)) {
        FUZZ_CHECK(d.jdn > previous);
        previous = d.jdn;
        FUZZ_CHECK(engine_core::GregorianFromJdn(d.jdn).year == year);
        FUZZ_CHECK(!(d.working && d.substitute));
        FUZZ_CHECK(d.name.size() <= MaxHolidayLineBytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const HolidayRulesReadResult r = ReadHolidayRules(text);

    const int64_t lines =
        std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r') + 1;
    FUZZ_CHECK(r.messages.size() <= MaxHolidayMessages + 2);
    for (const HolidayRuleMessage& m : r.messages) FUZZ_CHECK(m.line >= 0 && m.line <= lines);
    for (size_t i = 0; i < r.rules.dates.size(); ++i) {
        CheckRule(r.rules.dates[i], lines);
        FUZZ_CHECK(r.rules.dates[i].kind == HolidayRuleKind::Date);
        FUZZ_CHECK(i == 0 || r.rules.dates[i - 1].jdn <= r.rules.dates[i].jdn);
    }
    for (const HolidayRule& rule : r.rules.rules) {
        CheckRule(rule, lines);
        FUZZ_CHECK(rule.kind != HolidayRuleKind::Date);
    }

    // Written out in the order of the lines, they read back the same.
    std::vector<const HolidayRule*> all;
    for (const HolidayRule& rule : r.rules.dates) all.push_back(&rule);
    for (const HolidayRule& rule : r.rules.rules) all.push_back(&rule);
    std::sort(all.begin(), all.end(), [](auto a, auto b) { return a->line < b->line; });
    std::string again;
    for (const HolidayRule* rule : all) again += Write(*rule) + "\n";
    HolidayRulesReadResult back = ReadHolidayRules(again);
    if (!all.empty()) FUZZ_CHECK(back.messages.empty());
    FUZZ_CHECK(back.rules.dates.size() == r.rules.dates.size() &&
               back.rules.rules.size() == r.rules.rules.size());
    auto same = [&](const HolidayRule& a, HolidayRule b) {
        b.line = a.line;
        return a == b;
    };
    for (size_t i = 0; i < r.rules.rules.size(); ++i) FUZZ_CHECK(same(r.rules.rules[i], back.rules.rules[i]));
    for (size_t i = 0; i < r.rules.dates.size(); ++i) FUZZ_CHECK(same(r.rules.dates[i], back.rules.dates[i]));

    // A year from the first bytes, the year of the first one-off day, and the ends.
    int32_t year = 2024;
    if (size >= 3)
        year =
            int32_t((uint32_t(data[0]) << 16 | uint32_t(data[1]) << 8 | data[2]) % 11'600'001) - MaxAbsYear;
    for (int32_t y : {2024, year, -MaxAbsYear, MaxAbsYear}) CheckYear(r.rules, y);
    if (!r.rules.dates.empty()) CheckYear(r.rules, engine_core::GregorianFromJdn(r.rules.dates[0].jdn).year);

    // Counting with the rules: the weekend from the third byte.
    DaysOff off;
    off.weekend = size > 3 ? uint8_t(data[3] & 0x7F) : DefaultWeekend;
    if (!IsUsableWeekend(off.weekend)) off.weekend = 0;
    off.holidays.ruleLines = r.rules;
    const std::vector<int32_t> dropped = KeepRuleLinesInBounds(off.holidays);
    FUZZ_CHECK(KeepRuleLinesInBounds(off.holidays).empty());  // what is left is within the bounds
    const WorkingDays w = PrepareWorkingDays(off);
    const int64_t pickedDay = engine_core::JdnOfGregorian(std::clamp(year, -5'740'000, 5'740'000), 6, 1);
    std::vector<int64_t> around = {2'460'000, pickedDay, int64_t{MinJdn} + 400, int64_t{MaxJdn} - 400};
    if (!r.rules.dates.empty()) around.push_back(std::clamp<int64_t>(r.rules.dates[0].jdn, MinJdn + 400, MaxJdn - 400));
    for (const int64_t at64 : around) {
        const int32_t at = int32_t(at64);
        // A week day by day: the count of each day is whether it works.
        const std::vector<RuleDay> days = HolidayRuleDaysOfYear(off.holidays.ruleLines, engine_core::GregorianFromJdn(at).year);
        for (int32_t d = at; d < at + 7; ++d) {
            const bool working = IsWorkingDay(w, d);
            FUZZ_CHECK(WorkingDaysBetween(w, d - 1, d, false) == (working ? 1 : 0));
            for (const RuleDay& day : days)
                if (day.jdn == d) FUZZ_CHECK(working == day.working);
            if (working) FUZZ_CHECK(KindOfDay(w, d) == DayOffKind::Working);
        }
        for (int32_t n : {1, 2, 7, 30, 100}) {
            int32_t r2 = 0;
            if (WorkingDateAfter(w, at, n, false, r2) == WorkdayStatus::Ok) {
                FUZZ_CHECK(WorkingDaysBetween(w, at, r2, false) == n);
                FUZZ_CHECK(IsWorkingDay(w, r2));
            }
            if (WorkingDateBefore(w, at, n, true, r2) == WorkdayStatus::Ok)
                FUZZ_CHECK(WorkingDaysBetween(w, r2, at, true) == n);
        }
    }
    (void)dropped;
    return 0;
}
