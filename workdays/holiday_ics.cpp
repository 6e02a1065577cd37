#include "workdays/holiday_ics.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "workdays/cycle.h"
#include "workdays/ics_event.h"
#include "workdays/ics_scan.h"

namespace {

namespace cyc = workdays_cycle;

// libical works out the weekdays of early years by another calendar and
// stops after 2582; rules are worked out with their start moved by whole
// 400-year spans into 1600..1999, which moves every day by whole cycles.
constexpr int32_t kSafeFirstYear = 1600;
constexpr int32_t kSafeLastYear = 2582;
constexpr size_t kMaxSteps = 400'000;  // occurrences asked of libical for one rule

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string CleanName(const char* text) {
    if (text == nullptr) return {};
    std::string name(text, strnlen(text, MaxHolidayLineBytes));
    for (char& c : name)
        if ((unsigned char)c < 0x20 || c == 0x7F) c = ' ';
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// The JDN of a date, false when the record holds no date of the calendar.
bool DayNumber(const icaltimetype& t, int64_t& jdn) {
    if (icaltime_is_null_time(t) || t.month < 1 || t.month > 12 || t.day < 1) return false;
    const int64_t first = engine_core::JdnOfGregorian(t.year, t.month, 1);
    if (t.day > engine_core::JdnOfGregorian(t.year, t.month + 1, 1) - first) return false;
    jdn = first + t.day - 1;
    return jdn >= MinJdn && jdn <= MaxJdn;
}

// Years to add so that the year lies in 1600..1999 (a multiple of 400).
int32_t SafeShift(int32_t year) {
    if (year < kSafeFirstYear) return 400 * ((kSafeFirstYear - year + 399) / 400);
    if (year >= kSafeFirstYear + 400) return -400 * ((year - kSafeFirstYear) / 400);
    return 0;
}

// A rule whose days repeat every 400 years.
bool RepeatsEvery400Years(const icalrecurrencetype& r) {
    if (r.rscale != nullptr && !EqualsIgnoringCase(r.rscale, "GREGORIAN")) return false;
    const int64_t interval = r.interval < 1 ? 1 : r.interval;
    switch (r.freq) {
        case ICAL_YEARLY_RECURRENCE:
            return 400 % interval == 0;
        case ICAL_MONTHLY_RECURRENCE:
            return 4'800 % interval == 0;
        case ICAL_WEEKLY_RECURRENCE:
            return (cyc::kDays / 7) % interval == 0;
        case ICAL_DAILY_RECURRENCE:
            return cyc::kDays % interval == 0;
        default:
            return false;
    }
}

struct IteratorFree {
    void operator()(icalrecur_iterator* it) const { icalrecur_iterator_free(it); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorFree>;

class Reader {
public:
    explicit Reader(HolidayReadResult& r) : result_(r) {}

    // False once the file holds too many holidays: stop reading.
    bool Event(icalcomponent* ev, int32_t line);

private:
    bool Room(size_t more, int32_t line) {
        if (entries_ + more <= MaxHolidayEntries) {
            entries_ += more;
            return true;
        }
        result_.messages.push_back({line, HolidayMessageKind::TooManyHolidays});
        return false;
    }
    void Message(int32_t line, HolidayMessageKind kind) { AddHolidayMessage(result_.messages, line, kind); }
    bool AddDays(int64_t start, int64_t length, const std::set<int64_t>& except, const std::string& name,
                 int32_t line);
    bool EveryYear(const icalrecurrencetype& rule, icaltimetype start, int64_t length, bool exceptions,
                   const std::string& name, int32_t line);
    bool Finite(icalrecurrencetype rule, icaltimetype start, int64_t length, const std::set<int64_t>& except,
                const std::string& name, int32_t line);

    HolidayReadResult& result_;
    size_t entries_ = 0;
};

bool Reader::AddDays(int64_t start, int64_t length, const std::set<int64_t>& except, const std::string& name,
                     int32_t line) {
    if (except.count(start)) return true;
    for (int64_t d = 0; d < length; ++d) {
        const int64_t jdn = start + d;
        if (jdn > MaxJdn) break;
        if (!Room(1, line)) return false;
        result_.holidays.days.push_back({int32_t(jdn), name});
    }
    return true;
}

bool Reader::EveryYear(const icalrecurrencetype& rule, icaltimetype start, int64_t length, bool exceptions,
                       const std::string& name, int32_t line) {
    const int32_t shift = SafeShift(start.year);
    start.year += shift;
    Iterator it(icalrecur_iterator_new(rule, start));
    if (!it) {
        Message(line, HolidayMessageKind::RuleNotSupported);
        return true;
    }
    // The days of the years 2000..2399, one whole cycle.
    icaltimetype from = start;
    from.year = 2000;
    from.month = 1;
    from.day = 1;
    icalrecur_iterator_set_start(it.get(), from);
    std::vector<int32_t> days;
    std::set<std::pair<int32_t, int32_t>> dates;  // (month, day) of the first days
    size_t steps = 0;
    for (;;) {
        const icaltimetype t = icalrecur_iterator_next(it.get());
        int64_t jdn = 0;
        if (icaltime_is_null_time(t) || t.year >= 2400 || !DayNumber(t, jdn)) break;
        if (++steps > kMaxSteps) {
            Message(line, HolidayMessageKind::RuleNotSupported);
            return true;
        }
        if (t.year < 2000) continue;
        dates.insert({t.month, t.day});
        for (int64_t d = 0; d < length && d < cyc::kDays; ++d) days.push_back(cyc::DayOfCycle(jdn + d));
    }
    if (days.empty()) return true;  // a rule that never holds
    if (exceptions) Message(line, HolidayMessageKind::ExceptionsNotApplied);
    // One date every year (29 February: every leap year) is a yearly holiday.
    if (length == 1 && dates.size() == 1) {
        const auto [month, day] = *dates.begin();
        const bool leapDay = month == 2 && day == 29;
        if (days.size() == (leapDay ? 97u : 400u)) {
            if (!Room(1, line)) return false;
            result_.holidays.yearly.push_back({int16_t(month), int16_t(day), name});
            return true;
        }
    }
    if (!Room(days.size(), line)) return false;
    result_.holidays.rules.push_back({std::move(days), name});
    return true;
}

bool Reader::Finite(icalrecurrencetype rule, icaltimetype start, int64_t length,
                    const std::set<int64_t>& except, const std::string& name, int32_t line) {
    const int32_t shift = SafeShift(start.year);
    const int64_t shiftDays = int64_t(shift / 400) * cyc::kDays;
    start.year += shift;
    if (!icaltime_is_null_time(rule.until)) rule.until.year += shift;
    Iterator it(icalrecur_iterator_new(rule, start));
    if (!it) {
        Message(line, HolidayMessageKind::RuleNotSupported);
        return true;
    }
    int produced = 0;
    for (;;) {
        const icaltimetype t = icalrecur_iterator_next(it.get());
        int64_t jdn = 0;
        if (icaltime_is_null_time(t) || !DayNumber(t, jdn)) break;
        ++produced;
        if (!AddDays(jdn - shiftDays, length, except, name, line)) return false;
    }
    const bool cut = (rule.count > 0 && produced < rule.count) ||
                     (!icaltime_is_null_time(rule.until) && rule.until.year > kSafeLastYear);
    if (cut) Message(line, HolidayMessageKind::RuleCut);
    return true;
}

bool Reader::Event(icalcomponent* ev, int32_t line) {
    if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED) return true;
    if (icalcomponent_count_errors(ev) > 0) Message(line, HolidayMessageKind::CalendarError);

    icalproperty* dtstart = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = dtstart ? icalproperty_get_dtstart(dtstart) : icaltime_null_time();
    if (icaltime_is_null_time(start)) {
        Message(line, HolidayMessageKind::NoStartDate);
        return true;
    }
    if (!start.is_date) {
        Message(line, HolidayMessageKind::TimedEvent);
        return true;
    }
    int64_t first = 0;
    if (!DayNumber(start, first)) {
        Message(line, HolidayMessageKind::CalendarError);
        return true;
    }

    // Its days: DTEND is the day after the last; DURATION counts whole days.
    int64_t length = 1;
    if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
        int64_t end = 0;
        const icaltimetype t = icalproperty_get_dtend(p);
        if (t.is_date && DayNumber(t, end) && end > first) length = end - first;
    } else if (icalproperty* d = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype dur = icalproperty_get_duration(d);
        const int64_t days = int64_t(dur.days) + 7 * int64_t(dur.weeks);
        if (!dur.is_neg && days > 1) length = days;
    }
    const std::string name = CleanName(icalcomponent_get_summary(ev));

    std::set<int64_t> except;
    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY)) {
        int64_t jdn = 0;
        if (DayNumber(icalproperty_get_exdate(p), jdn)) except.insert(jdn);
    }

    bool repeats = false;
    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_RRULE_PROPERTY)) {
        repeats = true;
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        const bool endless = rule.count <= 0 && icaltime_is_null_time(rule.until);
        if (rule.freq == ICAL_NO_RECURRENCE) {
            Message(line, HolidayMessageKind::CalendarError);
        } else if (!endless) {
            if (!Finite(rule, start, length, except, name, line)) return false;
        } else if (RepeatsEvery400Years(rule)) {
            if (!EveryYear(rule, start, length, !except.empty(), name, line)) return false;
        } else {
            Message(line, HolidayMessageKind::RuleNotSupported);
        }
    }
    if (!repeats && !AddDays(first, length, except, name, line)) return false;

    for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rd = icalproperty_get_rdate(p);
        int64_t jdn = 0;
        if (rd.time.is_date && DayNumber(rd.time, jdn)) {
            if (!AddDays(jdn, length, except, name, line)) return false;
        } else {
            Message(line, HolidayMessageKind::TimedEvent);
        }
    }
    return true;
}

}  // namespace

bool LooksLikeCalendar(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        // Lines end as the calendar reader's do: CR LF, LF or a lone CR.
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = TrimLine(text.substr(0, end));
        if (!line.empty()) return EqualsIgnoringCase(line, "BEGIN:VCALENDAR");
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return false;
}

HolidayReadResult ReadHolidayCalendar(std::string_view text) {
    HolidayReadResult result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The text stops at a NUL byte, as it always has for libical.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    const IcsScan scan = ScanCalendar(text);
    if (!scan.usable) {
        result.messages = scan.messages;
        return result;
    }

    // The scan's messages go in line order between the events' own.
    size_t said = 0;
    auto sayUpTo = [&](int32_t line, std::vector<HolidayMessage> more) {
        for (; said < scan.messages.size() && scan.messages[said].line <= line; ++said)
            more.push_back(scan.messages[said]);
        std::stable_sort(more.begin(), more.end(),
                         [](const HolidayMessage& a, const HolidayMessage& b) { return a.line < b.line; });
        for (const HolidayMessage& m : more) AddHolidayMessage(result.messages, m.line, m.kind);
    };
    Reader reader(result);
    bool more = true;
    for (const IcsEvent& event : scan.events) {
        sayUpTo(event.line - 1, {});
        std::vector<HolidayMessage> lineMessages;
        const IcalComponent ev = BuildIcalEvent(scan, event, lineMessages);
        more = reader.Event(ev.get(), event.line);
        sayUpTo(event.endLine, std::move(lineMessages));
        if (!more) break;
    }
    if (more) sayUpTo(INT32_MAX, {});
    NormalizeHolidays(result.holidays);
    if (result.holidays.days.empty() && result.holidays.yearly.empty() && result.holidays.rules.empty())
        result.messages.push_back({0, HolidayMessageKind::NoHolidays});
    return result;
}
