// Exhaustive range check: walks every JDN of a range (by default MinJdn to
// MaxJdn) and checks, for each day,
//   - that every form (CE, JC, ISO, LPW, LPM, and ORD inside years 1 to
//     9999) converts back to the same JDN;
//   - that it is exactly one day after the previous day in each form's own
//     terms, against a naive stepper that knows only the month lengths, the
//     leap rules and the number of weeks in a year;
//   - that the weekday advances by one (and a JDN divisible by 7 is a Monday);
//   - a few facts that tie the forms together (ISO week 1 holds 4 January,
//     the last ISO week holds 28 December, LPW and LPM agree on the year).
// Every --text-stride-th day, each form of the table of date forms is also
// written as text by its writer and read back by its reader, in a rotating
// date format, date and thousands separator and hyphen option; CE, JC, LPW
// and LPM also with their suffix, and the day number by Compute's reader.
//
// With --window W --every N only windows of W consecutive days are walked,
// one starting every N days from --from, and one ending at --to: a strided
// sample that still checks every step inside each window (CI runs one).
//
// scripts/exhaustive runs one process per core on contiguous shards; each
// shard (and each window) starts from the day before its first day, so the
// shards together check every step. Output: one summary line, and the first
// failures.
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/day_count.h"
#include "calendar/form_table.h"
#include "calendar/iso_ordinal.h"
#include "calendar/leap_week.h"

namespace {

int64_t FloorMod(int64_t a, int64_t b) {
    const int64_t r = a % b;
    return r < 0 ? r + b : r;
}

// The naive side: nothing but month lengths and leap rules.
bool NaiveLeap(int64_t y, bool julian) {
    if (julian) return y % 4 == 0;
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int NaiveMonthLength(int64_t y, int m, bool julian) {
    static const int len[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && NaiveLeap(y, julian) ? 29 : len[m];
}

struct Ymd {
    int64_t y;
    int m, d;
};

Ymd NaiveNextDay(Ymd v, bool julian) {
    if (v.d < NaiveMonthLength(v.y, v.m, julian)) return {v.y, v.m, v.d + 1};
    if (v.m < 12) return {v.y, v.m + 1, 1};
    return {v.y + 1, 1, 1};
}

// Next week date in a calendar whose years have 52 or 53 weeks.
struct Ywd {
    int64_t y;
    int w, d;
};

Ywd NextWeekDate(Ywd v, int weeksInYear) {
    if (v.d < 7) return {v.y, v.w, v.d + 1};
    if (v.w < weeksInYear) return {v.y, v.w + 1, 1};
    return {v.y + 1, 1, 1};
}

// Everything known about one day.
struct Day {
    int32_t jdn;
    EuroDate ce, jc;
    IsoWeekDate iso;
    LeapWeekDate lpw, lpm;
    int16_t weekday;  // 0 Sunday .. 6 Saturday
    int16_t ordinal;  // day of the CE year, 0 outside years 1 to 9999
};

struct Checker {
    int64_t failures = 0;
    int64_t textChecks = 0;
    int maxReports = 20;

    void Fail(int32_t jdn, const char* form, const std::string& what) {
        ++failures;
        if (failures <= maxReports) std::printf("FAIL jdn %" PRId32 " %s: %s\n", jdn, form, what.c_str());
    }

    // Converts j into every form and back; reports any form that does not
    // return to j.
    Day Convert(int32_t j) {
        Day t{};
        t.jdn = j;

        t.ce.Calendar = LetterGregorian;
        t.ce.Jdn = j;
        JdnToEuroDate(t.ce);
        EuroDate back{t.ce.Year, t.ce.Month, t.ce.Day, LetterGregorian, 0, 0};
        if (EuroDateToJdn(back) != j || back.Jdn != j) Fail(j, "CE", "back to " + std::to_string(back.Jdn));

        t.jc.Calendar = LetterJulian;
        t.jc.Jdn = j;
        JdnToEuroDate(t.jc);
        back = {t.jc.Year, t.jc.Month, t.jc.Day, LetterJulian, 0, 0};
        if (EuroDateToJdn(back) != j) Fail(j, "JC", "back to " + std::to_string(back.Jdn));

        t.weekday = DayOfWeek(j);
        if (t.weekday != FloorMod(int64_t(j) + 1, 7))
            Fail(j, "weekday", "DayOfWeek gives " + std::to_string(t.weekday));

        t.iso.Jdn = j;
        JdnToIsoWeekDate(t.iso);
        IsoWeekDate isoBack;
        isoBack.Year = t.iso.Year;
        isoBack.Week = t.iso.Week;
        isoBack.Weekday = t.iso.Weekday;
        IsoWeekDateToJdn(isoBack);
        if (isoBack.Jdn != j) Fail(j, "ISO", "back to " + std::to_string(isoBack.Jdn));
        if (t.iso.Weekday != (t.weekday == 0 ? 7 : t.weekday))
            Fail(j, "ISO", "weekday " + std::to_string(t.iso.Weekday));

        t.ordinal = 0;
        if (t.ce.Year >= 1 && t.ce.Year <= 9999) {
            EuroDate copy = t.ce;
            t.ordinal = DayOfYear(copy);
            const int32_t o = OrdinalToJdn(t.ce.Year, t.ordinal);
            if (o != j) Fail(j, "ORD", "back to " + std::to_string(o));
        }

        t.lpw.Jdn = j;
        JdnToLpw(t.lpw);
        LeapWeekDate lpwBack;
        lpwBack.Year = t.lpw.Year;
        lpwBack.Week = t.lpw.Week;
        lpwBack.Weekday = t.lpw.Weekday;
        if (!LpwToJdn(lpwBack) || lpwBack.Jdn != j) Fail(j, "LPW", "back to " + std::to_string(lpwBack.Jdn));
        if (t.lpw.Weekday != t.iso.Weekday) Fail(j, "LPW", "weekday " + std::to_string(t.lpw.Weekday));

        t.lpm.Jdn = j;
        if (!JdnToLpm(t.lpm)) Fail(j, "LPM", "JdnToLpm declined");
        LeapWeekDate lpmBack;
        lpmBack.Year = t.lpm.Year;
        lpmBack.Month = t.lpm.Month;
        lpmBack.Day = t.lpm.Day;
        if (!LpmToJdn(lpmBack) || lpmBack.Jdn != j) Fail(j, "LPM", "back to " + std::to_string(lpmBack.Jdn));
        if (t.lpm.Year != t.lpw.Year) Fail(j, "LPM", "year differs from LPW");

        // ISO week 1 is the week with 4 January; the last week holds 28 December.
        if (t.ce.Month == 1 && t.ce.Day == 4 && (t.iso.Year != t.ce.Year || t.iso.Week != 1))
            Fail(j, "ISO", "4 January not in week 1");
        if (t.ce.Month == 12 && t.ce.Day == 28 &&
            (t.iso.Year != t.ce.Year || t.iso.Week != (IsLongIsoYear(t.ce.Year) ? 53 : 52)))
            Fail(j, "ISO", "28 December not in the last week");
        for (const EuroDate* d : {&t.ce, &t.jc}) {
            if (d->Day != 1) continue;
            int32_t status = DaysCounted;
            const int16_t n = DaysInMonth(*d, status);
            const bool julian = d == &t.jc;
            if (status != DaysCounted || n != NaiveMonthLength(d->Year, d->Month, julian))
                Fail(j, julian ? "JC" : "CE", "DaysInMonth " + std::to_string(n));
        }
        return t;
    }

    // A lone first day: its fields lie in their ranges.
    void CheckFields(const Day& t) {
        auto bad = [](const EuroDate& d, bool julian) {
            return d.Month < 1 || d.Month > 12 || d.Day < 1 ||
                   d.Day > NaiveMonthLength(d.Year, d.Month, julian);
        };
        if (bad(t.ce, false)) Fail(t.jdn, "CE", "fields out of range");
        if (bad(t.jc, true)) Fail(t.jdn, "JC", "fields out of range");
        if (t.iso.Week < 1 || t.iso.Week > 53) Fail(t.jdn, "ISO", "week out of range");
        if (t.lpw.Week < 1 || t.lpw.Week > WeeksInLeapWeekYear(t.lpw.Year))
            Fail(t.jdn, "LPW", "week out of range");
    }

    // Today is exactly one day after yesterday in every form.
    void CheckStep(const Day& p, const Day& t) {
        const Ymd ce = NaiveNextDay({p.ce.Year, p.ce.Month, p.ce.Day}, false);
        if (ce.y != t.ce.Year || ce.m != t.ce.Month || ce.d != t.ce.Day)
            Fail(t.jdn, "CE", "not the day after " + Text(p.ce));
        const Ymd jc = NaiveNextDay({p.jc.Year, p.jc.Month, p.jc.Day}, true);
        if (jc.y != t.jc.Year || jc.m != t.jc.Month || jc.d != t.jc.Day)
            Fail(t.jdn, "JC", "not the day after " + Text(p.jc));

        if (t.weekday != (p.weekday + 1) % 7) Fail(t.jdn, "weekday", "did not advance by one");

        const int isoWeeks = IsLongIsoYear(p.iso.Year) ? 53 : 52;
        const Ywd iso = NextWeekDate({p.iso.Year, p.iso.Week, p.iso.Weekday}, isoWeeks);
        if (iso.y != t.iso.Year || iso.w != t.iso.Week || iso.d != t.iso.Weekday)
            Fail(t.jdn, "ISO", "not the day after the previous week date");

        if (p.ordinal != 0 && t.ordinal != 0) {
            const bool next = p.ce.Year == t.ce.Year
                                  ? t.ordinal == p.ordinal + 1
                                  : t.ordinal == 1 &&
                                        p.ordinal == (NaiveLeap(p.ce.Year, false) ? 366 : 365) &&
                                        t.ce.Year == p.ce.Year + 1;
            if (!next) Fail(t.jdn, "ORD", "not the day after " + std::to_string(p.ordinal));
        }

        const int lpwWeeks = WeeksInLeapWeekYear(p.lpw.Year);
        if (lpwWeeks != 52 && lpwWeeks != 53) Fail(t.jdn, "LPW", "year length");
        const Ywd lpw = NextWeekDate({p.lpw.Year, p.lpw.Week, p.lpw.Weekday}, lpwWeeks);
        if (lpw.y != t.lpw.Year || lpw.w != t.lpw.Week || lpw.d != t.lpw.Weekday)
            Fail(t.jdn, "LPW", "not the day after the previous week date");

        const bool leap = IsLeapWeekYear(p.lpm.Year);
        const int monthDays = 7 * WeeksInLeapWeekMonth(p.lpm.Month, leap);
        Ymd lpm;
        if (p.lpm.Day < monthDays)
            lpm = {p.lpm.Year, p.lpm.Month, p.lpm.Day + 1};
        else if (p.lpm.Month < 12)
            lpm = {p.lpm.Year, p.lpm.Month + 1, 1};
        else
            lpm = {int64_t(p.lpm.Year) + 1, 1, 1};
        if (lpm.y != t.lpm.Year || lpm.m != t.lpm.Month || lpm.d != t.lpm.Day)
            Fail(t.jdn, "LPM", "not the day after the previous month date");
    }

    // Every form of the table of date forms written by its writer and read
    // back by its reader; then the suffixes, which the table's writers leave
    // out and the readers of CE, JC, LPW and LPM take, and Compute's own
    // reader of day numbers.
    void CheckText(const Day& t) {
        ++textChecks;
        const int32_t j = t.jdn;
        static const char* const dateSeps[3] = {"-", "/", "."};
        static const char* const thousSeps[3] = {",", ".", ""};
        const int64_t r = FloorMod(j, 54);
        const int16_t format = int16_t(r % 3);
        const char* sep = dateSeps[(r / 3) % 3];
        const char* thous = thousSeps[(r / 9) % 3];
        const bool suffix = (r / 27) % 2 == 1;
        const int16_t hyphen = int16_t(r % 2);
        const FormTextOptions options{format, hyphen, sep, thous, false};
        const std::string how = "\" sep \"" + std::string(sep) + "\" thousands \"" + thous + "\" format " +
                                std::to_string(format) + " hyphen " + std::to_string(hyphen);

        for (const DateForm& form : kDateForms) {
            if (!form.Holds(j)) continue;  // an ordinal date outside years 1 to 9999
            EuroDate written;
            written.Jdn = j;
            const std::string text = FormText(form, written, options);
            EuroDate read;
            const ReadStatus s = form.read(text, options, read);
            if (s != ReadStatus::Read || read.Jdn != j)
                Fail(j, (std::string(form.Abbreviation()) + " text").c_str(),
                     "\"" + text + "\"" + how + " read as status " + std::to_string(int(s)) + " jdn " +
                         std::to_string(read.Jdn));
        }

        if (suffix) {
            for (const EuroDate* d : {&t.ce, &t.jc}) {
                const std::string text = FormatEuroDate(*d, format, sep, thous, 1);
                EuroDate read;
                const int16_t kind = d == &t.ce ? CE : JC;
                const ReadStatus s = ParseDate(text, sep, kind, format, read);
                if (s != ReadStatus::Read || read.Jdn != j)
                    Fail(j, kind == CE ? "CE text" : "JC text",
                         "\"" + text + "\"" + how + " read as status " + std::to_string(int(s)));
            }
            const std::string lpwText = FormatLpw(t.lpw, 1);
            LeapWeekDate lpwRead;
            ReadStatus s = ParseLpw(lpwText, lpwRead);
            if (s != ReadStatus::Read || lpwRead.Jdn != j)
                Fail(j, "LPW text", "\"" + lpwText + "\" read as status " + std::to_string(int(s)));
            const std::string lpmText = FormatLpm(t.lpm, 1);
            LeapWeekDate lpmRead;
            s = ParseLpm(lpmText, lpmRead);
            if (s != ReadStatus::Read || lpmRead.Jdn != j)
                Fail(j, "LPM text", "\"" + lpmText + "\" read as status " + std::to_string(int(s)));
        }

        const std::string grouped = SeparateThousands(std::to_string(j), ",");
        int32_t value = 0;
        const ReadStatus s = ParseJdnText(grouped, value);
        // The Compute reader keeps the magnitude below 2,100,000,000, so the
        // two limits themselves read as out of range there.
        const bool atLimit = j == MinJdn || j == MaxJdn;
        if (atLimit ? s != ReadStatus::OutOfRange : (s != ReadStatus::Read || value != j))
            Fail(j, "JDN text",
                 "\"" + grouped + "\" read as status " + std::to_string(int(s)) + " value " +
                     std::to_string(value));
    }

    static std::string Text(const EuroDate& d) {
        return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
    }
};

bool ParseArg(const char* s, int64_t& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The leap week years beyond four digits are grouped as the locale
    // groups digits; the readers must take that back too.
    std::setlocale(LC_ALL, "");
    InitCalendarTables();
    int64_t from = MinJdn, to = MaxJdn, stride = 11, window = 0, every = 0;
    for (int i = 1; i < argc; ++i) {
        int64_t* target = nullptr;
        if (!std::strcmp(argv[i], "--from"))
            target = &from;
        else if (!std::strcmp(argv[i], "--to"))
            target = &to;
        else if (!std::strcmp(argv[i], "--text-stride"))
            target = &stride;
        else if (!std::strcmp(argv[i], "--window"))
            target = &window;
        else if (!std::strcmp(argv[i], "--every"))
            target = &every;
        if (!target || i + 1 >= argc || !ParseArg(argv[++i], *target)) {
            std::fprintf(stderr,
                         "usage: range_check [--from JDN] [--to JDN] [--text-stride N]\n"
                         "                   [--window W --every N]\n"
                         "  walks every JDN from..to (default %d..%d); every N-th day (default\n"
                         "  11, 0 for none) also writes each form as text and reads it back.\n"
                         "  With --window and --every: only W days in a row every N days, and\n"
                         "  the last W days.\n",
                         MinJdn, MaxJdn);
            return 2;
        }
    }
    if (from < MinJdn || to > MaxJdn || from > to || stride < 0) {
        std::fprintf(stderr, "range_check: the range must lie inside %d..%d\n", MinJdn, MaxJdn);
        return 2;
    }
    if ((window > 0) != (every > 0) || window < 0 || every < window) {
        std::fprintf(stderr, "range_check: --window W and --every N go together, 0 < W <= N\n");
        return 2;
    }
    if (window == 0) window = every = to - from + 1;  // one window: the whole range

    const auto started = std::chrono::steady_clock::now();
    Checker c;
    int64_t days = 0, windows = 0;
    // Walks first..last, checking the step into first from the day before.
    auto walk = [&](int64_t first, int64_t last) {
        Day prev{};
        bool havePrev = false;
        if (first > MinJdn) {
            prev = c.Convert(int32_t(first - 1));
            havePrev = true;
        }
        for (int64_t j = first; j <= last; ++j) {
            const Day t = c.Convert(int32_t(j));
            if (havePrev)
                c.CheckStep(prev, t);
            else
                c.CheckFields(t);
            if (stride > 0 && FloorMod(j, stride) == 0) c.CheckText(t);
            prev = t;
            havePrev = true;
            ++days;
        }
        ++windows;
    };
    int64_t walkedTo = from - 1;
    for (int64_t first = from; first <= to; first += every) {
        walkedTo = std::min(first + window - 1, to);
        walk(first, walkedTo);
    }
    if (walkedTo < to) walk(std::max(walkedTo + 1, to - window + 1), to);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The days the windows hold, counted apart from the walk: the walk
    // really ran over all of them.
    const int64_t starts = (to - from) / every + 1;
    const int64_t lastStart = from + (starts - 1) * every;
    const int64_t lastEnd = std::min(lastStart + window - 1, to);
    const int64_t expected = (starts - 1) * window + (lastEnd - lastStart + 1) +
                             (lastEnd < to ? std::min(window, to - lastEnd) : 0);
    std::printf("range %" PRId64 "..%" PRId64 " days %" PRId64 " text-checks %" PRId64 " failures %" PRId64
                " seconds %.1f windows %" PRId64 "\n",
                from, to, days, c.textChecks, c.failures, seconds, windows);
    if (days != expected) {
        std::printf("FAIL walked %" PRId64 " days, expected %" PRId64 "\n", days, expected);
        return 1;
    }
    return c.failures == 0 ? 0 : 1;
}
