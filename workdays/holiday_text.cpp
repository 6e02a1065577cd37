#include "workdays/holiday_text.h"

#include <utility>

#include "workdays/holiday_rules.h"

namespace {

// A line of the plain form: one day or a yearly date, no qualifier.
bool IsPlain(const HolidayRule& r) {
    return (r.kind == HolidayRuleKind::Date || r.kind == HolidayRuleKind::Yearly) && r.fromYear == -MaxAbsYear &&
           r.untilYear == MaxAbsYear && r.every == 1 && r.weekdays == 0x7F && r.shift == WeekendShift::None &&
           !r.working;
}

}  // namespace

bool HoldsOnlyPlainLines(const HolidayRules& rules) {
    for (const auto* list : {&rules.dates, &rules.rules})
        for (const HolidayRule& r : *list)
            if (!IsPlain(r)) return false;
    return true;
}

HolidayList PlainLists(HolidayRules rules) {
    HolidayList h;
    h.days.reserve(rules.dates.size());
    for (HolidayRule& r : rules.dates) h.days.push_back({r.jdn, std::move(r.name)});
    for (HolidayRule& r : rules.rules) h.yearly.push_back({r.month, r.day, std::move(r.name)});
    NormalizeHolidays(h);
    return h;
}

HolidayReadResult ReadHolidayText(std::string_view text, bool asRules) {
    HolidayRulesReadResult read = ReadHolidayRules(text);
    HolidayReadResult result;
    result.messages.reserve(read.messages.size());
    for (const HolidayRuleMessage& m : read.messages)
        result.messages.push_back({m.line, HolidayMessageKindOf(m.kind)});
    if (!asRules && HoldsOnlyPlainLines(read.rules)) {
        result.holidays = PlainLists(std::move(read.rules));
    } else {
        result.holidays.ruleLines = std::move(read.rules);
    }
    return result;
}
