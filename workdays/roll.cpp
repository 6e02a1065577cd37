#include "workdays/roll.h"

#include "calendar/date_record.h"

const RollRuleRow& RollRuleOf(RollRule rule) {
    for (const RollRuleRow& row : RollRules)
        if (row.rule == rule) return row;
    return RollRules[0];
}

std::optional<RollRule> RollRuleNamed(std::string_view name) {
    for (const RollRuleRow& row : RollRules)
        if (row.name == name) return row.rule;
    return std::nullopt;
}

namespace {

// Year and month of the CE date, as one number.
int64_t CeMonth(int32_t jdn) {
    EuroDate d;
    d.Jdn = jdn;
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    return int64_t{d.Year} * 12 + d.Month;
}

// The first working day after (step 1) or before (step -1) a day off.
WorkdayStatus Neighbour(const WorkingDays& w, int32_t jdn, int32_t step, int32_t& out) {
    return WorkingDateAfter(w, jdn, step, false, out);
}

}  // namespace

Rolled RollToWorkingDay(const WorkingDays& w, int32_t jdn, RollRule rule) {
    Rolled r;
    r.jdn = jdn;
    if (rule == RollRule::None || IsWorkingDay(w, jdn)) return r;
    const RollRuleRow& row = RollRuleOf(rule);
    const int32_t first = row.forward ? 1 : -1;
    int32_t to = jdn;
    r.status = Neighbour(w, jdn, first, to);
    if (r.status != WorkdayStatus::Ok) return r;
    if (!row.modified || CeMonth(to) == CeMonth(jdn)) {
        r.jdn = to;
        r.move = row.forward ? RollMove::Next : RollMove::Previous;
        return r;
    }
    r.status = Neighbour(w, jdn, -first, to);
    if (r.status != WorkdayStatus::Ok) return r;
    r.jdn = to;
    r.move = row.forward ? RollMove::PreviousForMonth : RollMove::NextForMonth;
    return r;
}
