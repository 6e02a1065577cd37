// Reading the worst iCalendar files there are: rules on long events, rules
// that give no day or take much work, files of the largest size full of
// rules, periods of many cycles, long names on many days; each read and
// laid out for counting. The goal is a few seconds and a few hundred MB at
// most for any file within the size bound. peak_MB is the process's peak
// resident memory so far: run one case a process (--benchmark_filter) for
// its own figure.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

#include "workdays/holiday_ics.h"
#include "workdays/holiday_messages.h"
#include "workdays/working_days.h"

namespace {

std::string Event(const std::string& lines, const std::string& name = "bench") {
    return "BEGIN:VEVENT\r\nUID:x@bench\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:" + name + "\r\n" + lines +
           "END:VEVENT\r\n";
}

std::string Calendar(const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// Events repeated up to the file-size bound.
std::string Filled(const std::string& event) {
    std::string events;
    const size_t room = MaxHolidayFileBytes - 200;
    events.reserve(room);
    while (events.size() + event.size() <= room) events += event;
    return Calendar(events);
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void Read(benchmark::State& state, const std::string& text) {
    size_t days = 0, messages = 0;
    std::string last;
    for (auto _ : state) {
        HolidayReadResult r = ReadHolidayCalendar(text);
        DaysOff off;
        off.holidays = std::move(r.holidays);
        NormalizeHolidays(off.holidays);
        const WorkingDays w = PrepareWorkingDays(off);
        benchmark::DoNotOptimize(w.hasWorkingDays);
        days = off.holidays.days.size();
        for (const CycleHoliday& rule : off.holidays.rules) days += rule.days.size();
        messages = r.messages.size();
        if (!r.messages.empty()) last = EnglishHolidayMessage(r.messages.back().kind);
    }
    state.SetLabel(last);
    state.counters["bytes"] = double(text.size());
    state.counters["days"] = double(days);
    state.counters["messages"] = double(messages);
    state.counters["peak_MB"] = PeakMegabytes();
}

const std::string kDaily = "RRULE:FREQ=DAILY\r\n";

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

void BM_DailyOn100YearEvent(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nDTEND;VALUE=DATE:21240101\r\n" + kDaily)));
}
void BM_DailyOfDuration99999Days(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nDURATION:P99999D\r\n" + kDaily)));
}
void BM_MonthlyOfDuration99999Days(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nDURATION:P99999D\r\nRRULE:FREQ=MONTHLY\r\n")));
}
void BM_SecondlyOnNoDay(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=SECONDLY;COUNT=10;BYMONTH=2;BYMONTHDAY=30\r\n")));
}
void BM_MinutelyOnNoDay(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MINUTELY;COUNT=10;BYMONTH=2;BYMONTHDAY=30\r\n")));
}
void BM_HourlyOnNoDay(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=HOURLY;COUNT=10;BYMONTH=2;BYMONTHDAY=30\r\n")));
}
// 100 rules that never give a day, about 10 KB.
void BM_HundredDailyOnNoDay(benchmark::State& s) {
    std::string events;
    for (int i = 0; i < 100; ++i)
        events += Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=5;BYMONTH=2;BYMONTHDAY=30\r\n");
    Read(s, Calendar(events));
}
// 16 MiB of rules that each look at every day of 37 cycles: the work bound of the file.
void BM_FullFileOfCostlyRules(benchmark::State& s) {
    Read(s, Filled(Event(
                "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=HOURLY;INTERVAL=37;COUNT=5;BYMONTH=2;BYMONTHDAY=30\r\n")));
}
// 16 MiB of daily rules from different first days: each a layout of 400 years.
void BM_FullFileOfDailyRules(benchmark::State& s) {
    std::string events;
    const size_t room = MaxHolidayFileBytes - 200;
    for (int i = 0; events.size() + 200 < room; ++i)
        events += Event("DTSTART;VALUE=DATE:" + std::to_string(20000101 + 10000 * (i % 80)) +
                        "\r\nRRULE:FREQ=DAILY;INTERVAL=3\r\n");
    Read(s, Calendar(events));
}
// 16 MiB of yearly one-day events from different first days.
void BM_FullFileOfYearlyRules(benchmark::State& s) {
    std::string events;
    const size_t room = MaxHolidayFileBytes - 200;
    for (int i = 0; events.size() + 200 < room; ++i)
        events += Event("DTSTART;VALUE=DATE:" + std::to_string(10000000 + 10000 * (i % 8000) + 101 + i % 28) +
                        "\r\nRRULE:FREQ=YEARLY;BYMONTH=" + std::to_string(1 + i % 12) + "\r\n");
    Read(s, Calendar(events));
}
// Periods of 397 and 399 cycles (almost 160,000 years), from a first day.
void BM_LongestPeriods(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;INTERVAL=397\r\n") +
                     Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;INTERVAL=399\r\n") +
                     Event("DTSTART;VALUE=DATE:20240102\r\nRRULE:FREQ=WEEKLY;INTERVAL=397\r\n")));
}
// A name of 1,000 characters on as many days as fit.
void BM_LongNameOnManyDays(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;COUNT=2000000\r\n",
                           std::string(990, 'x'))));
}
// A million days of one-day events with COUNT: the entry bound.
void BM_MillionDays(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;COUNT=999999\r\n")));
}

// The files that cost libical most memory within the bounds (ics_scan.h):
// 500 dates after almost 16 MiB of parameters, which libical copies for
// each value;
void BM_ListAfterLongParameters(benchmark::State& s) {
    std::string dates;
    for (int i = 0; i < 500; ++i) dates += std::string(i ? "," : "") + std::to_string(20300101 + 10000 * (i % 50) + i / 50);
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;COUNT=5000\r\nEXDATE;VALUE=DATE;X-PAD=" +
                           std::string(MaxHolidayFileBytes - 8000, 'p') + ":" + dates + "\r\n")));
}
// one value of almost 16 MiB, on one line or folded;
void BM_LongValue(benchmark::State& s) {
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nDESCRIPTION:" +
                           std::string(MaxHolidayFileBytes - 400, 'd') + "\r\n")));
}
void BM_LongFoldedValue(benchmark::State& s) {
    std::string folded;
    while (folded.size() + 400 < MaxHolidayFileBytes) folded += std::string(74, 'f') + "\r\n ";
    Read(s, Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nSUMMARY:" + folded + "\r\n")));
}
// 99,998 small events (the bound of BEGIN lines), weighing 10 each;
void BM_ManySmallEvents(benchmark::State& s) {
    std::string events;
    for (int i = 0; i < 99'998; ++i)
        events += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:" + std::to_string(20000101 + 10000 * (i % 80) + i % 28) +
                  "\r\nSUMMARY:holiday " + std::to_string(i % 1000) + "\r\nX-A:1\r\nX-B:2\r\nX-C:3\r\nX-D:4\r\n"
                  "X-E:5\r\nX-F:6\r\nX-G:7\r\nEND:VEVENT\r\n";
    Read(s, Calendar(events));
}
// 99 events near the bound of one event's weight, 9,502 values each.
void BM_EventsOfMostValues(benchmark::State& s) {
    std::string events;
    const std::string list = "CATEGORIES:" + std::string(999, 'c') + Repeat(",c", 499) + "\r\n";
    for (int i = 0; i < 99; ++i)
        events += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:" + std::to_string(20240101 + i % 28) + "\r\n" +
                  Repeat(list, 19) + "END:VEVENT\r\n";
    Read(s, Calendar(events));
}

}  // namespace

BENCHMARK(BM_DailyOn100YearEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyOfDuration99999Days)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyOfDuration99999Days)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondlyOnNoDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinutelyOnNoDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourlyOnNoDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredDailyOnNoDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFileOfCostlyRules)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FullFileOfDailyRules)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FullFileOfYearlyRules)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongestPeriods)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongNameOnManyDays)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MillionDays)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListAfterLongParameters)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongValue)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongFoldedValue)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ManySmallEvents)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EventsOfMostValues)->Unit(benchmark::kMillisecond)->Iterations(1);
