// Writing CE and JC dates and grouping digits.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/digit_pairs.h"
#include "calendar/form_text.h"

// Day and month with two digits, year plain (grouped by thousSep beyond
// four digits, except when thousSep equals dateSep so the text reads back),
// joined in the order of format; a nonzero suffix adds " CE" / " JC".
std::string FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                           std::string_view thousSep, int16_t suffix);
// The same text written into out, without allocating: returns its length.
// When that is more than capacity nothing is written and the length is
// still returned. A buffer of EuroDateTextCapacity characters holds every
// text with a date separator of up to 8 characters.
inline constexpr size_t EuroDateTextCapacity = 64;
inline size_t FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                             std::string_view thousSep, int16_t suffix, char* out, size_t capacity);

// The number text with separator between groups of three digits; an empty
// separator gives the text unchanged.
std::string SeparateThousands(const std::string& number, std::string_view separator);
// The same text written into out, as FormatEuroDate writes (length
// returned; nothing written when it is more than capacity).
size_t SeparateThousands(std::string_view number, std::string_view separator, char* out, size_t capacity);
void TruncateAtNul(std::string& text);

// The writers of the CE, JC and JDN forms (FormWriter): a CE or JC date
// leaves its date in the record. RewriteEuroForm writes a CE or JC record as
// it stands (Year, Month, Day and Calendar set, as the reader leaves them),
// without a conversion from its day number.
inline size_t WriteCeForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
inline size_t WriteJcForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
inline size_t RewriteEuroForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
// The day number grouped by o.thousSep.
inline size_t WriteJdnForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);

// The writer of the usual dates inline, so that a date just converted is
// written from registers; any other date, separator or buffer goes to
// FormatAnyEuroDate, out of line.
size_t FormatAnyEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                         std::string_view thousSep, int16_t suffix, char* out, size_t capacity);

inline size_t FormatEuroDate(const EuroDate& d, int16_t format, std::string_view dateSep,
                             std::string_view thousSep, int16_t suffix, char* out, size_t capacity) {
    // Nearly every text has a year of 0..9999 (never grouped, never in
    // parentheses, so the thousands separator plays no part), day and month
    // of two digits and a one-character separator, and the buffer holds
    // the longest such text: then it is written here, the fields read first
    // as out might overlap them.
    constexpr size_t kLongestShortText = 4 + 1 + 2 + 1 + 2 + 3;  // with " CE"
    const uint32_t year = uint32_t(d.Year), month = uint32_t(d.Month), day = uint32_t(d.Day);
    const int32_t letter = d.Calendar;
    if (dateSep.size() != 1 || capacity < kLongestShortText || year > 9999 || month > 99 || day > 99)
        [[unlikely]]
        return FormatAnyEuroDate(d, format, dateSep, thousSep, suffix, out, capacity);
    const char sep = dateSep[0];
    char* p = out;
    if (format != YMD) {
        digit_pairs::Put(p, format == DMY ? day : month);
        p[2] = sep;
        digit_pairs::Put(p + 3, format == DMY ? month : day);
        p[5] = sep;
        p += 6;
    }
    // The year in as many digits as it has.
    const uint32_t high = year / 100, low = year % 100;
    if (year >= 1000) {
        p = digit_pairs::Put(digit_pairs::Put(p, high), low);
    } else if (year >= 100) {
        *p++ = char('0' + high);
        p = digit_pairs::Put(p, low);
    } else if (year >= 10) {
        p = digit_pairs::Put(p, low);
    } else {
        *p++ = char('0' + low);
    }
    if (format == YMD) {
        p[0] = sep;
        digit_pairs::Put(p + 1, month);
        p[3] = sep;
        digit_pairs::Put(p + 4, day);
        p += 6;
    }
    if (suffix != 0 && (letter == LetterJulian || letter == LetterGregorian)) {
        std::memcpy(p, letter == LetterJulian ? " JC" : " CE", 3);
        p += 3;
    }
    return size_t(p - out);
}

inline size_t RewriteEuroForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    return FormatEuroDate(record, o.format, o.dateSep, o.thousSep, 0, out, capacity);
}

inline size_t WriteCeForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    record.Calendar = LetterGregorian;
    JdnToDate(record);
    return RewriteEuroForm(record, o, out, capacity);
}

inline size_t WriteJcForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    record.Calendar = LetterJulian;
    JdnToDate(record);
    return RewriteEuroForm(record, o, out, capacity);
}

inline size_t WriteJdnForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, record.Jdn).ptr;
    const std::string_view plain(digits, size_t(end - digits));
    if (o.thousSep.empty() || (record.Jdn > -1000 && record.Jdn < 1000))
        return CopyFormText(plain, out, capacity);
    return SeparateThousands(plain, o.thousSep, out, capacity);
}
