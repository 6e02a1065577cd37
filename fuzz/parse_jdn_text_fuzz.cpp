// ParseJdnText: any text; status 1, 0 or -1, and a day number read with
// status 1 has a magnitude below 2,100,000,000 and round-trips through its
// plain decimal text.
#include "calendar/date_parse.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t value = 0;
    const int16_t status = ParseJdnText(AsText(data, size), value);
    FUZZ_CHECK(status == 1 || status == 0 || status == -1);
    if (status != 1) return 0;
    FUZZ_CHECK(value > -2'100'000'000 && value < 2'100'000'000);
    int32_t again = 0;
    FUZZ_CHECK(ParseJdnText(std::to_string(value), again) == 1 && again == value);
    return 0;
}
