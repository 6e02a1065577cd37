#include "calendar/date_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "calendar/engine.h"

namespace {

// Every text is put together in place: the lengths of its pieces first, then
// each piece written where it belongs, so that writing a date costs no
// allocation and no second pass over the text.

// A separator, a day or a month: one or two characters as plain stores,
// anything longer by memcpy.
char* Put(char* p, const char* text, size_t size) {
    if (size == 1) {
        p[0] = text[0];
    } else if (size == 2) {
        p[0] = text[0];
        p[1] = text[1];
    } else {
        std::memcpy(p, text, size);
    }
    return p + size;
}

// Day or month: at least two digits with a leading zero, as "%02d" writes
// them; any other value in plain decimal.
struct Field {
    char text[12];
    size_t size;
};

inline Field TwoDigits(int32_t value) {
    Field f;
    if (uint32_t(value) <= 99) {
        digit_pairs::Put(f.text, uint32_t(value));
        f.size = 2;
    } else {
        f.size = size_t(std::to_chars(f.text, f.text + sizeof f.text, value).ptr - f.text);
    }
    return f;
}

// Decimal digits of v, without a loop.
size_t DigitCount(uint32_t v) {
    static constexpr uint32_t kPowers[10] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
    v |= 1;                                                           // the same count, and a bit for clz
    const uint32_t t = uint32_t(32 - __builtin_clz(v)) * 1233 >> 12;  // about log10 of 2^bits
    return t + 1 - (v < kPowers[t]);
}

// The year text: "-" when negative, the digits of magnitude with group
// between groups of three (none for group 0), in parentheses when paren.
struct Year {
    uint32_t magnitude;
    bool negative;
    bool paren;
    char group;
    size_t digits;
    size_t size;
};

Year YearOf(int32_t year, char group, bool paren) {
    Year y;
    const uint32_t sign = uint32_t(year >> 31);  // all ones when negative: no branch
    y.magnitude = (uint32_t(year) ^ sign) - sign;
    y.negative = sign != 0;
    y.paren = paren;
    y.group = group;
    y.digits = DigitCount(y.magnitude);
    y.size = y.digits + (group != '\0' ? (y.digits - 1) / 3 : 0) + size_t(y.negative) + (paren ? 2 : 0);
    return y;
}

// Writes the year into [out, out + y.size).
inline char* PutYear(char* out, const Year& y) {
    char* p = out + y.size;  // written backwards
    // The sign goes in first, where the first digit lands when there is none:
    // no branch on the sign.
    if (y.paren) {  // only for a negative year
        out[0] = '(';
        *--p = ')';
    }
    out[y.paren] = '-';
    uint32_t v = y.magnitude;
    if (y.group == '\0') {
        while (v >= 100) {
            p -= 2;
            digit_pairs::Put(p, v % 100);
            v /= 100;
        }
    } else {
        while (v >= 1000) {
            const uint32_t r = v % 1000;
            v /= 1000;
            p -= 3;
            p[0] = char('0' + r / 100);
            digit_pairs::Put(p + 1, r % 100);
            *--p = y.group;
        }
        if (v >= 100) {
            p -= 2;
            digit_pairs::Put(p, v % 100);
            v /= 100;
        }
    }
    if (v >= 10) {
        p -= 2;
        digit_pairs::Put(p, v);
    } else {
        *--p = char('0' + v);
    }
    return out + y.size;
}

// " CE" or " JC" when the text asks for its calendar, else nothing.
const char* CalendarSuffix(int32_t letter, int16_t suffix) {
    if (suffix == 0) return nullptr;
    return letter == LetterJulian ? " JC" : letter == LetterGregorian ? " CE" : nullptr;
}

}  // namespace

size_t FormatAnyEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                         std::string_view thousSep, int16_t suffix, char* out, size_t capacity) {
    const Field day = TwoDigits(d.Day);
    const Field month = TwoDigits(d.Month);
    // A separator that is also the date separator would make the text
    // unreadable (12.345.05.17), so such a year stays ungrouped; grouping
    // uses the separator's first character.
    const bool clash = !thousSep.empty() && !dateSep.empty() && thousSep[0] == dateSep[0];
    const char group = clash || thousSep.empty() ? '\0' : thousSep[0];
    // Beyond four digits either way (one compare, no branch on the sign).
    const bool grouped = uint32_t(d.Year) + 9999u > 19998u;
    const Year year = YearOf(d.Year, grouped ? group : '\0', format != YMD && d.Year < 0);
    const char* const calendar = CalendarSuffix(d.Calendar, suffix);
    const size_t calendarSize = calendar != nullptr ? 3 : 0;
    const size_t size = year.size + month.size + day.size + 2 * dateSep.size() + calendarSize;
    if (size > capacity) return size;

    char* p = out;
    if (format == YMD) {
        p = PutYear(p, year);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, month.text, month.size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, day.text, day.size);
    } else {
        const Field& first = format == DMY ? day : month;
        const Field& second = format == DMY ? month : day;
        p = Put(p, first.text, first.size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = Put(p, second.text, second.size);
        p = Put(p, dateSep.data(), dateSep.size());
        p = PutYear(p, year);
    }
    if (calendar != nullptr) std::memcpy(p, calendar, 3);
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

size_t SeparateThousands(std::string_view number, std::string_view separator, char* out, size_t capacity) {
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
        ok = separate_thousands(text, static_cast<unsigned char>(separator[0]), grouped) == Grouped;
    }
    // An empty separator, or a text the engine cannot group, is written as
    // it came rather than lost.
    const std::string_view result = ok ? std::string_view(grouped, std::strlen(grouped)) : number;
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
