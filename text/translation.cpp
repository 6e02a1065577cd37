// The built-in translation table. German umlauts and sharp s are written
// as ae, oe, ue and ss here, as the interface has always shown them.

#include "text/translation.h"

#include <functional>
#include <map>

#include "text/program_text.h"

int16_t intLanguage = 0;

namespace {

struct Item {
  const char* english;
  const char* german;
};

// Some English texts carry their historic spelling ("days-beween-dates");
// other code looks items up by exactly these texts.
constexpr Item kItems[] = {
    {"A week from today is", "Eine Woche weiter ist"},
    {"Calendar", "Kalender"},
    {"Cancel this operation", "Annullieren Sie diese Operation"},
    {"CE/JC date format", "CE/JC-Datumsformat"},
    {"CE/JC date separator", "CE/JC-Datumstrennzeichen"},
    {"Clear", "Loeschen"},
    {"Click to change calendar", "Anklicken um Kalender zu veraendern"},
    {"Close", "Schliessen"},
    {"Common Era", "Common Era"},
    {"Common Era Calendar", "Common Era Kalender"},
    {"Common Era date", "Common Era Datum"},
    {"Compute", "Berechnen"},
    {"Continue", "Fortfahren"},
    {"Copy to clipboard", "Kopieren in Zwischenablage"},
    {"Count weekend days in days-between-dates", "Wochenendtage zaehlen"},
    {"Date difference", "Datumsdifferenz"},
    {"Day", "Tag"},
    {"Days", "Tage"},
    {"Display ISO Week dates", "ISO-Woche-Daten zeigen"},
    {"Display month", "Monat zeigen"},
    {"Display next month", "Folgender Monat zeigen"},
    {"Display previous month", "Vorhergehender Monat zeigen"},
    {"Enlarge", "Vergroessern"},
    {"Error", "Fehler"},
    {"excluding 1st date", "ausschliesslich 1. Datum"},
    {"First date", "Erstes Datum"},
    {"First day of week", "Erster Tag der Woche"},
    {"Help", "Hilfe"},
    {"Hyphen in ordinal and", "Divis in Ordinal und"},
    {"in ISO Week dates", "in ISO-Woche Daten"},
    {"Include first date in days-beween-dates", "Erstes Datum einschliessen"},
    {"including 1st date", "einschliesslich 1. Datum"},
    {"Invalid input", "Ungueltige Eingabe"},
    {"ISO Week date", "ISO-Woche-Datum"},
    {"Julian", "Julianisch"},
    {"Julian Calendar", "Julianischer Kalender"},
    {"Julian Calendar date", "Julianisches Kalenderdatum"},
    {"Julian day number", "Julianische Tageszahl"},
    {"Velmora Leap Week month date", "Velmora Leap Week Monatdatum"},
    {"Velmora Leap Week week date", "Velmora Leap Week Wochendatum"},
    {"minus", "minus"},
    {"Month", "Monat"},
    {"Months", "Monate"},
    {"None", "Keine"},
    {"not counting weekend days", "die Wochenendtage nicht gezaehlt"},
    {"or", "oder"},
    {"Ordinal date", "Ordinaldatum"},
    {"Out of Range", "Ausserhalb des erlaubten Bereichs"},
    {"Output window", "Ausgabefenster"},
    {"Please specify year", "Spezifizieren Sie bitte das Jahr"},
    {"plus", "plus"},
    {"Quit", "Beenden"},
    {"Reset", "Rueckstellen"},
    {"Save results on quit", "Ergebnisse beim Beenden sichern"},
    {"Second -> First", "Zweites -> Erstes"},
    {"Second date", "Zweites Datum"},
    {"The output window is empty.", "Das Ausgabefenster is leer."},
    {"This is a", "Dies ist ein"},
    {"Thousands separator", "Tausendertrennzeichen"},
    {"To", "Bis"},
    {"Today", "Heute"},
    {"Today is", "Heute ist"},
    {"Verbose", "Zusatzinfo"},
    {"Week", "Woche"},
    {"Weeks", "Wochen"},
    {"with final digit of year", "mit letzter Ziffer des Jahres"},
    {"Year", "Jahr"},
    {"Years", "Jahre"},
    {"yyyy-ddd", "JJJJ-TTT"},
    {"yyyyddd", "JJJJTTT"},
};

constexpr const char* kEnglishMonths[12] = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};
constexpr const char* kGermanMonths[12] = {"Januar", "Februar", "Maerz",     "April",
                                           "Mai",    "Juni",    "Juli",      "August",
                                           "September", "Oktober", "November", "Dezember"};
constexpr const char* kEnglishDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr const char* kGermanDays[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};

constexpr int kItemLanguages = 3;
constexpr int kMonthLanguages = 6;
constexpr int kDayLanguages = 3;

const std::string kEmpty;

std::map<std::string, TranslatedText, std::less<>> table;
std::vector<std::string> itemOrder;
// [language][month], month 0 unused.
std::array<std::array<std::string, 13>, kMonthLanguages> monthNames;
// [language][day], day 7 never filled.
std::array<std::array<std::string, 8>, kDayLanguages> dayNames;

}  // namespace

void FillTranslationTable() {
  intTextLanguage = 0;
  table.clear();
  itemOrder.clear();
  for (const Item& item : kItems) {
    table[item.english].text = {item.english, item.german, ""};
    itemOrder.emplace_back(item.english);
  }
  for (int m = 0; m < 12; ++m) {
    monthNames[0][m + 1] = kEnglishMonths[m];
    monthNames[1][m + 1] = kGermanMonths[m];
  }
  for (int d = 0; d < 7; ++d) {
    dayNames[0][d] = kEnglishDays[d];
    dayNames[1][d] = kGermanDays[d];
  }
}

const std::string& Translate(std::string_view english, int16_t language) {
  if (language < 0 || language >= kItemLanguages) return kEmpty;
  const auto found = table.find(english);
  return found == table.end() ? kEmpty : found->second.text[language];
}

const std::string& MonthNames(int16_t language, int16_t month) {
  if (language < 0 || language >= kMonthLanguages || month < 1 || month > 12) return kEmpty;
  return monthNames[language][month];
}

const std::string& DayNames(int16_t language, int16_t day) {
  if (language < 0 || language >= kDayLanguages || day < 0 || day > 7) return kEmpty;
  return dayNames[language][day];
}

const std::vector<std::string>& TranslationItems() { return itemOrder; }
