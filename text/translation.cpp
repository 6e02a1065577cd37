// The built-in translation table. German umlauts and sharp s are written
// as ae, oe, ue and ss here, as the interface has always shown them; the
// Spanish texts are UTF-8 with their accents.

#include "text/translation.h"

#include <functional>
#include <map>

#include "text/program_text.h"

int16_t intLanguage = 0;

namespace {

struct Item {
  const char* english;
  const char* german;
  const char* spanish;
};

// Some English texts carry their historic spelling ("days-beween-dates");
// other code looks items up by exactly these texts.
constexpr Item kItems[] = {
    {"A week from today is", "Eine Woche weiter ist", "Dentro de una semana será"},
    {"Calendar", "Kalender", "Calendario"},
    {"Cancel this operation", "Annullieren Sie diese Operation", "Cancelar esta operación"},
    {"CE/JC date format", "CE/JC-Datumsformat", "Formato de fecha CE/JC"},
    {"CE/JC date separator", "CE/JC-Datumstrennzeichen", "Separador de fecha CE/JC"},
    {"Clear", "Loeschen", "Borrar"},
    {"Click to change calendar", "Anklicken um Kalender zu veraendern", "Haga clic para cambiar de calendario"},
    {"Close", "Schliessen", "Cerrar"},
    {"Common Era", "Common Era", "Era común"},
    {"Common Era Calendar", "Common Era Kalender", "Calendario de la era común"},
    {"Common Era date", "Common Era Datum", "Fecha de la era común"},
    {"Compute", "Berechnen", "Calcular"},
    {"Continue", "Fortfahren", "Continuar"},
    {"Copied", "Kopiert", "Copiado"},
    {"Copy to clipboard", "Kopieren in Zwischenablage", "Copiar al portapapeles"},
    {"Copy selected text to clipboard", "Markierten Text in Zwischenablage kopieren",
     "Copiar la selección al portapapeles"},
    {"Count weekend days in days-between-dates", "Wochenendtage zaehlen", "Contar los días de fin de semana"},
    {"Date difference", "Datumsdifferenz", "Diferencia de fechas"},
    {"Day", "Tag", "Día"},
    {"Days", "Tage", "Días"},
    {"Display ISO Week dates", "ISO-Woche-Daten zeigen", "Mostrar fechas de semana ISO"},
    {"Display month", "Monat zeigen", "Mostrar mes"},
    {"Display next month", "Folgender Monat zeigen", "Mostrar mes siguiente"},
    {"Display previous month", "Vorhergehender Monat zeigen", "Mostrar mes anterior"},
    {"Enlarge", "Vergroessern", "Ampliar"},
    {"Error", "Fehler", "¡Error"},
    {"excluding 1st date", "ausschliesslich 1. Datum", "sin incluir la primera fecha"},
    {"First date", "Erstes Datum", "Primera fecha"},
    {"First day of week", "Erster Tag der Woche", "Primer día de la semana"},
    {"Help", "Hilfe", "Ayuda"},
    {"Hyphen in ordinal and", "Divis in Ordinal und", "Guion en fechas ordinales y"},
    {"in ISO Week dates", "in ISO-Woche Daten", "en fechas de semana ISO"},
    {"Include first date in days-beween-dates", "Erstes Datum einschliessen", "Incluir la primera fecha"},
    {"including 1st date", "einschliesslich 1. Datum", "incluida la primera fecha"},
    {"Invalid input", "Ungueltige Eingabe", "Entrada no válida"},
    {"ISO Week date", "ISO-Woche-Datum", "Fecha de semana ISO"},
    {"Julian", "Julianisch", "Juliano"},
    {"Julian Calendar", "Julianischer Kalender", "Calendario juliano"},
    {"Julian Calendar date", "Julianisches Kalenderdatum", "Fecha del calendario juliano"},
    {"Julian day number", "Julianische Tageszahl", "Número de día juliano"},
    {"Velmora Leap Week month date", "Velmora Leap Week Monatdatum", "Fecha de mes Velmora Leap Week"},
    {"Velmora Leap Week week date", "Velmora Leap Week Wochendatum", "Fecha de semana Velmora Leap Week"},
    {"minus", "minus", "menos"},
    {"Month", "Monat", "Mes"},
    {"Months", "Monate", "Meses"},
    {"None", "Keine", "Ninguno"},
    {"not counting weekend days", "die Wochenendtage nicht gezaehlt", "sin contar los fines de semana"},
    {"or", "oder", "o"},
    {"Ordinal date", "Ordinaldatum", "Fecha ordinal"},
    {"Out of Range", "Ausserhalb des erlaubten Bereichs", "Fuera de rango"},
    {"Output window", "Ausgabefenster", "Ventana de resultados"},
    {"Please specify year", "Spezifizieren Sie bitte das Jahr", "Indique el año"},
    {"plus", "plus", "más"},
    {"Quit", "Beenden", "Salir"},
    {"Reset", "Rueckstellen", "Restablecer"},
    {"Save results on quit", "Ergebnisse beim Beenden sichern", "Guardar los resultados al salir"},
    {"Second -> First", "Zweites -> Erstes", "Segunda -> Primera"},
    {"Second date", "Zweites Datum", "Segunda fecha"},
    {"The output window is empty.", "Das Ausgabefenster is leer.", "La ventana de resultados está vacía."},
    {"This is a", "Dies ist ein", "Esta es una"},
    {"Thousands separator", "Tausendertrennzeichen", "Separador de millares"},
    {"To", "Bis", "Hasta"},
    {"Today", "Heute", "Hoy"},
    {"Today is", "Heute ist", "Hoy es"},
    {"Verbose", "Zusatzinfo", "Detallado"},
    {"Week", "Woche", "Semana"},
    {"Weeks", "Wochen", "Semanas"},
    {"with final digit of year", "mit letzter Ziffer des Jahres", "con la última cifra del año"},
    {"Year", "Jahr", "Año"},
    {"Years", "Jahre", "Años"},
    {"yyyy-ddd", "JJJJ-TTT", "aaaa-ddd"},
    {"yyyyddd", "JJJJTTT", "aaaaddd"},
};

constexpr const char* kEnglishMonths[12] = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};
constexpr const char* kGermanMonths[12] = {"Januar", "Februar", "Maerz",     "April",
                                           "Mai",    "Juni",    "Juli",      "August",
                                           "September", "Oktober", "November", "Dezember"};
// Spanish writes month and weekday names in lower case.
constexpr const char* kSpanishMonths[12] = {"enero",      "febrero", "marzo",     "abril",
                                            "mayo",       "junio",   "julio",     "agosto",
                                            "septiembre", "octubre", "noviembre", "diciembre"};
constexpr const char* kEnglishDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr const char* kGermanDays[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
constexpr const char* kSpanishDays[7] = {"domingo", "lunes",   "martes", "miércoles",
                                         "jueves",  "viernes", "sábado"};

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
    table[item.english].text = {item.english, item.german, item.spanish};
    itemOrder.emplace_back(item.english);
  }
  for (int m = 0; m < 12; ++m) {
    monthNames[0][m + 1] = kEnglishMonths[m];
    monthNames[1][m + 1] = kGermanMonths[m];
    monthNames[2][m + 1] = kSpanishMonths[m];
  }
  for (int d = 0; d < 7; ++d) {
    dayNames[0][d] = kEnglishDays[d];
    dayNames[1][d] = kGermanDays[d];
    dayNames[2][d] = kSpanishDays[d];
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
