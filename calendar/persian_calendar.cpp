#include "calendar/persian_calendar.h"

#include "calendar/world_form.h"

namespace {

// English, German and Spanish as each writes the months (Spanish in lower
// case), then further spellings.
constexpr CalendarMonthName kNames[] = {
    {1, {"Farvardin", "Farwardin", "farvardín"}, "Farvardeen|Farwardeen"},
    {2, {"Ordibehesht", "Ordibehescht", "ordibehesht"}, "Ardibehesht|Ordibehecht|Urdibihisht"},
    {3, {"Khordad", "Chordad", "jordad"}, "Khurdad|Xordad|Hordad|Khordaad"},
    {4, {"Tir", "Tir", "tir"}, "Teer"},
    {5, {"Mordad", "Mordad", "mordad"}, "Amordad|Murdad|Amurdad|Mordaad"},
    {6, {"Shahrivar", "Schahriwar", "shahrivar"}, "Shahrewar|Shahriwar|Sharivar|Shahrivar"},
    {7, {"Mehr", "Mehr", "mehr"}, "Mihr"},
    {8, {"Aban", "Aban", "abán"}, "Aaban|Abaan"},
    {9, {"Azar", "Azar", "azar"}, "Adhar|Aazar|Aser"},
    {10, {"Dey", "Dey", "dey"}, "Dei|Dai"},
    {11, {"Bahman", "Bahman", "bahman"}, ""},
    {12, {"Esfand", "Esfand", "esfand"}, "Espand|Isfand|Esfandarmad|Sfand|Esfan"},
};

bool ToJdn(WorldDate& d) { return PersianDateToJdn(d); }

// The names as the reader compares them, built on first use.
const MonthNameIndex& Index() {
    static const MonthNameIndex index = IndexMonthNames(kNames);
    return index;
}

}  // namespace

std::span<const CalendarMonthName> PersianMonthNames() { return kNames; }

WorldDateStatus ValidatePersianDate(const WorldDate& d) {
    if (d.month < 1 || d.month > 12) return WorldDateStatus::MonthOutOfRange;
    if (d.day < 1 || d.day > DaysInPersianMonth(d.year, d.month)) return WorldDateStatus::DayOutOfRange;
    return WorldDateStatus::Valid;
}

std::string FormatPersianDate(const WorldDate& d, int16_t suffix) {
    return FormatYearMonthDay(d.year, d.month, d.day, suffix != 0 ? " PER" : "");
}

std::string FormatPersianLongDate(const WorldDate& d, int16_t language) {
    if (d.month < 1 || d.month > 12) return "";
    return FormatLongDate(d.day, kNames[d.month - 1], d.year, language);
}

ReadStatus ParsePersianDate(std::string_view text, WorldDate& d) {
    WorldDateFields fields;
    const ReadStatus status = ReadWorldDateFields(text, "PER", Index(), fields);
    if (status != ReadStatus::Read) return status;
    return FinishWorldDateRead(fields, ToJdn, d);
}

ReadStatus ReadPerForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    return ReadWorldForm<ParsePersianDate>(text, record);
}

size_t WritePerForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    return WriteWorldForm<JdnToPersianDate, FormatPersianDate>(record, out, capacity);
}

std::string PerLongForm(int32_t jdn, int16_t language) {
    return WorldLongForm<JdnToPersianDate, FormatPersianLongDate>(jdn, language);
}
