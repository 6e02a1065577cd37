// ISO 8601 week dates and ordinal dates: two other ways of writing a
// Common Era day.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "calendar/digit_pairs.h"
#include "calendar/form_text.h"

// How a text is written as far as the hyphen option goes: not a date of
// the form at all, or a valid one without or with its hyphens.
enum class HyphenShape : int16_t { WithHyphens = -1, NotThisForm = 0, WithoutHyphens = 1 };

struct IsoWeekDate {
    int32_t Year = 0;     // ISO year
    int32_t Week = 0;     // 1..53
    int32_t Weekday = 0;  // 1 Monday .. 7 Sunday
    int32_t Jdn = 0;
    int32_t Valid = 0;  // 1 after a successful ParseIsoWeekDate
};

inline void JdnToIsoWeekDate(IsoWeekDate& iso);  // from Jdn
inline int32_t IsoWeek1Monday(int32_t year);
void IsoWeekDateToJdn(IsoWeekDate& iso);  // sets Jdn
bool IsLongIsoYear(int32_t year);
std::string FormatIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen);
// The same text written into out, without allocating: returns its length.
// When that is more than capacity nothing is written and the length is
// still returned. A buffer of IsoWeekDateTextCapacity characters holds
// every text.
inline constexpr size_t IsoWeekDateTextCapacity = 48;
inline size_t FormatIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen, char* out, size_t capacity);
HyphenShape ClassifyIsoWeekText(std::string_view text);
// Read, NotValid (not a valid ISO week date) or OutOfRange (the year).
ReadStatus ParseIsoWeekDate(std::string_view text, IsoWeekDate& iso);

int32_t OrdinalToJdn(int32_t year, int16_t dayOfYear);
// The CE year of jdn and its day of the year: the same as JdnToEuroDate
// with 'G' followed by DayOfYear, in one step.
inline void JdnToOrdinalDate(int32_t jdn, int32_t& year, int16_t& dayOfYear);
std::string FormatOrdinalDate(int32_t year, int16_t dayOfYear, int16_t hyphen);
HyphenShape ClassifyOrdinalText(std::string_view text);
// Read, NotValid (not a valid ordinal date) or OutOfRange (the year).
ReadStatus ParseOrdinalDate(std::string_view text, int16_t hyphen, EuroDate& d);

// A text that is an ordinal (or an ISO week) date written the other way
// than hyphen says gets its hyphens put in or taken out; any other text
// stays as it is.
void RehyphenateOrdinalText(std::string& text, bool hyphen);
void RehyphenateIsoWeekText(std::string& text, bool hyphen);

// The readers and writers of the ISO and ORD forms (FormReader, FormWriter).
// The ordinal writer leaves the Common Era date in the record.
ReadStatus ReadIsoForm(std::string_view text, const FormTextOptions& o, EuroDate& record);
inline size_t WriteIsoForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);
inline ReadStatus ReadOrdForm(std::string_view text, const FormTextOptions& o, EuroDate& record) {
    return ParseOrdinalDate(text, o.hyphen, record);
}
size_t WriteOrdForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity);

// The conversions from a day number and the writer of the usual week
// dates, inline so that they cost no call.
#include "calendar/engine_core.h"

inline int32_t IsoWeek1Monday(int32_t year) {
    // Week 1 holds the year's first Thursday, so it starts on the Monday on
    // or before 4 January (a Sunday New Year gives 2 January, a Thursday one
    // 29 December). JDN 0 is a Monday, so jdn mod 7 counts days from Monday;
    // the shift is a multiple of 7 beyond every 32-bit year's day number.
    const int64_t jan4 = engine_core::JdnOfGregorian(year, 1, 4);
    const int64_t from_monday = int64_t(uint64_t(jan4 + 7 * int64_t(200'000'000'000)) % 7);
    return engine_core::SaturateToInt32(jan4 - from_monday);
}

// Day numbers beyond MinJdn..MaxJdn, out of line: there the week's Thursday
// or the year's first Monday may lie beyond 32 bits and saturates.
void JdnToIsoWeekDateBeyondLimits(IsoWeekDate& iso);

inline void JdnToIsoWeekDate(IsoWeekDate& iso) {
    // MinJdn is a Monday (JDN 0 is one): the days since it count from Monday.
    static_assert(MinJdn % 7 == 0 && uint64_t(int64_t(MaxJdn) - MinJdn) <= UINT32_MAX);
    const uint32_t since_min = uint32_t(iso.Jdn) - uint32_t(MinJdn);
    if (since_min > uint32_t(MaxJdn) - uint32_t(MinJdn)) [[unlikely]] {
        JdnToIsoWeekDateBeyondLimits(iso);
        return;
    }
    const int32_t from_monday = int32_t(engine_core::Mod7(since_min));
    // The ISO year is the CE year of the week's Thursday, and the week is
    // the count of that year's Thursdays up to it.
    int32_t thursday_of_year;
    engine_core::GregorianOrdinalFromJdn(iso.Jdn + 3 - from_monday, iso.Year, thursday_of_year);
    iso.Week = int32_t(engine_core::DivideSmallBy7(uint32_t(thursday_of_year - 1)) + 1);
    iso.Weekday = from_monday + 1;
}

// Any week date into any buffer, out of line.
size_t FormatAnyIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen, char* out, size_t capacity);

inline size_t FormatIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen, char* out, size_t capacity) {
    // Written piece by piece rather than with snprintf, for every ISO week
    // date shown; inline, so that one just converted is written from
    // registers. Nearly every one has a four-digit year, a two-digit week
    // and a one-digit weekday, and the buffer holds the ten characters of
    // the longest such text: then it is written straight into out (the
    // numbers read first, as out might overlap them), each hyphen where it
    // goes and the next character over it when there is none.
    const uint32_t year = uint32_t(iso.Year), week = uint32_t(iso.Week), weekday = uint32_t(iso.Weekday);
    if (year - 1000 > 8999 || week > 99 || weekday > 9 || capacity < 10) [[unlikely]]
        return FormatAnyIsoWeekDate(iso, hyphen, out, capacity);
    const size_t h = hyphen == 1;
    digit_pairs::Put(out, year / 100);
    digit_pairs::Put(out + 2, year % 100);
    out[4] = '-';
    out[4 + h] = 'W';
    digit_pairs::Put(out + 5 + h, week);
    out[7 + h] = '-';
    out[7 + 2 * h] = char('0' + weekday);
    return 8 + 2 * h;
}

inline size_t WriteIsoForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    IsoWeekDate iso;
    iso.Jdn = record.Jdn;
    JdnToIsoWeekDate(iso);
    return FormatIsoWeekDate(iso, o.hyphen, out, capacity);
}

inline void JdnToOrdinalDate(int32_t jdn, int32_t& year, int16_t& dayOfYear) {
    int32_t day;
    engine_core::GregorianOrdinalFromJdn(jdn, year, day);
    dayOfYear = int16_t(day);
}
