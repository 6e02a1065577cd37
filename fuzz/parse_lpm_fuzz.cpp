// ParseLpm: a text read as a leap week month date is the month date of its
// day number, and its canonical text (with and without suffix) reads back.
#include "calendar/leap_week.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LeapWeekDate d;
    const ReadStatus status = ParseLpm(AsText(data, size), d);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(d.Month >= 1 && d.Month <= 12);
    FUZZ_CHECK(d.Day >= 1 && d.Day <= 7 * WeeksInLeapWeekMonth(d.Month, IsLeapWeekYear(d.Year)));
    LeapWeekDate check;
    check.Jdn = d.Jdn;
    FUZZ_CHECK(JdnToLpm(check));
    FUZZ_CHECK(check.Year == d.Year && check.Month == d.Month && check.Day == d.Day);
    for (int16_t suffix = 0; suffix <= 1; ++suffix) {
        LeapWeekDate again;
        FUZZ_CHECK(ParseLpm(FormatLpm(d, suffix), again) == ReadStatus::Read);
        FUZZ_CHECK(again.Jdn == d.Jdn);
    }
    return 0;
}
