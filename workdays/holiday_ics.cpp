#include "workdays/holiday_ics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "calendar/text_utils.h"
#include "workdays/cycle.h"
#include "workdays/recurrence.h"
#include "workdays/ical_library.h"
#include "workdays/ics_event.h"
#include "workdays/ics_scan.h"

namespace {

namespace cyc = workdays_cycle;

// The work of following rules, in days looked at: for one rule, and for
// all rules of a file together. A rule's days in one period take at most
// about 150,000 (a daily rule looks at each day of 400 years); a rule with a
// count or an end date looks at each day up to its last.
constexpr int64_t kRuleBudget = int64_t(1) << 23;
constexpr int64_t kFileBudget = int64_t(1) << 26;
// Names longer than a short string take memory of their own on every day:
// together at most this much.
constexpr size_t kMaxNameBytes = size_t{64} << 20;

std::string CleanName(const char* text) {
    if (text == nullptr) return {};
    return CleanHolidayName(std::string_view(text, strnlen(text, MaxHolidayLineBytes)));
}

// The JDN of a date, false when the record holds no date of the calendar.
bool DayNumber(const icaltimetype& t, int64_t& jdn) {
    if (Ical()->icaltime_is_null_time(t) || t.month < 1 || t.month > 12 || t.day < 1) return false;
    const int64_t first = engine_core::JdnOfGregorian(t.year, t.month, 1);
    if (t.day > engine_core::JdnOfGregorian(t.year, t.month + 1, 1) - first) return false;
    jdn = first + t.day - 1;
    return jdn >= MinJdn && jdn <= MaxJdn;
}

// The rule of a recurrence as days; false when a part is out of its range.
bool ToDayRule(const icalrecurrencetype& r, DayRule& out) {
    switch (r.freq) {
        case ICAL_SECONDLY_RECURRENCE: out.freq = Frequency::Secondly; break;
        case ICAL_MINUTELY_RECURRENCE: out.freq = Frequency::Minutely; break;
        case ICAL_HOURLY_RECURRENCE: out.freq = Frequency::Hourly; break;
        case ICAL_DAILY_RECURRENCE: out.freq = Frequency::Daily; break;
        case ICAL_WEEKLY_RECURRENCE: out.freq = Frequency::Weekly; break;
        case ICAL_MONTHLY_RECURRENCE: out.freq = Frequency::Monthly; break;
        case ICAL_YEARLY_RECURRENCE: out.freq = Frequency::Yearly; break;
        default: return false;
    }
    out.interval = r.interval < 1 ? 1 : r.interval;
    if (r.count < 0) return false;
    out.count = r.count;
    if (!Ical()->icaltime_is_null_time(r.until)) {
        int64_t until = 0;
        if (!DayNumber(r.until, until)) return false;
        out.until = until;
    }
    auto list = [](const short* values, size_t size, std::vector<int16_t>& to) {
        for (size_t i = 0; i < size && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) to.push_back(values[i]);
    };
    list(r.by_month_day, ICAL_BY_MONTHDAY_SIZE, out.monthDays);
    list(r.by_year_day, ICAL_BY_YEARDAY_SIZE, out.yearDays);
    list(r.by_week_no, ICAL_BY_WEEKNO_SIZE, out.weekNumbers);
    list(r.by_set_pos, ICAL_BY_SETPOS_SIZE, out.setPositions);
    for (size_t i = 0; i < ICAL_BY_MONTH_SIZE && r.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (Ical()->icalrecurrencetype_month_is_leap(r.by_month[i])) return false;
        out.months.push_back(int16_t(Ical()->icalrecurrencetype_month_month(r.by_month[i])));
    }
    // libical's weekdays: 1 Sunday .. 7 Saturday; ours 0 Monday .. 6 Sunday.
    auto weekday = [](int w) { return int16_t((w + 5) % 7); };
    for (size_t i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int w = Ical()->icalrecurrencetype_day_day_of_week(r.by_day[i]);
        if (w < ICAL_SUNDAY_WEEKDAY || w > ICAL_SATURDAY_WEEKDAY) return false;
        out.weekdays.push_back({weekday(w), int16_t(Ical()->icalrecurrencetype_day_position(r.by_day[i]))});
    }
    if (r.week_start >= ICAL_SUNDAY_WEEKDAY && r.week_start <= ICAL_SATURDAY_WEEKDAY)
        out.weekStart = weekday(r.week_start);
    return ValidDayRule(out);
}

// Day offsets in a period of `days` days (from 0000-01-01 CE) as bits.
struct PeriodBits {
    int64_t days = 0;
    std::vector<uint64_t> words;
    explicit PeriodBits(int64_t d) : days(d), words(size_t((d + 63) / 64), 0) {}
    void Set(int64_t jdn) {
        const int64_t n = jdn - cyc::kStartJdn;
        const int64_t o = n - cyc::FloorDiv(n, days) * days;
        words[size_t(o >> 6)] |= uint64_t(1) << (o & 63);
    }
    // Each day set, and the length - 1 days after it (around the period).
    void Spread(int64_t length) {
        if (length <= 1) return;
        if (length >= days) {
            const bool any = std::any_of(words.begin(), words.end(), [](uint64_t w) { return w != 0; });
            std::fill(words.begin(), words.end(), any ? ~uint64_t(0) : 0);
            Trim();
            return;
        }
        // The period with room after it, spread by doubling, and what ran
        // past the end folded back onto its start.
        std::vector<uint64_t> wide(size_t((days + length + 63) / 64), 0);
        std::copy(words.begin(), words.end(), wide.begin());
        for (int64_t covered = 1; covered < length;) {
            const int64_t by = std::min(covered, length - covered);
            ShiftOr(wide, by);
            covered += by;
        }
        std::fill(words.begin(), words.end(), 0);
        for (int64_t o = 0; o < days + length; o += 64) {
            const uint64_t w = wide[size_t(o >> 6)];
            for (uint64_t bits = w; bits != 0; bits &= bits - 1) {
                int64_t d = o + __builtin_ctzll(bits);
                if (d >= days + length) break;
                if (d >= days) d -= days;
                words[size_t(d >> 6)] |= uint64_t(1) << (d & 63);
            }
        }
    }
    int64_t Count() const {
        int64_t n = 0;
        for (uint64_t w : words) n += __builtin_popcountll(w);
        return n;
    }

private:
    void Trim() {
        if (days % 64) words.back() &= (uint64_t(1) << (days % 64)) - 1;
    }
    // bits |= bits << by
    static void ShiftOr(std::vector<uint64_t>& bits, int64_t by) {
        const size_t whole = size_t(by >> 6);
        const int part = int(by & 63);
        for (size_t i = bits.size(); i-- > whole;) {
            uint64_t v = bits[i - whole] << part;
            if (part != 0 && i > whole) v |= bits[i - whole - 1] >> (64 - part);
            bits[i] |= v;
        }
    }
};

class Reader {
public:
    explicit Reader(HolidayReadResult& r) : result_(r) {}

    // False once the file holds too many holidays or its rules took too
    // much work: stop reading.
    bool Event(icalcomponent* ev, int32_t line);
    // Leaves out the rules that the counting cannot lay out, with a message.
    void KeepLayoutInBounds();

private:
    struct Event_ {
        int64_t length = 1;
        std::set<int64_t> except;
        std::string name;
        int32_t line = 0;
    };
    enum class Outcome { Added, LeftOut, Stop };

    bool Room(size_t more, size_t nameBytes, int32_t line) {
        if (entries_ + more <= MaxHolidayEntries && nameBytes <= kMaxNameBytes - nameBytes_) {
            entries_ += more;
            nameBytes_ += nameBytes;
            return true;
        }
        result_.messages.push_back({line, HolidayMessageKind::TooManyHolidays});
        return false;
    }
    void Message(int32_t line, HolidayMessageKind kind) { AddHolidayMessage(result_.messages, line, kind); }
    // The name's own memory on each day.
    size_t NameBytes(const std::string& name) const { return name.size() > 15 ? name.size() + 1 : 0; }
    bool AddDays(int64_t start, const Event_& e);
    Outcome Rule(const DayRule& rule, int64_t start, const Event_& e);
    Outcome Endless(const DayRule& rule, int64_t start, const Event_& e, int64_t& budget);
    Outcome Finite(const DayRule& rule, int64_t start, const Event_& e, int64_t& budget);

    HolidayReadResult& result_;
    size_t entries_ = 0;
    size_t nameBytes_ = 0;
    int64_t budget_ = kFileBudget;
    std::vector<int32_t> yearlyLines_, ruleLines_;  // the event of each entry
};

bool Reader::AddDays(int64_t start, const Event_& e) {
    if (e.except.count(start)) return true;
    const int64_t days = std::max<int64_t>(0, std::min(e.length, int64_t{MaxJdn} - start + 1));
    if (days == 0) return true;
    if (!Room(size_t(days), size_t(days) * NameBytes(e.name), e.line)) return false;
    for (int64_t d = 0; d < days; ++d) result_.holidays.days.push_back({int32_t(start + d), e.name});
    return true;
}

Reader::Outcome Reader::Rule(const DayRule& rule, int64_t start, const Event_& e) {
    // A rule without an end repeats its days: the period must be one the
    // counting can lay out. A rule with an end is days of its own.
    const bool endless = rule.count == 0 && rule.until == INT64_MAX;
    if (endless && RuleCycles(rule, MaxHolidayCycles) > MaxHolidayCycles) {
        Message(e.line, HolidayMessageKind::RuleNotSupported);
        return Outcome::LeftOut;
    }
    // What the rule adds is taken back when its work runs out.
    HolidayList& h = result_.holidays;
    const size_t days = h.days.size(), yearly = h.yearly.size(), rules = h.rules.size();
    const size_t entries = entries_, nameBytes = nameBytes_;
    int64_t budget = std::min(kRuleBudget, budget_);
    const int64_t before = budget;
    const Outcome outcome = endless ? Endless(rule, start, e, budget) : Finite(rule, start, e, budget);
    budget_ -= before - budget;
    if (budget >= 0) return outcome;
    h.days.resize(days);
    h.yearly.resize(yearly);
    h.rules.resize(rules);
    yearlyLines_.resize(yearly);
    ruleLines_.resize(rules);
    entries_ = entries;
    nameBytes_ = nameBytes;
    if (budget_ <= 0) {
        Message(e.line, HolidayMessageKind::TooMuchWork);
        return Outcome::Stop;
    }
    Message(e.line, HolidayMessageKind::RuleTooLong);
    return Outcome::LeftOut;
}

Reader::Outcome Reader::Finite(const DayRule& rule, int64_t start, const Event_& e, int64_t& budget) {
    bool room = true;
    ExpandRule(rule, start, MaxJdn, budget, [&](int64_t day, bool) { return room = AddDays(day, e); });
    return room ? Outcome::Added : Outcome::Stop;
}

// A rule without an end: the days of its instances in one whole period from
// its first day on, repeated after it; the first day on its own when the
// rule does not give it. With exceptions the instances up to the last one
// are days of their own, and the repeating days hold from the first
// instance after it.
Reader::Outcome Reader::Endless(const DayRule& rule, int64_t start, const Event_& e, int64_t& budget) {
    const int64_t cycles = RuleCycles(rule, MaxHolidayCycles);
    const int64_t period = cycles * cyc::kDays;
    int64_t from = start;
    const auto lastExcept = e.except.empty() ? e.except.end() : std::prev(e.except.end());
    if (lastExcept != e.except.end() && *lastExcept >= start) {
        const int64_t last = *lastExcept;
        int64_t next = INT64_MAX;
        bool room = true;
        ExpandRule(rule, start, last + period, budget, [&](int64_t day, bool) {
            if (day > last) {
                next = day;
                return false;
            }
            return room = AddDays(day, e);
        });
        if (!room) return Outcome::Stop;
        if (budget < 0 || next > MaxJdn) return Outcome::Added;  // no instance after the exceptions
        from = next;
    }
    // The period's bits are looked at word by word, and laid out for counting.
    budget -= period / 64;
    if (budget < 0) return Outcome::Added;
    PeriodBits bits(period);
    bool ruleDays = false, room = true;
    ExpandRule(rule, start, start + period - 1, budget, [&](int64_t day, bool first) {
        if (!first) {
            bits.Set(day);
            ruleDays = true;
        } else if (from == start) {
            room = AddDays(day, e);
        }
        return room;
    });
    if (!room) return Outcome::Stop;
    if (budget < 0 || !ruleDays) return Outcome::Added;
    bits.Spread(e.length);
    const int64_t count = bits.Count();
    HolidayList& h = result_.holidays;
    // One date every year (29 February: every leap year) is a yearly holiday.
    if (cycles == 1 && e.length == 1 && (count == 400 || count == 97)) {
        std::set<std::pair<int32_t, int32_t>> dates;
        for (size_t k = 0; k < bits.words.size() && dates.size() < 2; ++k)
            for (uint64_t w = bits.words[k]; w != 0 && dates.size() < 2; w &= w - 1) {
                const int64_t o = int64_t(64 * k) + __builtin_ctzll(w);
                const engine_core::Civil c = engine_core::GregorianFromJdn(int32_t(cyc::kStartJdn + o));
                dates.insert({c.month, c.day});
            }
        const auto [month, day] = *dates.begin();
        if (dates.size() == 1 && count == (month == 2 && day == 29 ? 97 : 400)) {
            if (!Room(1, 0, e.line)) return Outcome::Stop;
            h.yearly.push_back({int16_t(month), int16_t(day), e.name, int32_t(from)});
            yearlyLines_.push_back(e.line);
            return Outcome::Added;
        }
    }
    if (!Room(size_t(count), 0, e.line)) return Outcome::Stop;
    CycleHoliday holiday{{}, e.name, int32_t(from), int32_t(cycles)};
    holiday.days.reserve(size_t(count));
    for (size_t k = 0; k < bits.words.size(); ++k)
        for (uint64_t w = bits.words[k]; w != 0; w &= w - 1)
            holiday.days.push_back(int32_t(64 * k) + __builtin_ctzll(w));
    h.rules.push_back(std::move(holiday));
    ruleLines_.push_back(e.line);
    return Outcome::Added;
}

void Reader::KeepLayoutInBounds() {
    const DroppedHolidays dropped = KeepHolidayLayoutInBounds(result_.holidays);
    for (size_t i : dropped.yearly) Message(yearlyLines_[i], HolidayMessageKind::RuleNotSupported);
    for (size_t i : dropped.rules) Message(ruleLines_[i], HolidayMessageKind::RuleNotSupported);
}

bool Reader::Event(icalcomponent* ev, int32_t line) {
    if (Ical()->icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED) return true;

    icalproperty* dtstart = Ical()->icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = dtstart ? Ical()->icalproperty_get_dtstart(dtstart) : Ical()->icaltime_null_time();
    if (Ical()->icaltime_is_null_time(start)) {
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

    // Its days: DTEND is the day after the last (DTEND on DTSTART, or
    // before it, is one day, as without DTEND); DURATION counts whole days.
    Event_ e;
    e.line = line;
    if (icalproperty* p = Ical()->icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
        int64_t end = 0;
        const icaltimetype t = Ical()->icalproperty_get_dtend(p);
        if (t.is_date && DayNumber(t, end) && end > first) e.length = end - first;
    } else if (icalproperty* d = Ical()->icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype dur = Ical()->icalproperty_get_duration(d);
        const int64_t days = int64_t(dur.days) + 7 * int64_t(dur.weeks);
        if (!dur.is_neg && days > 1) e.length = days;
    }
    e.name = CleanName(Ical()->icalcomponent_get_summary(ev));

    for (icalproperty* p = Ical()->icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); p;
         p = Ical()->icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY)) {
        int64_t jdn = 0;
        if (DayNumber(Ical()->icalproperty_get_exdate(p), jdn)) e.except.insert(jdn);
    }

    bool repeats = false;
    for (icalproperty* p = Ical()->icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY); p;
         p = Ical()->icalcomponent_get_next_property(ev, ICAL_RRULE_PROPERTY)) {
        repeats = true;
        const icalrecurrencetype r = Ical()->icalproperty_get_rrule(p);
        DayRule rule;
        if (r.freq == ICAL_NO_RECURRENCE) {
            Message(line, HolidayMessageKind::CalendarError);
        } else if (r.rscale != nullptr && !EqualsIgnoringCase(r.rscale, "GREGORIAN")) {
            Message(line, HolidayMessageKind::RuleNotSupported);
        } else if (!ToDayRule(r, rule)) {
            Message(line, HolidayMessageKind::CalendarError);
        } else if (Rule(rule, first, e) == Outcome::Stop) {
            return false;
        }
    }
    if (!repeats && !AddDays(first, e)) return false;

    for (icalproperty* p = Ical()->icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); p;
         p = Ical()->icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rd = Ical()->icalproperty_get_rdate(p);
        int64_t jdn = 0;
        if (rd.time.is_date && DayNumber(rd.time, jdn)) {
            if (!AddDays(jdn, e)) return false;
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
        const std::string_view line = TrimView(TakeLine(text, LineEnds::LfCrLfOrCr), TrimOf::Blanks);
        if (!line.empty()) return EqualsIgnoringCase(line, "BEGIN:VCALENDAR");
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
    if (Ical() == nullptr) {
        result.messages.push_back({0, HolidayMessageKind::CalendarLibraryMissing});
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
    reader.KeepLayoutInBounds();
    NormalizeHolidays(result.holidays);
    if (result.holidays.days.empty() && result.holidays.yearly.empty() && result.holidays.rules.empty())
        result.messages.push_back({0, HolidayMessageKind::NoHolidays});
    return result;
}
