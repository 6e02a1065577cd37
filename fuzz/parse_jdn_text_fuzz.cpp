// ParseJdnText: any text; one of the three read states, and a day number
// read has a magnitude below 2,100,000,000 and round-trips through its
// plain decimal text.
#include "calendar/date_parse.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t value = 0;
    const ReadStatus status = ParseJdnText(AsText(data, size), value);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (status != ReadStatus::Read) return 0;
    FUZZ_CHECK(value > -2'100'000'000 && value < 2'100'000'000);
    int32_t again = 0;
    FUZZ_CHECK(ParseJdnText(std::to_string(value), again) == ReadStatus::Read && again == value);
    return 0;
}
