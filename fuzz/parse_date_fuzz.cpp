// ParseDate in every kind (CE, JC, JDN), date format and separator.
// Byte 0 chooses: kind = b % 3, format = (b / 3) % 3, separator = (b / 9) % 4
// ("-", "/", "." or, for 3, byte 1 as the separator); the rest is the text.
// A text read as a CE/JC date must be a real date that converts back to its
// JDN and whose canonical text reads back to the same day.
#include "calendar/date_format.h"
#include "calendar/date_parse.h"
#include "calendar/date_record.h"
#include "fuzz/fuzz_check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const int16_t kinds[3] = {CE, JC, JDN};
    static const char* const seps[3] = {"-", "/", "."};
    const uint8_t b = data[0];
    const int16_t kind = kinds[b % 3];
    const int16_t format = int16_t((b / 3) % 3);
    const int sepIndex = (b / 9) % 4;
    size_t skip = 1;
    std::string sep;
    if (sepIndex < 3) {
        sep = seps[sepIndex];
    } else {
        if (size < 2) return 0;
        sep.assign(1, char(data[1]));
        skip = 2;
    }
    const std::string_view text = AsText(data + skip, size - skip);

    EuroDate d;
    const ReadStatus status = ParseDate(text, sep, kind, format, d);
    FUZZ_CHECK(status == ReadStatus::Read || status == ReadStatus::NotValid ||
               status == ReadStatus::OutOfRange);
    if (kind != JDN) {
        // The inline readers of the usual text read what ParseDate reads,
        // the canonical one only a text written back unchanged, and both
        // leave the record alone where they decline.
        const bool julian = kind == JC;
        EuroDate usual{7, 7, 7, 7, 7, 7}, canonical{7, 7, 7, 7, 7, 7};
        const EuroDate untouched = usual;
        const auto same = [](const EuroDate& a, const EuroDate& b) {
            return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Calendar == b.Calendar &&
                   a.Jdn == b.Jdn && a.Reserved == b.Reserved;
        };
        if (ReadUsualEuroText(text, sep, format, julian, usual)) {
            FUZZ_CHECK(status == ReadStatus::Read &&
                       same(usual, EuroDate{d.Year, d.Month, d.Day, d.Calendar, d.Jdn, untouched.Reserved}));
        } else {
            FUZZ_CHECK(same(usual, untouched));
        }
        if (ReadUsualEuroText<true>(text, sep, format, julian, canonical)) {
            FUZZ_CHECK(same(canonical, usual));
            FUZZ_CHECK(FormatEuroDate(canonical, format, sep, ",", 0) == text);
        } else {
            FUZZ_CHECK(same(canonical, untouched));
        }
    }
    if (status != ReadStatus::Read) return 0;
    if (kind == JDN) {
        FUZZ_CHECK(d.Jdn >= MinJdn && d.Jdn <= MaxJdn);
        return 0;
    }
    const bool julian = kind == JC;
    FUZZ_CHECK(d.Calendar == (julian ? LetterJulian : LetterGregorian));
    FUZZ_CHECK(d.Year >= -MaxAbsYear && d.Year <= MaxAbsYear);
    FUZZ_CHECK(d.Month >= 1 && d.Month <= 12);
    FUZZ_CHECK(d.Day >= 1 && d.Day <= 31);
    EuroDate back{d.Year, d.Month, d.Day, d.Calendar, 0, 0};
    FUZZ_CHECK(EuroDateToJdn(back) == d.Jdn);
    EuroDate forth;
    forth.Calendar = d.Calendar;
    forth.Jdn = d.Jdn;
    JdnToEuroDate(forth);
    FUZZ_CHECK(forth.Year == d.Year && forth.Month == d.Month && forth.Day == d.Day);

    // The text the program writes back into the field reads as the same day.
    static const char* const thous[3] = {",", ".", ""};
    const std::string canonical = FormatEuroDate(d, format, sep, thous[(b / 36) % 3], 1);
    EuroDate again;
    FUZZ_CHECK(ParseDate(canonical, sep, kind, format, again) == ReadStatus::Read);
    FUZZ_CHECK(again.Jdn == d.Jdn);
    return 0;
}
