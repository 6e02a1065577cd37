/*
 * Handles two ways of writing a day, the ISO week date and the ordinal date of year and day of
 * year, with the Julian day number as the link to the other calendars. Each has a classifier that
 * decides whether a text has the form and whether it is hyphenated. The rehyphenating functions
 * rely on that answer and leave unrecognised text alone, and the week parser uses it before taking
 * the digits apart.
 */
#include "calendar/iso_ordinal.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "calendar/engine_core.h"
#include "calendar/text_utils.h"

namespace {


bool AllDigits(std::string_view s) {
    // An empty part is no number, so a missing year or a sign standing alone is turned down.
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

int32_t ClampToInt32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

// C++ division drops the fraction towards zero, so a negative inexact quotient is lowered by one:
// -1 / 4 gives 0, and the result is -1. Years before 0 need this in the leap-day counts.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result lies in 0..b - 1: FloorMod(-1, 7) is -1 + 7 = 6.
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// The year part of an ISO week text: blanks around it allowed, an optional
// sign, then digits only.
bool IsIsoYearPart(std::string_view s) {
    const std::string t = Trim(s);
    std::string_view v(t);
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) v.remove_prefix(1);
    return AllDigits(v);
}

}  // namespace

void IsoWeekDateToJdn(IsoWeekDate& iso) {
    // Weekday runs from 1 for Monday, hence the - 1: week 1, weekday 1 gives the Monday itself.
    // Week and weekday are not checked, so values beyond the year simply count on in days; the sum
    // is made in 64 bits and then clamped.
    iso.Jdn = ClampToInt32(int64_t(IsoWeek1Monday(iso.Year)) - 1 + (int64_t(iso.Week) - 1) * 7 + iso.Weekday);
}

bool IsLongIsoYear(int32_t year) {
    // The weekday of 31 December of year x, with 0 for Sunday. A year has 53 weeks if it ends on a
    // Thursday, or begins on one because the year before ended on a Wednesday. For 2020 the sum is
    // 2020 + 505 - 20 + 5 = 2510, which leaves 4, so it is long.
    auto p = [](int64_t x) { return FloorMod(x + FloorDiv(x, 4) - FloorDiv(x, 100) + FloorDiv(x, 400), 7); };
    return p(year) == 4 || p(int64_t(year) - 1) == 3;
}

void JdnToIsoWeekDateBeyondLimits(IsoWeekDate& iso) {
    int32_t weekday = DayOfWeek(iso.Jdn);
    if (weekday == 0) weekday = 7;
    // A week belongs to the year that holds its Thursday, so the year is read from that day and
    // not from the date itself. A Sunday, counted as 7, goes back three days. Saturation keeps a
    // Thursday past the last 32-bit day within the type.
    const int32_t thursday = engine_core::SaturateToInt32(int64_t(iso.Jdn) + 4 - weekday);
    iso.Year = engine_core::GregorianFromJdn(thursday).year;
    iso.Weekday = weekday;
    // Days since the Monday of week 1, in whole weeks: 6 days on is still week 1, 7 days on is
    // week 2.
    iso.Week = int32_t(uint32_t(int64_t(iso.Jdn) - IsoWeek1Monday(iso.Year)) / 7 + 1);
}

size_t FormatAnyIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen, char* out, size_t capacity) {
    // Three 32-bit numbers and four characters fit.
    static_assert(IsoWeekDateTextCapacity >= 3 * 11 + 4);
    char spare[IsoWeekDateTextCapacity];
    // With enough room for the longest text the digits go straight to out; otherwise they are
    // built aside, as their length is not known beforehand.
    char* const buf = capacity >= IsoWeekDateTextCapacity ? out : spare;
    // The usual four-digit year, two-digit week and one-digit weekday
    // without the general conversion; any other number through it.
    char* p = buf;
    if (iso.Year >= 1000 && iso.Year <= 9999) {
        p = digit_pairs::Put(p, uint32_t(iso.Year) / 100);
        p = digit_pairs::Put(p, uint32_t(iso.Year) % 100);
    } else {
        // A 32-bit number takes at most 11 characters with its sign, so a span of 12 cannot be too
        // short.
        p = std::to_chars(p, p + 12, iso.Year).ptr;
    }
    if (hyphen == 1) *p++ = '-';
    *p++ = 'W';
    if (iso.Week >= 0 && iso.Week < 100) {
        p = digit_pairs::Put(p, uint32_t(iso.Week));  // a leading zero below 10
    } else {
        p = std::to_chars(p, p + 12, iso.Week).ptr;
    }
    if (hyphen == 1) *p++ = '-';
    if (iso.Weekday >= 0 && iso.Weekday < 10)
        *p++ = char('0' + iso.Weekday);
    else
        p = std::to_chars(p, p + 12, iso.Weekday).ptr;
    const size_t length = static_cast<size_t>(p - buf);
    // A text that does not fit is not copied, not even in part, but its full length is still
    // returned, so the caller can tell by comparing it with capacity. No terminating zero is
    // written.
    if (buf == spare && length <= capacity) std::memcpy(out, spare, length);
    return length;
}

std::string FormatIsoWeekDate(const IsoWeekDate& iso, int16_t hyphen) {
    char buf[IsoWeekDateTextCapacity];
    return std::string(buf, FormatIsoWeekDate(iso, hyphen, buf, sizeof buf));
}

HyphenShape ClassifyIsoWeekText(std::string_view text) {
    constexpr HyphenShape kNot = HyphenShape::NotThisForm;
    const size_t w = text.find('W');
    if (w == std::string_view::npos) return kNot;
    // The first "-" after the first character; a leading "-" is the year's sign.
    const size_t h = text.size() > 1 ? text.find('-', 1) : std::string_view::npos;
    const bool hyphenated = h != std::string_view::npos;
    // A hyphenated text has its first hyphen right before "W"; after "W"
    // a hyphen may stand only between week and weekday.
    if (hyphenated && h + 1 != w) return kNot;
    std::string rest;
    for (size_t i = w + 1; i < text.size(); ++i) {
        if (text[i] == '-') {
            if (i != w + 3) return kNot;
            continue;
        }
        rest += text[i];
    }
    // A hyphenated text has "W" at index 2 or later here, so w - 1 cannot wrap round.
    const std::string_view year = text.substr(0, hyphenated ? w - 1 : w);
    if (!IsIsoYearPart(year)) return kNot;
    if (rest.size() != 3 || !AllDigits(rest)) return kNot;
    const int week = (rest[0] - '0') * 10 + (rest[1] - '0');
    const int weekday = rest[2] - '0';
    // Week 53 passes for any year; whether the year has one is left to ParseIsoWeekDate.
    if (weekday < 1 || weekday > 7 || week < 1 || week > 53) return kNot;
    return hyphenated ? HyphenShape::WithHyphens : HyphenShape::WithoutHyphens;
}

ReadStatus ParseIsoWeekDate(std::string_view text, IsoWeekDate& iso) {
    // Reset first, so a failed read does not leave an earlier date behind.
    iso = IsoWeekDate{};
    const std::string t = RemoveSpaces(text);
    const HyphenShape shape = ClassifyIsoWeekText(t);
    if (shape == HyphenShape::NotThisForm) return ReadStatus::NotValid;
    const size_t w = t.find('W');
    const int64_t year =
        NumericValue(std::string_view(t).substr(0, shape == HyphenShape::WithHyphens ? w - 1 : w));
    // Compared in 64 bits, before the year is narrowed to 32.
    if (year >= MaxAbsYear || year <= -MaxAbsYear) return ReadStatus::OutOfRange;
    std::string rest;
    for (size_t i = w + 1; i < t.size(); ++i)
        if (t[i] != '-') rest += t[i];
    if (rest.size() != 3) return ReadStatus::NotValid;  // the classifier has made sure of it
    const int32_t week = (rest[0] - '0') * 10 + (rest[1] - '0');
    const int32_t weekday = rest[2] - '0';
    // 2020-W53-1 is read, while 2021-W53-1 is NotValid because 2021 ends with week 52.
    if (week == 53 && !IsLongIsoYear(int32_t(year))) return ReadStatus::NotValid;
    iso.Year = int32_t(year);
    iso.Week = week;
    iso.Weekday = weekday;
    iso.Valid = 1;
    // Works from the three fields just set, so it has to come after them.
    IsoWeekDateToJdn(iso);
    return ReadStatus::Read;
}

ReadStatus ReadIsoForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    IsoWeekDate iso;
    const ReadStatus status = ParseIsoWeekDate(text, iso);
    if (status == ReadStatus::Read) record.Jdn = iso.Jdn;
    return status;
}

void RehyphenateIsoWeekText(std::string& text, bool hyphen) {
    const HyphenShape shape = ClassifyIsoWeekText(text);
    if (shape == HyphenShape::WithoutHyphens && hyphen) {
        std::string out;
        out.reserve(text.size() + 2);
        for (const char c : text) {
            // The classifier lets only one "W" through, so one hyphen is added here.
            if (c == 'W') out.push_back('-');
            out.push_back(c);
        }
        out.insert(out.size() - 1, 1, '-');  // 2024-W013 -> 2024-W01-3
        text = std::move(out);
    } else if (shape == HyphenShape::WithHyphens && !hyphen) {
        // A "-" in first place is the sign of a negative year and stays.
        text = RemoveCharacters(text, "-", !text.empty() && text[0] == '-' ? 2 : 1);
    }
}

int32_t OrdinalToJdn(int32_t year, int16_t dayOfYear) {
    EuroDate jan1;
    jan1.Year = year;
    jan1.Month = 1;
    jan1.Day = 1;
    jan1.Calendar = LetterGregorian;
    // Day 1 is 1 January itself, hence the - 1. The day is not checked against the year: 366 in a
    // common year gives 1 January of the next.
    return ClampToInt32(int64_t(EuroDateToJdn(jan1)) + dayOfYear - 1);
}

std::string FormatOrdinalDate(int32_t year, int16_t dayOfYear, int16_t hyphen) {
    // Widened before the sign is turned, since the lowest 32-bit year has no positive counterpart.
    // The sign is written apart so that the zeros pad the digits alone: year -5, day 7 with
    // hyphens gives "-0005-007".
    const int64_t magnitude = year < 0 ? -int64_t(year) : int64_t(year);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%04lld%s%03d", year < 0 ? "-" : "", static_cast<long long>(magnitude),
                  hyphen == 1 ? "-" : "", int(dayOfYear));
    return buf;
}

HyphenShape ClassifyOrdinalText(std::string_view text) {
    constexpr HyphenShape kNot = HyphenShape::NotThisForm;
    if (text.size() != 7 && text.size() != 8) return kNot;
    std::string t(text);
    if (t.size() == 8) {
        if (t[4] != '-') return kNot;
        // Without its hyphen the long shape has the same layout as the short one, four year digits
        // and three day digits.
        t.erase(4, 1);
    }
    const std::string_view year = std::string_view(t).substr(0, 4);
    const std::string_view day = std::string_view(t).substr(4, 3);
    if (!AllDigits(year) || !AllDigits(day)) return kNot;
    const int32_t y = int32_t(NumericValue(year));
    const int32_t n = int32_t(NumericValue(day));
    if (n < 1 || n > 366) return kNot;
    // 2024-366 is of this form, 2023-366 is not.
    if (n == 366 && !IsLeapYear(y, "G")) return kNot;
    return text.size() == 7 ? HyphenShape::WithoutHyphens : HyphenShape::WithHyphens;
}

ReadStatus ParseOrdinalDate(std::string_view text, int16_t hyphen, EuroDate& d) {
    constexpr ReadStatus kNot = ReadStatus::NotValid;
    std::string t = RemoveSpaces(text);
    if (hyphen == 1) {
        // The hyphen is required when asked for; when it is not, 2024-366 keeps eight characters
        // and fails the length test below.
        if (t.size() < 5 || t[4] != '-') return kNot;
        t.erase(4, 1);
    }
    if (t.size() != 7) return kNot;
    const std::string_view year_text = std::string_view(t).substr(0, 4);
    const std::string_view day_text = std::string_view(t).substr(4, 3);
    if (!AllDigits(year_text) || !AllDigits(day_text)) return kNot;
    const int32_t year = int32_t(NumericValue(year_text));
    const int16_t day = int16_t(NumericValue(day_text));
    if (day < 1 || day > 366) return kNot;
    // Four digits cannot pass 9999, so this turns away year 0000 only. It follows the day's range
    // check: 0000-001 is OutOfRange, but 0000-367 is NotValid.
    if (year < 1 || year > 9999) return ReadStatus::OutOfRange;
    if (day == 366 && !IsLeapYear(year, "G")) return kNot;
    d.Jdn = OrdinalToJdn(year, day);
    d.Calendar = LetterGregorian;
    JdnToEuroDate(d);
    return ReadStatus::Read;
}

size_t WriteOrdForm(EuroDate& record, const FormTextOptions& o, char* out, size_t capacity) {
    // The caller's record is changed too: it is switched to the Gregorian calendar before the text
    // is made from its day number.
    record.Calendar = LetterGregorian;
    JdnToDate(record);
    int32_t year;
    int16_t dayOfYear;
    JdnToOrdinalDate(record.Jdn, year, dayOfYear);
    return CopyFormText(FormatOrdinalDate(year, dayOfYear, o.hyphen), out, capacity);
}

// The fixed position 4 holds because the classifier accepts only unsigned four-digit years.
void RehyphenateOrdinalText(std::string& text, bool hyphen) {
    const HyphenShape shape = ClassifyOrdinalText(text);
    if (shape == HyphenShape::WithoutHyphens && hyphen) {
        text.insert(4, 1, '-');  // 2024366 -> 2024-366
    } else if (shape == HyphenShape::WithHyphens && !hyphen) {
        text.erase(4, 1);  // 2024-366 -> 2024366
    }
}
