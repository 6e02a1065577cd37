/*
 * Reads and writes Ethiopian calendar dates as text, numerically or with month names. Reading
 * splits a text into fields, using the name index, and then turns them into a date and its day
 * number. Writing goes the other way, from a day number through JdnToEthiopianDate to a formatter.
 * The form functions at the end are the ones the ETH row of kDateForms points to.
 */
#include "calendar/ethiopian_calendar.h"

#include "calendar/world_form.h"

namespace {

// English, German and Spanish as each writes the months (Spanish in lower
// case, German without umlauts), then further spellings.
constexpr CalendarMonthName kNames[] = {
    {1, {"Meskerem", "Maskaram", "meskerem"}, "Mäskäräm|Maskarem|Meskeram|Mascaram"},
    {2, {"Tekemt", "Teqemt", "tikimt"}, "Tikimit|Təqəmt|Tiqimt|Tequemt|Tiqemt"},
    {3, {"Hedar", "Hedar", "hidar"}, "Ḫədar|Hədar|Hidare"},
    {4, {"Tahsas", "Tachsas", "tahsas"}, "Tahesas|Tachas|Taḫśaś|Tahisas|Takhsas"},
    {5, {"Ter", "Terr", "tir"}, "Tirr|Ṭərr|T'er|Tərr"},
    {6, {"Yekatit", "Yakatit", "yekatit"}, "Yäkatit|Yekkatit|Yakkatit"},
    {7, {"Megabit", "Magabit", "megabit"}, "Mägabit|Maggabit"},
    {8, {"Miazia", "Miyazya", "miazia"}, "Miyazia|Miazya|Miyaziya"},
    {9, {"Genbot", "Ginbot", "genbot"}, "Gənbot|Guenbot|Gunbot"},
    {10, {"Sene", "Sane", "sene"}, "Säne|Sanie|Senie"},
    {11, {"Hamle", "Hamle", "hamle"}, "Ḥamle|Hamlie"},
    {12, {"Nehasse", "Nahase", "nehase"}, "Nähase|Nahasse|Nahasie|Nehassie"},
    {13, {"Pagume", "Pagumen", "pagume"}, "Phagumen|Ṗagumen|Paguemen|Pagwemen|Pagumé"},
};

bool ToJdn(WorldDate& d) { return EthiopianDateToJdn(d); }

// The names as the reader compares them, built on first use.
const MonthNameIndex& Index() {
    static const MonthNameIndex index = IndexMonthNames(kNames);
    return index;
}

}  // namespace

std::span<const CalendarMonthName> EthiopianMonthNames() { return kNames; }

std::string FormatEthiopianDate(const WorldDate& d, int16_t suffix) {
    return FormatYearMonthDay(d.year, d.month, d.day, suffix != 0 ? " ETH" : "");
}

std::string FormatEthiopianLongDate(const WorldDate& d, int16_t language) {
    // The month indexes kNames, so it must be checked first: 13 reads the last row, kNames[12],
    // while 0 or 14 would read outside the array. Day and year are not checked here.
    if (d.month < 1 || d.month > 13) return "";
    return FormatLongDate(d.day, kNames[d.month - 1], d.year, language);
}

ReadStatus ParseEthiopianDate(std::string_view text, WorldDate& d) {
    WorldDateFields fields;
    const ReadStatus status = ReadWorldDateFields(text, "ETH", Index(), fields);
    // NotValid and OutOfRange go back to the caller unchanged, before fields is used or d is
    // touched.
    if (status != ReadStatus::Read) return status;
    return FinishWorldDateRead(fields, ToJdn, d);
}

ReadStatus ReadEthForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    return ReadWorldForm<ParseEthiopianDate>(text, record);
}

size_t WriteEthForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    return WriteWorldForm<JdnToEthiopianDate, FormatEthiopianDate>(record, out, capacity);
}

std::string EthLongForm(int32_t jdn, int16_t language) {
    // Day number 1724221, the epoch, becomes day 1 of month 1, so its name comes from kNames[0].
    return WorldLongForm<JdnToEthiopianDate, FormatEthiopianLongDate>(jdn, language);
}
