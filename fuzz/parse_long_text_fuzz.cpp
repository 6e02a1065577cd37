// ParseLongText: any text; the status is one of the three read states, a
// value read lies inside the day-number limits and is the number of the
// text's digits, and a text that is no number gives the value 0.
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "calendar/text_utils.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    ReadStatus status = ReadStatus(99);
    const int32_t value = ParseLongText(text, status);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (status == ReadStatus::NotValid) FUZZ_CHECK(value == 0);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(value >= MinJdn && value <= MaxJdn);
    // The digits that make the value: those CleanNumber keeps.
    const std::string kept = CleanNumber(text, true, false);
    const bool negative = !kept.empty() && kept[0] == '-';
    int64_t expected = 0;
    for (char c : kept)
        if (c >= '0' && c <= '9') expected = expected * 10 + (c - '0');
    FUZZ_CHECK((negative ? -expected : expected) == value);
    return 0;
}
