/*
 * Reads and writes Coptic dates as text, leaving the day arithmetic to the header's inline
 * conversions. One month table serves both directions: the long form takes its row by month
 * number, and the reader uses an index built from the same rows. The last three functions adapt
 * this to the table of date forms through shared templates.
 */
#include "calendar/coptic_calendar.h"

#include "calendar/world_form.h"

namespace {

// English, German and Spanish as each writes the months (Spanish in lower
// case, with the Arabic names the months have in Egypt), then further
// spellings.
constexpr CalendarMonthName kNames[] = {
    {1, {"Thout", "Thout", "tut"}, "Thoth|Tout|Thoout|Tot|Tūt"},
    {2, {"Paopi", "Paopi", "babah"}, "Paope|Paophi|Baba|Babeh|Bâbeh"},
    {3, {"Hathor", "Hathor", "hatur"}, "Athor|Hatour|Hator|Athyr|Athoor|Hatûr"},
    {4, {"Koiak", "Choiak", "kiahk"}, "Kiyahk|Khoiak|Koiahk|Koojak|Kiyak|Kiahk|Kijhak"},
    {5, {"Tobi", "Tobi", "tuba"}, "Tubah|Toobe|Tybi|Towi|Tobe|Touba|Tûbeh"},
    {6, {"Meshir", "Meschir", "amshir"}, "Mechir|Mesheer|Amschir|Emshir|Amschîr"},
    {7, {"Paremhat", "Paremhat", "baramhat"}, "Phamenoth|Famenoth|Barmahat|Baramhat|Famenos"},
    {8,
     {"Paremoude", "Parmuti", "baramuda"},
     "Parmouti|Parmute|Pharmuthi|Baramouda|Barmuda|Paramouda|Farmouthi|Barmudah|Barmûdeh"},
    {9, {"Pashons", "Paschons", "bashans"}, "Pachons|Pashans|Paschans|Beshens|Paschoons|Beschnes"},
    {10, {"Paoni", "Paoni", "bauna"}, "Baounah|Paona|Payni|Ba'una|Paooni|Baunah|Baûneh"},
    {11, {"Epip", "Epip", "abib"}, "Epiphi|Epep|Ebib|Epiep|Ebîb"},
    {12, {"Mesori", "Mesori", "misra"}, "Mesra|Mesore|Mesoori"},
    {13,
     {"Pi Kogi Enavot", "Epagomenen", "nasí"},
     "Nasie|Nasi|Nesi|Kouji Nabot|Pikougi Enavot|Pikouji Enawot|Epagomenai|Epagomenal days|Little Month|"
     "Al-Nasi|Epagomene"},
};

// On false, d.jdn is left as it was and d.status holds the reason: 13-06 passes in 1739 (1739 mod
// 4 = 3) but gives DayOutOfRange in 1740.
bool ToJdn(WorldDate& d) { return CopticDateToJdn(d); }

// The names as the reader compares them, built on first use.
const MonthNameIndex& Index() {
    static const MonthNameIndex index = IndexMonthNames(kNames);
    return index;
}

}  // namespace

std::span<const CalendarMonthName> CopticMonthNames() { return kNames; }

std::string FormatCopticDate(const WorldDate& d, int16_t suffix) {
    return FormatYearMonthDay(d.year, d.month, d.day, suffix != 0 ? " COP" : "");
}

std::string FormatCopticLongDate(const WorldDate& d, int16_t language) {
    // Guards the table index, since rows count from 0: month 13 takes kNames[12]. The day is not
    // checked here.
    if (d.month < 1 || d.month > 13) return "";
    return FormatLongDate(d.day, kNames[d.month - 1], d.year, language);
}

ReadStatus ParseCopticDate(std::string_view text, WorldDate& d) {
    WorldDateFields fields;
    const ReadStatus status = ReadWorldDateFields(text, "COP", Index(), fields);
    // Returns before d is passed on, so a failed read leaves the caller's record untouched.
    if (status != ReadStatus::Read) return status;
    return FinishWorldDateRead(fields, ToJdn, d);
}

ReadStatus ReadCopForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    return ReadWorldForm<ParseCopticDate>(text, record);
}

size_t WriteCopForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    return WriteWorldForm<JdnToCopticDate, FormatCopticDate>(record, out, capacity);
}

std::string CopLongForm(int32_t jdn, int16_t language) {
    // Day of year is at most 365, and 365 / 30 + 1 = 13, so a converted month always has a row.
    return WorldLongForm<JdnToCopticDate, FormatCopticLongDate>(jdn, language);
}
