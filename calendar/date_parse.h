// Reading CE, JC and JDN texts, signed numbers, and the keystroke filters
// of the input fields.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/engine_core.h"
#include "calendar/form_text.h"

// Kinds CE, JC (record gets Year, Month, Day, Calendar, Jdn) and JDN (only
// Jdn). Read, NotValid (not a valid date of that form) or OutOfRange.
ReadStatus ParseDate(std::string_view text, std::string_view dateSep, int16_t kind, int16_t format,
                     EuroDate& d);
// Digits with an optional leading "-"; Read, NotValid or OutOfRange.
int32_t ParseLongText(std::string_view text, ReadStatus& status);
// A day number for Compute: digits with a sign and commas or the current
// thousands separator (strThousSep). Read, NotValid or OutOfRange.
ReadStatus ParseJdnText(std::string_view text, int32_t& value);

// The text of nearly every CE/JC date, as typed and as the program writes
// it: ten characters, a year of four digits and two digits each for month
// and day at the places format gives them, joined by dateSep ("-", "/" or
// "."). Reads such a text of a date that exists as ParseDate reads it
// (Year, Month, Day, Calendar and Jdn set) and gives true; false, with d
// untouched, for any other text, which ParseDate reads. With canonical,
// only a year of 1000 and up, whose text is the one FormatEuroDate writes.
template <bool canonical = false>
[[gnu::always_inline]] inline bool ReadUsualEuroText(std::string_view text, std::string_view dateSep,
                                                     int16_t format, bool julian, EuroDate& d);

// The readers of the CE, JC and JDN forms (FormReader): the usual text
// inline, any other through ParseDate.
inline ReadStatus ReadCeForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    if (ReadUsualEuroText(text, o.dateSep, o.format, false, record)) return ReadStatus::Read;
    return ParseDate(text, o.dateSep, CE, o.format, record);
}
inline ReadStatus ReadJcForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    if (ReadUsualEuroText(text, o.dateSep, o.format, true, record)) return ReadStatus::Read;
    return ParseDate(text, o.dateSep, JC, o.format, record);
}
// Their canonical readers (FormCanonicalReader).
inline bool ReadCanonicalCeText(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    return ReadUsualEuroText<true>(text, o.dateSep, o.format, false, record);
}
inline bool ReadCanonicalJcText(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    return ReadUsualEuroText<true>(text, o.dateSep, o.format, true, record);
}
ReadStatus ReadJdnForm(std::string_view text, const FormTextOptions& o, EuroDate& record);
// Removes every character that is neither a digit, "-", nor in separator.
void KeepDateCharacters(std::string& text, std::string_view separator);

// Keystroke filters: key codes are characters, 8 backspace, 3/22/24 copy,
// paste, cut with the control key.
bool DateKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra, bool admitW);
bool DateDiffKeyAllowed(int32_t key, int32_t length, int32_t limit, std::string_view extra);

template <bool canonical>
[[gnu::always_inline]] inline bool ReadUsualEuroText(std::string_view text, std::string_view dateSep,
                                                     int16_t format, bool julian, EuroDate& d) {
    // The separators ParseDate takes are "-", "." and "/", three codes in a row.
    if (text.size() != 10 || dateSep.size() != 1 || unsigned(uint8_t(dateSep[0]) - '-') > 2u) return false;
    const uint64_t sep = uint8_t(dateSep[0]);
    const bool yearFirst = format == YMD;
    const char* const p = text.data();
    // The separators at 4 and 7 ("2024-05-17") or at 2 and 5 ("17.05.2024").
    if (p[yearFirst ? 4 : 2] != char(sep) || p[yearFirst ? 7 : 5] != char(sep)) return false;
    if constexpr (canonical) {
        // A year below 1000 is written without its leading zeros.
        if (p[yearFirst ? 0 : 6] == '0') return false;
    }
    // The eight digits in one word, in text order (the first in the low
    // byte: the machine is little-endian), the year's four first.
    static_assert(std::endian::native == std::endian::little);
    uint32_t yearDigits;
    uint16_t b, c;
    std::memcpy(&yearDigits, p + (yearFirst ? 0 : 6), 4);
    std::memcpy(&b, p + (yearFirst ? 5 : 0), 2);
    std::memcpy(&c, p + (yearFirst ? 8 : 3), 2);
    const uint64_t digits = uint64_t(yearDigits) | uint64_t(b) << 32 | uint64_t(c) << 48;
    // Each byte "0".."9": 0x3_, and still 0x3_ with 6 added (a byte whose
    // low half is above 9 carries into its high half, never further).
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
    if ((digits & kHigh) != kZeros || ((digits + 0x0606060606060606u) & kHigh) != kZeros) return false;
    // The numbers of the pairs of digits in bytes 0, 2, 4 and 6.
    const uint64_t values = digits - kZeros;
    const uint64_t pairs = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FFu;
    const uint32_t year = uint32_t(pairs & 0xFF) * 100 + uint32_t(pairs >> 16 & 0xFF);
    const uint32_t first = uint32_t(pairs >> 32 & 0xFF), second = uint32_t(pairs >> 48);
    // Any format but YMD and DMY reads as MDY, as ParseDate reads it.
    const uint32_t month = format == DMY ? second : first;
    const uint32_t day = format == DMY ? first : second;
    if (month - 1 > 11u || day - 1 > 30u) return false;
    if (day > 28 && day > uint32_t(engine_core::MonthLength(year, int32_t(month), julian))) return false;
    d.Year = int32_t(year);
    d.Month = int32_t(month);
    d.Day = int32_t(day);
    d.Calendar = julian ? LetterJulian : LetterGregorian;
    d.Jdn = engine_core::JdnOfCivilSaturated(int32_t(year), int32_t(month), int32_t(day), julian);
    return true;
}
