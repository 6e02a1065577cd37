// ParseLpw: a text read as a leap week date is the week date of its day
// number, and its canonical text (with and without suffix) reads back.
#include "calendar/leap_week.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LeapWeekDate d;
    const ReadStatus status = ParseLpw(AsText(data, size), d);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(d.Week >= 1 && d.Week <= WeeksInLeapWeekYear(d.Year));
    FUZZ_CHECK(d.Weekday >= 1 && d.Weekday <= 7);
    LeapWeekDate check;
    check.Jdn = d.Jdn;
    JdnToLpw(check);
    FUZZ_CHECK(check.Year == d.Year && check.Week == d.Week && check.Weekday == d.Weekday);
    for (int16_t suffix = 0; suffix <= 1; ++suffix) {
        LeapWeekDate again;
        FUZZ_CHECK(ParseLpw(FormatLpw(d, suffix), again) == ReadStatus::Read);
        FUZZ_CHECK(again.Jdn == d.Jdn);
    }
    return 0;
}
