/*
 * Gives the Hebrew calendar its validation and its text forms on top of the inline day-number
 * conversions. One name table serves both directions: the long-form writer takes a row by
 * position, and the reader searches an index built from the same rows. Parsing splits the text
 * into fields, then hands them on with ToJdn as the conversion to a day number.
 */
#include "calendar/hebrew_calendar.h"

#include "calendar/world_form.h"

#include <iterator>

namespace {

// English, German and Spanish as each writes the months (Spanish in lower
// case, as it writes month names; German without umlauts, as the
// program's German texts), then further spellings.
constexpr CalendarMonthName kNames[] = {
    {1, {"Nisan", "Nisan", "nisán"}, "Nissan"},
    {2, {"Iyyar", "Ijjar", "iyar"}, "Iyar|Ijar|Iar"},
    {3, {"Sivan", "Siwan", "siván"}, ""},
    {4, {"Tammuz", "Tammus", "tamuz"}, "Tamus"},
    {5, {"Av", "Aw", "av"}, "Ab|Menachem Av"},
    {6, {"Elul", "Elul", "elul"}, ""},
    {7, {"Tishri", "Tischri", "tishrei"}, "Tishrei|Tisri|Tishre|Tischre|Tishréi"},
    {8,
     {"Heshvan", "Cheschwan", "jeshván"},
     "Cheshvan|Heshwan|Marcheshvan|Marheshvan|Mar Cheshvan|Marcheschwan|Hesvan|Chesvan|Cheshwan"},
    {9, {"Kislev", "Kislew", "kislev"}, "Chislev|Kisleu"},
    {10, {"Tevet", "Tevet", "tevet"}, "Teveth|Tebeth|Tebet|Tewet"},
    {11, {"Shevat", "Schevat", "shevat"}, "Shvat|Sh'vat|Shebat|Schewat|Schwat|Schebat|Sebat"},
    {12, {"Adar", "Adar", "adar"}, ""},
    {13,
     {"Adar II", "Adar II", "adar II"},
     "Adar Sheni|Adar Scheni|Adar Beth|Adar Bet|Adar B|Veadar|Ve-Adar|Adar 2|Second Adar"},
    {12, {"Adar I", "Adar I", "adar I"}, "Adar Rishon|Adar Aleph|Adar Alef|Adar A|Adar 1|First Adar"},
};
constexpr size_t kAdarI = std::size(kNames) - 1;

bool ToJdn(WorldDate& d) { return HebrewDateToJdn(d); }

// The names as the reader compares them, built on first use.
const MonthNameIndex& Index() {
    static const MonthNameIndex index = IndexMonthNames(kNames);
    return index;
}

}  // namespace

std::span<const CalendarMonthName> HebrewMonthNames() { return kNames; }

WorldDateStatus ValidateHebrewDate(const WorldDate& d) {
    // The month is settled before the day, since a common year gives month 13 a length of 0:
    // 5785-13-01 is reported as a wrong month, not as a wrong day.
    if (d.month < 1 || d.month > 13 || (d.month == HebrewAdarII && !IsHebrewLeapYear(d.year)))
        return WorldDateStatus::MonthOutOfRange;
    if (d.day < 1 || d.day > DaysInHebrewMonth(d.year, d.month)) return WorldDateStatus::DayOutOfRange;
    return WorldDateStatus::Valid;
}

std::string FormatHebrewDate(const WorldDate& d, int16_t suffix) {
    return FormatYearMonthDay(d.year, d.month, d.day, suffix != 0 ? " HEB" : "");
}

std::string FormatHebrewLongDate(const WorldDate& d, int16_t language) {
    if (d.month < 1 || d.month > 13) return "";
    // Month 12 has two names: in the leap year 5784 it takes row 13, "Adar I", and in the common
    // year 5785 row 11, "Adar".
    const bool adarI = d.month == HebrewAdar && IsHebrewLeapYear(d.year);
    return FormatLongDate(d.day, kNames[adarI ? kAdarI : size_t(d.month - 1)], d.year, language);
}

ReadStatus ParseHebrewDate(std::string_view text, WorldDate& d) {
    WorldDateFields fields;
    const ReadStatus status = ReadWorldDateFields(text, "HEB", Index(), fields);
    // Text that fails here returns before d is touched.
    if (status != ReadStatus::Read) return status;
    return FinishWorldDateRead(fields, ToJdn, d);
}

ReadStatus ReadHebForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    return ReadWorldForm<ParseHebrewDate>(text, record);
}

size_t WriteHebForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    return WriteWorldForm<JdnToHebrewDate, FormatHebrewDate>(record, out, capacity);
}

std::string HebLongForm(int32_t jdn, int16_t language) {
    return WorldLongForm<JdnToHebrewDate, FormatHebrewLongDate>(jdn, language);
}
