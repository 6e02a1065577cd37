// Prints the days a holiday rule file gives in each year of a span, one a
// line: "2021-12-27" for a day off, "2021-12-27 working" for a working day.
// The reference test compares them with another library's holidays. A file
// that gives any message is refused (exit 1), so that a region file stays
// clean. Usage: holiday_rules_dump FILE FIRST_YEAR LAST_YEAR
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/engine_core.h"
#include "workdays/holiday_messages.h"
#include "workdays/holiday_rules.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: holiday_rules_dump FILE FIRST_YEAR LAST_YEAR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    if (text.size() > MaxHolidayFileBytes) {
        std::fprintf(stderr, "%s: too large\n", argv[1]);
        return 1;
    }
    const HolidayRulesReadResult r = ReadHolidayRules(text);
    for (const HolidayRuleMessage& m : r.messages)
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], m.line, EnglishHolidayRuleMessage(m.kind));
    if (!r.messages.empty()) return 1;
    const long first = std::strtol(argv[2], nullptr, 10), last = std::strtol(argv[3], nullptr, 10);
    if (first < -MaxAbsYear || last > MaxAbsYear || first > last) {
        std::fprintf(stderr, "years out of range\n");
        return 2;
    }
    for (long year = first; year <= last; ++year) {
        for (const RuleDay& d : HolidayRuleDaysOfYear(r.rules, int32_t(year))) {
            const engine_core::Civil c = engine_core::GregorianFromJdn(d.jdn);
            std::printf("%04d-%02d-%02d%s\n", c.year, c.month, c.day, d.working ? " working" : "");
        }
    }
    return 0;
}
