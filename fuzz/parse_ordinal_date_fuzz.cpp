// ParseOrdinalDate: byte 0 is the hyphen option (odd: hyphen), the rest the
// text. A text read as an ordinal date is a day of years 1 to 9999 whose
// canonical text reads back to the same day.
#include "calendar/date_record.h"
#include "calendar/iso_ordinal.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int16_t hyphen = int16_t(data[0] & 1);
    const std::string_view text = AsText(data + 1, size - 1);
    EuroDate d;
    const ReadStatus status = ParseOrdinalDate(text, hyphen, d);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    (void)ClassifyOrdinalText(text);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(d.Calendar == LetterGregorian);
    FUZZ_CHECK(d.Year >= 1 && d.Year <= 9999);
    FUZZ_CHECK(d.Jdn >= JdnOfYear1 && d.Jdn <= JdnOfYear9999End);
    EuroDate copy = d;
    const int16_t day = DayOfYear(copy);
    FUZZ_CHECK(day >= 1 && day <= 366);
    FUZZ_CHECK(OrdinalToJdn(d.Year, day) == d.Jdn);
    const std::string canonical = FormatOrdinalDate(d.Year, day, hyphen);
    EuroDate again;
    FUZZ_CHECK(ParseOrdinalDate(canonical, hyphen, again) == ReadStatus::Read);
    FUZZ_CHECK(again.Jdn == d.Jdn);
    return 0;
}
