// ParseIsoWeekDate: a text read as an ISO week date names a real week date
// of its day number, and its canonical texts (with and without hyphens)
// read back to the same day.
#include "calendar/iso_ordinal.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IsoWeekDate iso;
    const ReadStatus status = ParseIsoWeekDate(AsText(data, size), iso);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    (void)ClassifyIsoWeekText(AsText(data, size));
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(iso.Valid == 1);
    FUZZ_CHECK(iso.Week >= 1 && iso.Week <= 53);
    FUZZ_CHECK(iso.Weekday >= 1 && iso.Weekday <= 7);
    IsoWeekDate check;
    check.Jdn = iso.Jdn;
    JdnToIsoWeekDate(check);
    FUZZ_CHECK(check.Year == iso.Year && check.Week == iso.Week && check.Weekday == iso.Weekday);
    for (int16_t hyphen = 0; hyphen <= 1; ++hyphen) {
        const std::string text = FormatIsoWeekDate(iso, hyphen);
        IsoWeekDate again;
        FUZZ_CHECK(ParseIsoWeekDate(text, again) == ReadStatus::Read);
        FUZZ_CHECK(again.Jdn == iso.Jdn);
    }
    return 0;
}
