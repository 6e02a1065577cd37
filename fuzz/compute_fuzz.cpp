// One Compute on an in-memory window with three fuzzed fields and fuzzed
// options, then a second Compute on whatever the first left in the fields
// (the user pressing Compute again). Byte 0 picks the two fields' forms,
// byte 1 the date format, the separators and the language, byte 2 the check
// boxes, days or months and the answer to the which-field-to-clear dialog,
// and with its top bit the user's days off (a weekend of Friday and
// Saturday, holidays of every kind, near and at both ends of the range,
// and rule lines of every kind of counting);
// the rest is the first date, the difference and the second date, split at
// the first two TABs.
#include "calendar/date_record.h"
#include "compute/compute.h"
#include "compute/days_off_in_force.h"
#include "compute/memory_window.h"
#include "compute/start_up_tables.h"
#include "compute/validation_messages.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_options.h"
#include "workdays/holiday_rules.h"
#include "text/program_text.h"
#include "text/translation.h"

#include <memory>
#include <string>

namespace {

const DaysOffInForce* FuzzDaysOff() {
    static const std::shared_ptr<const DaysOffInForce> daysOff = [] {
        DaysOff off;
        off.weekend = WeekdayBit(5) | WeekdayBit(6);
        for (int32_t j : {2460448, 2460449, 2460450, 2460455, 2460451 + 7, MinJdn, MinJdn + 3, MaxJdn,
                          MaxJdn - 1, 0, -1'000'000'000, 1'000'000'000})
            off.holidays.days.push_back({j, "day"});
        off.holidays.yearly.push_back({1, 1, "new year"});
        off.holidays.yearly.push_back({2, 29, "leap day"});
        off.holidays.rules.push_back({{0, 150, 146'096}, "rule"});
        NormalizeHolidays(off.holidays);
        // Rule lines: Easter, a substitute, rules walked year by year
        // (within a few centuries, so that no input waits for millions of
        // years to be walked), a make-up working day.
        off.holidays.ruleLines = ReadHolidayRules(
                                     "easter+1 Easter Monday\n--12-25;observed=monday Christmas\n"
                                     "easter+39;from=1900;until=2600 Ascension\n--05-01 May Day\n"
                                     "orthodox-easter-2;from=1500;until=3000 Good Friday\n"
                                     "2024-05-18;kind=working Working Saturday\n")
                                     .rules;
        auto d = std::make_shared<DaysOffInForce>();
        d->prepared = PrepareWorkingDays(off);
        d->daysOff = std::move(off);
        d->holidayFile = "holidays.txt";
        return d;
    }();
    return daysOff.get();
}

bool Initialise() {
    // The program text file lies beside the fuzz target, as beside qvx.
    FUZZ_CHECK(LoadProgramTextsAndTables("qvx.dat") > 0);
    // Nothing may depend on the real today.
    SetLocalDateSource([] { return std::string("2024-05-17"); });
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Initialise();
    (void)ready;
    if (size < 3) return 0;
    MemoryWindow w;
    w.options = FuzzedOptions(data);
    SetFuzzedModuleOptions(data);
    w.daysSelected = ((data[2] >> 4) & 1) == 0;
    w.clearAnswer = FuzzedClearChoice(data);
    if (data[2] & 0x80) w.options.daysOff = FuzzDaysOff();

    std::string_view rest = AsText(data + 3, size - 3);
    for (int f = 0; f < 3; ++f) {
        const size_t tab = f < 2 ? rest.find('\t') : std::string_view::npos;
        w.field[f] = std::string(rest.substr(0, tab));
        rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }

    ComputeState s;
    for (int round = 0; round < 2; ++round) {
        const size_t before = w.output.size();
        cmdCompute_Click(w, s);
        // The pane only grows, and its caret stays inside it.
        FUZZ_CHECK(w.output.size() >= before);
        FUZZ_CHECK(w.OutputLength() >= 0);
        FUZZ_CHECK(w.insertionPoint >= 0 && w.insertionPoint <= w.OutputLength());
        for (const ShownMessage& m : w.messages) FUZZ_CHECK(!m.text.empty());
    }
    return 0;
}
