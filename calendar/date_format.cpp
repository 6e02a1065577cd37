#include "calendar/date_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "calendar/engine.h"

namespace {

// Every text is put together in place from its pieces' lengths, so that
// writing a date costs no allocation and no second pass.

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Day or month: at least two digits with a leading zero, as "%02d" writes
// them; any other value in plain decimal.
struct Field {
    char text[12];
    size_t size;
};

Field TwoDigits(int32_t value) {
    Field f;
    if (uint32_t(value) <= 99) {
        std::memcpy(f.text, kDigitPairs + 2 * value, 2);
        f.size = 2;
    } else {
        f.size = size_t(std::to_chars(f.text, f.text + sizeof f.text, value).ptr - f.text);
    }
    return f;
}

// The year in decimal with group between groups of three digits (none for
// group 0), a "-" in front when negative, in parentheses when paren.
struct YearText {
    char buffer[20];
    size_t start;  // the text is buffer[start ..]
    const char* text() const { return buffer + start; }
    size_t size() const { return sizeof buffer - start; }
};

YearText YearOf(int32_t year, char group, bool paren) {
    // Written backwards from the end of the buffer.
    YearText y;
    char* p = y.buffer + sizeof y.buffer;
    if (paren) *--p = ')';
    uint32_t v = year < 0 ? 0u - uint32_t(year) : uint32_t(year);
    int digits = 0;
    do {
        if (group != '\0' && digits > 0 && digits % 3 == 0) *--p = group;
        *--p = char('0' + v % 10);
        v /= 10;
        ++digits;
    } while (v != 0);
    if (year < 0) *--p = '-';
    if (paren) *--p = '(';
    y.start = size_t(p - y.buffer);
    return y;
}

char* Put(char* out, const char* text, size_t size) {
    std::memcpy(out, text, size);
    return out + size;
}

}  // namespace

size_t FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                      std::string_view thousSep, int16_t suffix, char* out, size_t capacity) {
    const Field day = TwoDigits(d.Day);
    const Field month = TwoDigits(d.Month);
    // A separator that is also the date separator would make the text
    // unreadable (12.345.05.17), so such a year stays ungrouped; grouping
    // uses the separator's first character.
    const bool clash = !thousSep.empty() && !dateSep.empty() && thousSep[0] == dateSep[0];
    const bool grouped = (d.Year > 9999 || d.Year < -9999) && !clash && !thousSep.empty();
    const YearText year = YearOf(d.Year, grouped ? thousSep[0] : '\0', format != YMD && d.Year < 0);
    const char* const calendar =
        suffix == 0 ? "" : d.Calendar == LetterJulian ? " JC" : d.Calendar == LetterGregorian ? " CE" : "";
    const size_t calendarSize = std::strlen(calendar);
    const size_t size = year.size() + month.size + day.size + 2 * dateSep.size() + calendarSize;
    if (size > capacity) return size;

    const Field* first = &month;
    const Field* second = &day;
    if (format == DMY) std::swap(first, second);
    char* p = out;
    if (format == YMD) {
        p = Put(p, year.text(), year.size());
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, month.text, month.size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, day.text, day.size);
    } else {
        p = Put(p, first->text, first->size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, second->text, second->size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, year.text(), year.size());
    }
    Put(p, calendar, calendarSize);
    return size;
}

std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix) {
    char buffer[EuroDateTextCapacity];
    const size_t size = FormatEuroDate(d, format, dateSep, thousSep, suffix, buffer, sizeof buffer);
    if (size <= sizeof buffer) return std::string(buffer, size);
    std::string text(size, '\0');
    FormatEuroDate(d, format, dateSep, thousSep, suffix, text.data(), size);
    return text;
}

size_t SeparateThousands(std::string_view number, std::string_view separator, char* out,
                         size_t capacity) {
    // The engine reads the number up to a NUL; past 31 characters it can
    // only refuse it, so a copy of at most that many is enough.
    char grouped[20];
    bool ok = false;
    if (!separator.empty()) {
        char text[32];
        const size_t n = std::min(number.size(), sizeof text - 1);
        std::memcpy(text, number.data(), n);
        text[n] = '\0';
        std::memset(grouped, ' ', sizeof grouped);
        ok = separate_thousands(text, static_cast<unsigned char>(separator[0]), grouped) == 0;
    }
    // An empty separator, or a text the engine cannot group, is written as
    // it came rather than lost.
    const std::string_view result =
        ok ? std::string_view(grouped, std::strlen(grouped)) : number;
    if (result.size() <= capacity) std::memcpy(out, result.data(), result.size());
    return result.size();
}

std::string SeparateThousands(const std::string& number, std::string_view separator) {
    char buffer[32];
    const size_t size = SeparateThousands(number, separator, buffer, sizeof buffer);
    if (size <= sizeof buffer) return std::string(buffer, size);
    return number;  // only an ungrouped text is longer than any grouped one
}

void TruncateAtNul(std::string& text) {
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.erase(nul);
}
