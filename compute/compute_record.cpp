// Filling the record of a computation's values (compute_record.h) from the
// state the line is written from.
#include "calendar/day_count.h"
#include "compute/compute.h"
#include "compute/days_off_in_force.h"
#include "compute/days_off_texts.h"
#include "workdays/days_off.h"

namespace {

// The counting rules of a count of days from start to other, as the
// counting note gives them; holidays only where days were counted.
void RecordCountingRules(ComputeRecord& r, const ComputeState& s, int32_t start, int32_t other,
                         bool counted) {
    const ComputeOptions& o = s.options;
    r.includeFirst = o.intIncludeFirstDate == 1;
    if (o.intIncludeWeekends == 1) return;  // every day counts
    r.weekendLeftOut = o.daysOff != nullptr ? o.daysOff->daysOff.weekend : DefaultWeekend;
    if (o.daysOff != nullptr && counted)
        r.holidaysLeftOut = HolidaysInCountedSpan(*o.daysOff, start, other, r.includeFirst);
}

}  // namespace

void RecordDaysBetween(ComputeRecord& r, const ComputeState& s) {
    r.kind = RecordKind::DaysBetween;
    r.first = s.strFirstDateWithCal;
    r.second = s.strSecondDateWithCal;
    r.count = s.lngDateDiff;
    RecordCountingRules(r, s, s.recFirstDate.Jdn, s.recSecondDate.Jdn, true);
}

void RecordComputedDate(ComputeRecord& r, const ComputeState& s, bool first, std::string_view result,
                        int32_t start) {
    // The date the computation started from is in the other field.
    (first ? r.second : r.first) = first ? s.strSecondDateWithCal : s.strFirstDateWithCal;
    r.result = result;
    const EuroDate& d = first ? s.recFirstDate : s.recSecondDate;
    r.weekday = DayOfWeek(d.Jdn);
    if (r.kind == RecordKind::None) r.kind = RecordKind::Conversion;
    if (r.kind == RecordKind::PlusDays || r.kind == RecordKind::MinusDays) {
        // A move by no days counts no day: the result is the start.
        const int32_t other = start == s.recFirstDate.Jdn ? s.recSecondDate.Jdn : s.recFirstDate.Jdn;
        RecordCountingRules(r, s, start, other, r.count != 0);
    }
}

void RecordDifference(ComputeRecord& r, bool plus, bool months, int32_t difference) {
    // A negative difference reads the other way round, as in the line.
    if (difference < 0) plus = !plus;
    r.kind = months ? (plus ? RecordKind::PlusMonths : RecordKind::MinusMonths)
                    : (plus ? RecordKind::PlusDays : RecordKind::MinusDays);
    r.count = difference < 0 ? -int64_t{difference} : int64_t{difference};
}
