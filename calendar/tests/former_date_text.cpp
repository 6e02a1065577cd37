// The former reader and writer, copied as they stood, with the text
// utilities and engine functions they called (the day number of a date
// comes from the engine's exact 64-bit arithmetic).
#include "calendar/tests/former_date_text.h"

#include <cstring>

#include "calendar/engine_core.h"

namespace former {

namespace {

// ---- text utilities

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Drops the space character alone; tabs and other blanks stay in the text.
std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string KeepOnly(std::string_view text, std::string_view set) {
    std::string out;
    for (char c : text)
        if (InSet(c, set)) out += c;
    return out;
}

// A sign counts when it is first among the kept characters, not in the original text: "a-12-3" is
// filtered to "-12-3" and becomes "-123" if minus is allowed.
std::string CleanNumber(std::string_view text, bool minusAllowed, bool plusAllowed) {
    const std::string kept = KeepOnly(text, "0123456789-+");
    std::string out;
    out.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        if (IsDigit(c) || (i == 0 && ((c == '-' && minusAllowed) || (c == '+' && plusAllowed)))) out += c;
    }
    return out;
}

// Counts without overlap, so "aa" occurs once in "aaa". Empty text or an empty part gives 0, which
// also keeps the search loop from matching an empty part forever.
int32_t CountOccurrences(std::string_view text, std::string_view part) {
    if (text.empty() || part.empty()) return 0;
    int32_t count = 0;
    if (part.size() == 1) {
        for (const char c : text) count += c == part[0];
        return count;
    }
    for (size_t pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size()))
        ++count;
    return count;
}

// Filters in place. The write position cannot overtake the read position, so no character is
// overwritten before it has been looked at.
void KeepDateCharacters(std::string& text, std::string_view separator) {
    size_t kept = 0;
    for (const char c : text) {
        bool keep = (c >= '0' && c <= '9') || c == '-';
        for (size_t i = 0; !keep && i < separator.size(); ++i) keep = separator[i] == c;
        if (keep) text[kept++] = c;
    }
    text.resize(kept);
}

// ---- engine

bool IsJulianLetter(int32_t letter) { return letter == LetterJulian; }

// Works for year 0 and negative years because remainders are just compared with 0: -4 % 4 is 0, so
// -4 is a leap year.
bool IsLeap(int64_t year, bool julian) {
    if (julian) return year % 4 == 0;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table; str_to_date checks that first.
int32_t MonthLength(int64_t year, int32_t month, bool julian) {
    static constexpr int8_t kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeap(year, julian)) return 29;
    return kLength[month - 1];
}

bool IsKnownLetter(int32_t letter) {
    return letter == LetterGregorian || letter == LetterJulian || letter == LetterUnset;
}

// Moves p past the digits it reads. Without a digit at p it returns false and leaves both p and
// value alone.
bool ReadDigits(const char*& p, int64_t& value) {
    // Once value reaches the cap, further digits are skipped but still consumed. The value stays
    // below 10^13, which fits in 64 bits and is still too large for any year, month or day limit.
    constexpr int64_t kCap = 1'000'000'000'000;
    if (*p < '0' || *p > '9') return false;
    value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < kCap) value = value * 10 + (*p - '0');
        ++p;
    }
    return true;
}

// Returns 0 on success, -1 for malformed input and -2 when the result does not fit. The caller
// must supply at least 20 bytes; out is emptied first, so a refusal leaves an empty string.
int32_t separate_thousands(const char* number, int32_t separator, char* out) {
    constexpr size_t kOutSize = 20;
    if (out == nullptr) return -1;
    out[0] = '\0';
    if (number == nullptr || separator < 0 || separator > 255) return -1;
    const bool negative = number[0] == '-';
    const char* digits = number + (negative ? 1 : 0);
    size_t count = 0;
    while (digits[count] >= '0' && digits[count] <= '9') {
        if (++count >= kOutSize) return -2;
    }
    if (count == 0 || digits[count] != '\0') return -1;
    // Seven digits need (7 - 1) / 3 = 2 separators, six need 1. Separator 0 means no grouping.
    const size_t groups = separator == 0 ? 0 : (count - 1) / 3;
    const size_t length = (negative ? 1 : 0) + count + groups;
    if (length + 1 > kOutSize) return -2;
    char* w = out;
    if (negative) *w++ = '-';
    for (size_t i = 0; i < count; ++i) {
        // A separator goes in where the digits still to come are a multiple of three: for 1234567
        // at i = 1 and i = 4, giving 1,234,567 with a comma.
        if (i > 0 && groups > 0 && (count - i) % 3 == 0) *w++ = char(separator);
        *w++ = digits[i];
    }
    *w = '\0';
    return 0;
}

// Any letter other than LetterJulian is computed as Gregorian, the unset one included.
void ToJdn(EuroDate& d) {
    d.Jdn = engine_core::SaturateToInt32(d.Calendar == LetterJulian
                                             ? engine_core::JdnOfJulian(d.Year, d.Month, d.Day)
                                             : engine_core::JdnOfGregorian(d.Year, d.Month, d.Day));
}

// ---- reader

bool DotsInThousandsPlaces(std::string_view t) {
    const int32_t dots = CountOccurrences(t, ".");
    if (dots == 0) return true;
    if (dots > 3) return false;
    // Makes sure that a character stands before the first dot and that the index below cannot go
    // under zero. "2.460.000" has 9 characters, the least for two dots, which must stand at 5 and
    // 1.
    if (t.size() < size_t(4 * dots + 1)) return false;
    for (int32_t i = 1; i <= dots; ++i)
        if (t[t.size() - size_t(4 * i)] != '.') return false;
    return true;
}

// A text that looks like a date in the given separator returns 0. With '-' a single leading minus
// is still allowed, as the sign of the number.
int16_t ParseJdnKind(const std::string& t, std::string_view dateSep, EuroDate& d) {
    if (dateSep == "/") {
        if (t.find('/') != std::string::npos) return 0;
    } else if (dateSep == "-") {
        const int32_t minus = CountOccurrences(t, "-");
        if (minus > 1 || (minus == 1 && t[0] != '-')) return 0;
    } else if (dateSep == ".") {
        if (!DotsInThousandsPlaces(t)) return 0;
    }
    int16_t status = 0;
    // Jdn is written even when the status is 0 or -1, so callers must look at the status before
    // using it.
    d.Jdn = ParseLongText(t, status);
    return status;
}

// Returns 1 when read, -1 when the year is out of range and 0 for anything else that is not a
// date. Characters other than digits, '-' and the separator are dropped before the counts are
// made.
int16_t ParseEuroKind(const std::string& t, std::string_view dateSep, int16_t kind, int16_t format,
                      EuroDate& d) {
    if (dateSep != "-" && dateSep != "/" && dateSep != ".") return 0;
    std::string cleaned = t;
    KeepDateCharacters(cleaned, dateSep);
    const int32_t minus = CountOccurrences(cleaned, "-");
    // Two hyphens separate the fields and a third can be the sign of the year. For the other
    // separators the sign is the one hyphen allowed.
    if (dateSep == "-") {
        if (minus != 2 && minus != 3) return 0;
    } else if (minus > 1 || CountOccurrences(cleaned, dateSep) != 2) {
        return 0;
    }
    const int32_t letter = kind == JC ? LetterJulian : LetterGregorian;
    // The qualified name selects this namespace's reader; an unqualified call would also search
    // the namespace of EuroDate.
    const int32_t result = former::str_to_date(cleaned.data(), format, &d, letter);
    if (result == -5) return -1;
    if (result != 0) return 0;
    if (d.Year > MaxAbsYear || d.Year < -MaxAbsYear) return -1;
    // str_to_date leaves Jdn untouched, so it has to be computed here from the fields just read.
    ToJdn(d);
    return 1;
}

// ---- writer

std::string TwoDigits(int32_t value) {
    // Values outside 0 to 99 are written in full without padding: 5 gives "05", 123 gives "123".
    if (value >= 0 && value <= 99)
        return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return std::to_string(value);
}

void TruncateAtNul(std::string& text) {
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.erase(nul);
}

}  // namespace

int16_t ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format,
                  EuroDate& d) {
    const std::string t = RemoveSpaces(text);
    if (kind == JDN) return ParseJdnKind(t, dateSep, d);
    if (kind == CE || kind == JC) return ParseEuroKind(t, dateSep, kind, format, d);
    return 0;
}

int32_t ParseLongText(std::string_view text, int16_t& status) {
    // Grouping characters vanish here, so "2.460.000" is read as 2460000.
    std::string t = CleanNumber(text, true, false);
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    if (t.empty()) {
        status = 0;
        return 0;
    }
    const size_t limit = std::strlen(MaxLongText);
    // For equal lengths, comparing the digit strings gives the same order as comparing the
    // numbers. Leading zeros count toward the length.
    if (t.size() > limit || (t.size() == limit && t > MaxLongText)) {
        status = -1;
        return 0;
    }
    int64_t v = 0;
    for (char c : t) v = v * 10 + (c - '0');
    if (negative) v = -v;
    // The range is tested on the 64-bit value, before the result is narrowed; with status -1 the
    // returned number is not meaningful.
    status = (v > MaxJdn || v < MinJdn) ? -1 : 1;
    return int32_t(v);
}

int32_t str_to_date(char* text, int32_t format, EuroDate* d, int32_t letter) {
    constexpr int32_t kMalformed = -1;
    constexpr int32_t kBadMonth = -2;
    constexpr int32_t kBadDay = -3;
    constexpr int32_t kBadLetter = -4;
    constexpr int32_t kYearOutOfRange = -5;
    if (text == nullptr || d == nullptr) return kMalformed;
    if (!IsKnownLetter(letter)) return kBadLetter;

    // The first character that is neither a digit nor '-' becomes the separator, so in
    // "17/05/-500" the hyphen can only be a sign. Without such a character the separator is '-'.
    char sep = '-';
    for (const char* p = text; *p != '\0'; ++p) {
        if ((*p < '0' || *p > '9') && *p != '-') {
            sep = *p;
            break;
        }
    }
    const int year_pos = format == YMD ? 0 : 2;
    const int month_pos = format == DMY ? 1 : (format == YMD ? 1 : 0);
    int64_t value[3] = {0, 0, 0};
    bool negative = false;
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (*p != sep) return kMalformed;
            ++p;
        }
        // The separator has been consumed by now, so a hyphen here is the sign of the year, as in
        // "17-05--500".
        if (i == year_pos && *p == '-') {
            negative = true;
            ++p;
        }
        if (!ReadDigits(p, value[i])) return kMalformed;
    }
    if (*p != '\0') return kMalformed;

    const int64_t year = negative ? -value[year_pos] : value[year_pos];
    // Checked before month and day, so a text with a bad year and a bad month reports the year.
    // The unsigned magnitude covers both ends of the range.
    if (value[year_pos] > MaxAbsYear) return kYearOutOfRange;
    const int64_t month = value[month_pos];
    // The three positions add up to 3, so the day has the one left over: 2 for YMD, 0 for DMY and
    // 1 otherwise.
    const int64_t day = value[3 - year_pos - month_pos];
    if (month < 1 || month > 12) return kBadMonth;
    if (day < 1 || day > MonthLength(year, int32_t(month), IsJulianLetter(letter))) return kBadDay;
    // The record is written after the last check, so a refused text leaves it as it was.
    d->Year = int32_t(year);
    d->Month = int32_t(month);
    d->Day = int32_t(day);
    d->Calendar = letter;
    return 0;
}

std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix) {
    const std::string day = TwoDigits(d.Day);
    const std::string month = TwoDigits(d.Month);
    std::string year = std::to_string(d.Year);
    const bool clash = !thousSep.empty() && !dateSep.empty() && thousSep[0] == dateSep[0];
    if ((d.Year > 9999 || d.Year < -9999) && !clash) year = SeparateThousands(year, thousSep);
    std::string out;
    out.reserve(year.size() + 2 * dateSep.size() + 6);
    if (format == YMD) {
        out.append(year).append(dateSep).append(month).append(dateSep).append(day);
    } else {
        // Negative years get parentheses when the year comes last, as in 17-05-(-500). This
        // follows the grouping, which accepts no parentheses.
        if (d.Year < 0) year = "(" + year + ")";
        if (format == DMY)
            out.append(day).append(dateSep).append(month).append(dateSep).append(year);
        else
            out.append(month).append(dateSep).append(day).append(dateSep).append(year);
    }
    if (suffix != 0) {
        if (d.Calendar == LetterJulian)
            out += " JC";
        else if (d.Calendar == LetterGregorian)
            out += " CE";
    }
    return out;
}

// Uses the first character of the separator. If the grouping is refused, for instance for length,
// the number comes back unchanged.
std::string SeparateThousands(const std::string& number, std::string_view separator) {
    if (separator.empty()) return number;
    char out[20];
    std::memset(out, ' ', sizeof out);
    // The cast keeps characters above 127 from turning negative, which separate_thousands would
    // refuse.
    const int32_t result = separate_thousands(number.c_str(), static_cast<unsigned char>(separator[0]), out);
    if (result != 0) return number;
    std::string text(out, sizeof out);
    TruncateAtNul(text);
    return text;
}

}  // namespace former
