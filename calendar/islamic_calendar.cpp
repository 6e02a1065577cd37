/*
 * Checks, writes and reads dates of the tabular Islamic calendar, leaving the arithmetic to the
 * inline conversions. Month names sit in one table in month order, from which the writer picks a
 * row and the reader's index is built. Reading goes from text to fields to day number; the form
 * functions at the end bind these steps to the shared world-form templates.
 */
#include "calendar/islamic_calendar.h"

#include "calendar/world_form.h"

namespace {

// English, German and Spanish as each writes the months (Spanish in lower
// case, German without umlauts), then further spellings.
constexpr CalendarMonthName kNames[] = {
    {1, {"Muharram", "Muharram", "muharram"}, "Moharram|Muharrem|Muharram al-Haram|Al-Muharram"},
    {2, {"Safar", "Safar", "safar"}, "Saphar|Sefer|Safer"},
    {3,
     {"Rabi al-Awwal", "Rabi al-Awwal", "rabi al-awwal"},
     "Rabi I|Rabi 1|Rabia al-Awwal|Rabi ul-Awwal|Rabi' al-Awwal|Rabiul Awal|Rebi ul-Evvel|Rebiulevvel|"
     "Rabi al-Auwal|Rabi al-Ula"},
    {4,
     {"Rabi al-Thani", "Rabi ath-Thani", "rabi al-thani"},
     "Rabi II|Rabi 2|Rabi al-Akhir|Rabi ul-Akhir|Rabi' al-Thani|Rabi' al-Akhir|Rabia al-Thani|Rabiul Akhir|"
     "Rebi ul-Ahir|Rebiulahir|Rabi at-Tani|Rabi ath-thani"},
    {5,
     {"Jumada al-Ula", "Dschumada l-Ula", "yumada al-awwal"},
     "Jumada I|Jumada 1|Jumada al-Awwal|Jumada al-Oula|Jumada al-Ulá|Jumadil Awal|Djumada l-Ula|"
     "Dschumada al-Ula|Cemaziyelevvel|Yumada al-Ula"},
    {6,
     {"Jumada al-Akhira", "Dschumada th-Thaniya", "yumada al-thani"},
     "Jumada II|Jumada 2|Jumada al-Thani|Jumada al-Thaniya|Jumada al-Akhirah|Jumada al-Akhir|Jumadil Akhir|"
     "Djumada th-Thaniya|Dschumada l-Achira|Cemaziyelahir|Yumada al-Ajira"},
    {7, {"Rajab", "Radschab", "rayab"}, "Radjab|Recep|Redscheb"},
    {8, {"Sha'ban", "Schaban", "shabán"}, "Shaban|Shaaban|Sha'aban|Chaban|Schaaban|Saban|Sabán|Shabán"},
    {9, {"Ramadan", "Ramadan", "ramadán"}, "Ramazan|Ramadhan|Ramzan|Ramathan"},
    {10, {"Shawwal", "Schawwal", "shawwal"}, "Shawal|Sawwal|Chawwal|Sevval|Shauwal"},
    {11,
     {"Dhu al-Qa'da", "Dhu l-Qa'da", "du al-qada"},
     "Dhu al-Qadah|Dhu al-Qi'dah|Dhu al-Qidah|Dhul Qadah|Dhul Qa'dah|Dhu l-Qada|Dhu'l-Qa'dah|Zulqada|Zul Qada|"
     "Zilkade|Du al-Qa'da|Dhu al-Qa'dah|Dhu al-Qada|Dsu l-Qa'da"},
    {12,
     {"Dhu al-Hijja", "Dhu l-Hiddscha", "du al-hiyya"},
     "Dhu al-Hijjah|Dhul Hijjah|Dhul Hijja|Dhu l-Hijja|Dhu'l-Hijjah|Zulhijja|Zul Hijja|Zilhicce|Du al-Hiyya|"
     "Dhu al-Hidscha|Dsu l-Hiddscha|Dhu l-Hidscha"},
};

// The conversion handed to the shared last step of reading; it also rejects a month or day the
// year does not have, with the reason in d.status.
bool ToJdn(WorldDate& d) { return IslamicDateToJdn(d); }

// The names as the reader compares them, built on first use.
const MonthNameIndex& Index() {
    // A function-local static is initialised once, even if several threads arrive together, and
    // the returned reference stays good until the program ends.
    static const MonthNameIndex index = IndexMonthNames(kNames);
    return index;
}

}  // namespace

std::span<const CalendarMonthName> IslamicMonthNames() { return kNames; }

WorldDateStatus ValidateIslamicDate(const WorldDate& d) {
    // Must come before the day check: a month outside 1..12 has length 0, so every day would fail
    // and the wrong status would be given.
    if (d.month < 1 || d.month > 12) return WorldDateStatus::MonthOutOfRange;
    // The year matters only for month 12: 1445 is a leap year, so 1445-12-30 is valid, while
    // 1446-12-30 is DayOutOfRange.
    if (d.day < 1 || d.day > DaysInIslamicMonth(d.year, d.month)) return WorldDateStatus::DayOutOfRange;
    return WorldDateStatus::Valid;
}

std::string FormatIslamicDate(const WorldDate& d, int16_t suffix) {
    return FormatYearMonthDay(d.year, d.month, d.day, suffix != 0 ? " ISL" : "");
}

std::string FormatIslamicLongDate(const WorldDate& d, int16_t language) {
    // Keeps the table index within 0..11; a month without a row gives an empty text.
    if (d.month < 1 || d.month > 12) return "";
    return FormatLongDate(d.day, kNames[d.month - 1], d.year, language);
}

ReadStatus ParseIslamicDate(std::string_view text, WorldDate& d) {
    WorldDateFields fields;
    const ReadStatus status = ReadWorldDateFields(text, "ISL", Index(), fields);
    // NotValid and OutOfRange pass through unchanged, with d as the caller left it.
    if (status != ReadStatus::Read) return status;
    return FinishWorldDateRead(fields, ToJdn, d);
}

ReadStatus ReadIslForm(std::string_view text, const FormTextOptions&, EuroDate& record) {
    return ReadWorldForm<ParseIslamicDate>(text, record);
}

size_t WriteIslForm(EuroDate& record, const FormTextOptions&, char* out, size_t capacity) {
    return WriteWorldForm<JdnToIslamicDate, FormatIslamicDate>(record, out, capacity);
}

std::string IslLongForm(int32_t jdn, int16_t language) {
    return WorldLongForm<JdnToIslamicDate, FormatIslamicLongDate>(jdn, language);
}
