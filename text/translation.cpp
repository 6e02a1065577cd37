// The built-in translation table. German umlauts and sharp s are written
// as ae, oe, ue and ss here, as the interface has always shown them; the
// Spanish texts are UTF-8 with their accents.

#include "text/translation.h"

#include <algorithm>
#include <atomic>

#include "calendar/world_date_text.h"
#include "text/languages.h"
#include "text/program_text.h"
#include "text/utf8_text.h"

// The world calendars' month tables and long-date patterns have a column
// for each language of the table.
static_assert(LongFormLanguageCount == LanguageCount);

int16_t intLanguage = 0;

namespace {

// One item: its text in each language, in the order of the language table
// (a slot left out is empty).
struct Item {
    std::array<const char*, LanguageCount> text;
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
    {"Click to change calendar", "Anklicken um Kalender zu veraendern",
     "Haga clic para cambiar de calendario"},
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
    {"Hebrew calendar date", "Hebraeisches Kalenderdatum", "Fecha del calendario hebreo"},
    {"Islamic calendar date", "Islamisches Kalenderdatum", "Fecha del calendario islámico"},
    {"Persian calendar date", "Persisches Kalenderdatum", "Fecha del calendario persa"},
    {"Coptic calendar date", "Koptisches Kalenderdatum", "Fecha del calendario copto"},
    {"Ethiopian calendar date", "Aethiopisches Kalenderdatum", "Fecha del calendario etíope"},
    {"Maya Long Count", "Lange Zaehlung der Maya", "Cuenta larga maya"},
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

    // The window of the first date in every form.
    {"Other calendars...", "Andere Kalender...", "Otros calendarios..."},
    {"Other calendars", "Andere Kalender", "Otros calendarios"},
    {"The first date in every form:", "Das erste Datum in jeder Form:", "La primera fecha en cada forma:"},
    {"The first date field is empty.", "Das Feld des ersten Datums ist leer.",
     "El campo de la primera fecha está vacío."},
    {"The first date is not a date of its form.", "Das erste Datum ist kein Datum seiner Form.",
     "La primera fecha no es una fecha de su forma."},
    {"No date of this form", "Kein Datum dieser Form", "Sin fecha en esta forma"},
    {"Use as first date", "Als erstes Datum", "Usar como primera fecha"},
    {"Copy", "Kopieren", "Copiar"},
    {"Copy all", "Alle kopieren", "Copiar todo"},
    {"Long form", "Lange Form", "Forma larga"},

    // The user's days off: the dialog, the counting notes with the weekday
    // abbreviations, the line on the holidays loaded, and the holiday file's
    // messages (known by their English text from workdays/holiday_messages).
    // %1, %2, %3 stand for the texts filled in.
    {"Days off...", "Freie Tage...", "Días libres..."},
    {"Days off", "Freie Tage", "Días libres"},
    {"Weekend days", "Wochenendtage", "Días de fin de semana"},
    {"Holiday file", "Feiertagsdatei", "Archivo de festivos"},
    {"Browse...", "Durchsuchen...", "Examinar..."},
    {"Reload", "Neu laden", "Volver a cargar"},
    {"OK", "OK", "Aceptar"},
    {"Cancel", "Abbrechen", "Cancelar"},
    {"Mon", "Mo", "lun"},
    {"Tue", "Di", "mar"},
    {"Wed", "Mi", "mié"},
    {"Thu", "Do", "jue"},
    {"Fri", "Fr", "vie"},
    {"Sat", "Sa", "sáb"},
    {"Sun", "So", "dom"},
    {"not counting weekend days (%1)", "die Wochenendtage (%1) nicht gezaehlt",
     "sin contar los fines de semana (%1)"},
    {"not counting weekend days (%1) and %2 holidays",
     "die Wochenendtage (%1) und %2 Feiertage nicht gezaehlt",
     "sin contar los fines de semana (%1) ni %2 festivos"},
    {"not counting weekend days (%1) and 1 holiday", "die Wochenendtage (%1) und 1 Feiertag nicht gezaehlt",
     "sin contar los fines de semana (%1) ni 1 festivo"},
    {"but counting 1 working weekend day", "aber 1 Arbeitstag am Wochenende gezaehlt",
     "pero contando 1 día laborable en fin de semana"},
    {"but counting %1 working weekend days", "aber %1 Arbeitstage am Wochenende gezaehlt",
     "pero contando %1 días laborables en fin de semana"},
    {"not counting %1 holidays", "%1 Feiertage nicht gezaehlt", "sin contar %1 festivos"},
    {"not counting 1 holiday", "1 Feiertag nicht gezaehlt", "sin contar 1 festivo"},
    {"no days off", "keine freien Tage", "sin días libres"},
    {"%1 holidays from %2 to %3", "%1 Feiertage vom %2 bis %3", "%1 festivos del %2 al %3"},
    {"1 holiday on %1", "1 Feiertag am %1", "1 festivo el %1"},
    {"%1 dates every year", "%1 jedes Jahr wiederkehrende Daten", "%1 fechas cada año"},
    {"1 date every year", "1 jedes Jahr wiederkehrendes Datum", "1 fecha cada año"},
    {"%1 yearly rules", "%1 jaehrliche Regeln", "%1 reglas anuales"},
    {"1 yearly rule", "1 jaehrliche Regel", "1 regla anual"},
    {"no holidays", "keine Feiertage", "ningún festivo"},
    {"No holiday file.", "Keine Feiertagsdatei.", "Ningún archivo de festivos."},
    {"Reading the holiday file...", "Die Feiertagsdatei wird gelesen...", "Leyendo el archivo de festivos..."},
    {"Not read yet: OK or Reload reads the file.", "Noch nicht gelesen: OK oder Neu laden liest die Datei.",
     "Aún no leído: Aceptar o Volver a cargar lee el archivo."},
    {"The holiday file is still being read. Compute again once it has been read.",
     "Die Feiertagsdatei wird noch gelesen. Berechnen Sie erneut, sobald sie gelesen ist.",
     "El archivo de festivos todavía se está leyendo. Vuelva a calcular cuando se haya leído."},
    {"The region's holidays are still being read. Compute again once they have been read.",
     "Die Feiertage der Region werden noch gelesen. Berechnen Sie erneut, sobald sie gelesen sind.",
     "Los festivos de la región todavía se están leyendo. Vuelva a calcular cuando se hayan leído."},
    {"The holiday file and the region's holidays are still being read. Compute again once they have been read.",
     "Die Feiertagsdatei und die Feiertage der Region werden noch gelesen. Berechnen Sie erneut, sobald sie "
     "gelesen sind.",
     "El archivo de festivos y los festivos de la región todavía se están leyendo. Vuelva a calcular cuando se "
     "hayan leído."},
    {"Line %1: %2", "Zeile %1: %2", "Línea %1: %2"},
    {"The holiday file was not found; no holidays are used.",
     "Die Feiertagsdatei wurde nicht gefunden; es werden keine Feiertage verwendet.",
     "No se encontró el archivo de festivos; no se usa ningún festivo."},
    {"The holiday file cannot be read; no holidays are used.",
     "Die Feiertagsdatei kann nicht gelesen werden; es werden keine Feiertage verwendet.",
     "No se puede leer el archivo de festivos; no se usa ningún festivo."},
    {"The holiday file is larger than 16 MB; no holidays are used.",
     "Die Feiertagsdatei ist groesser als 16 MB; es werden keine Feiertage verwendet.",
     "El archivo de festivos ocupa más de 16 MB; no se usa ningún festivo."},
    {"The holiday file holds no holidays.", "Die Feiertagsdatei enthaelt keine Feiertage.",
     "El archivo de festivos no contiene ningún festivo."},
    {"Too many holidays: the rest of the file was left out.",
     "Zu viele Feiertage: der Rest der Datei wurde ausgelassen.",
     "Demasiados festivos: se omitió el resto del archivo."},
    {"More lines could not be read from here on.", "Ab hier konnten weitere Zeilen nicht gelesen werden.",
     "A partir de aquí no se pudieron leer más líneas."},
    {"The line is longer than 1000 characters and was left out.",
     "Die Zeile ist laenger als 1000 Zeichen und wurde ausgelassen.",
     "La línea tiene más de 1000 caracteres y se omitió."},
    {"Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the name.",
     "Kein Datum: schreiben Sie JJJJ-MM-TT fuer einen Tag oder --MM-TT fuer jedes Jahr, dann den Namen.",
     "No es una fecha: escriba AAAA-MM-DD para un día o --MM-DD para cada año y después el nombre."},
    {"There is no such day.", "Diesen Tag gibt es nicht.", "Ese día no existe."},
    {"The date is out of range.", "Das Datum liegt ausserhalb des erlaubten Bereichs.",
     "La fecha está fuera de rango."},
    {"The file is not a readable iCalendar file; no holidays are used.",
     "Die Datei ist keine lesbare iCalendar-Datei; es werden keine Feiertage verwendet.",
     "El archivo no es un archivo iCalendar legible; no se usa ningún festivo."},
    {"Part of this event could not be read.", "Ein Teil dieses Termins konnte nicht gelesen werden.",
     "No se pudo leer parte de este evento."},
    {"The event has a time of day (it is not an all-day event) and was left out.",
     "Der Termin hat eine Uhrzeit (er ist kein ganztaegiger Termin) und wurde ausgelassen.",
     "El evento tiene una hora (no es un evento de todo el día) y se omitió."},
    {"The event has no start date and was left out.",
     "Der Termin hat kein Anfangsdatum und wurde ausgelassen.",
     "El evento no tiene fecha de inicio y se omitió."},
    {"The event repeats by a rule that cannot be followed; it was left out.",
     "Der Termin wiederholt sich nach einer Regel, die nicht befolgt werden kann; er wurde ausgelassen.",
     "El evento se repite según una regla que no se puede seguir; se omitió."},
    {"The event repeats every year; its exceptions are not applied.",
     "Der Termin wiederholt sich jedes Jahr; seine Ausnahmen werden nicht angewendet.",
     "El evento se repite cada año; no se aplican sus excepciones."},
    {"The event repeats for more than 580 years; only its first 580 years are used.",
     "Der Termin wiederholt sich ueber mehr als 580 Jahre; nur die ersten 580 Jahre werden verwendet.",
     "El evento se repite durante más de 580 años; solo se usan sus primeros 580 años."},
    {"A rule may lie at most 999 days from Easter.",
     "Eine Regel darf hoechstens 999 Tage von Ostern entfernt liegen.",
     "Una regla puede estar como máximo a 999 días de la Pascua."},
    {"Unknown qualifier: the keys are from, until, every, if, observed, clash and kind.",
     "Unbekannte Angabe: die Schluessel sind from, until, every, if, observed, clash und kind.",
     "Calificador desconocido: las claves son from, until, every, if, observed, clash y kind."},
    {"A qualifier has a value it does not take.", "Eine Angabe hat einen Wert, den sie nicht annimmt.",
     "Un calificador tiene un valor que no admite."},
    {"A qualifier is given twice.", "Eine Angabe steht zweimal da.", "Un calificador aparece dos veces."},
    {"The first year of the rule is after its last year.",
     "Das erste Jahr der Regel liegt nach ihrem letzten Jahr.",
     "El primer año de la regla es posterior a su último año."},
    {"every= counts the years from the first year: give from= too.",
     "every= zaehlt die Jahre ab dem ersten Jahr: geben Sie auch from= an.",
     "every= cuenta los años desde el primer año: indique también from=."},
    {"A working day does not move: observed= and kind=working do not go together.",
     "Ein Arbeitstag wird nicht verschoben: observed= und kind=working passen nicht zusammen.",
     "Un día laborable no se traslada: observed= y kind=working no van juntos."},
    {"Not a rule: write --MM-DAY-N, --MM-DAY-last, --MM-DD+DAY, --MM-DD-DAY or easter+N (DAY: mon to sun), "
     "then the name.",
     "Keine Regel: schreiben Sie --MM-TAG-N, --MM-TAG-last, --MM-TT+TAG, --MM-TT-TAG oder easter+N "
     "(TAG: mon bis sun), dann den Namen.",
     "No es una regla: escriba --MM-DÍA-N, --MM-DÍA-last, --MM-DD+DÍA, --MM-DD-DÍA o easter+N "
     "(DÍA: mon a sun) y después el nombre."},
    {"Counting with this rule together with the others takes too long; it was left out.",
     "Mit dieser Regel zusammen mit den anderen zu zaehlen dauert zu lange; sie wurde ausgelassen.",
     "Contar con esta regla junto con las demás lleva demasiado tiempo; se omitió."},

    // The built-in regions in the days-off dialog; the roll rules: the
    // dialog's choice (workdays/roll.h) and the note of a result line whose
    // date moved off a day off, %1 the day off.
    {"Region", "Region", "Región"},
    {"(none)", "(keine)", "(ninguna)"},
    {"Whole country", "Ganzes Land", "Todo el país"},
    {"Reading the region's holidays...", "Die Feiertage der Region werden gelesen...",
     "Leyendo los festivos de la región..."},
    {"Reading the holiday file and the region's holidays...",
     "Die Feiertagsdatei und die Feiertage der Region werden gelesen...",
     "Leyendo el archivo de festivos y los festivos de la región..."},
    {"The region's holidays cannot be read; they are not used.",
     "Die Feiertage der Region koennen nicht gelesen werden; sie werden nicht verwendet.",
     "No se pueden leer los festivos de la región; no se usan."},
    {"When the result is a day off", "Wenn das Ergebnis ein freier Tag ist",
     "Cuando el resultado es un día libre"},
    {"Keep the date", "Datum beibehalten", "Mantener la fecha"},
    {"The next working day", "Der naechste Arbeitstag", "El siguiente día laborable"},
    {"The previous working day", "Der vorige Arbeitstag", "El día laborable anterior"},
    {"The next working day in the same month, else the previous",
     "Der naechste Arbeitstag im selben Monat, sonst der vorige",
     "El siguiente día laborable del mismo mes; si no, el anterior"},
    {"The previous working day in the same month, else the next",
     "Der vorige Arbeitstag im selben Monat, sonst der naechste",
     "El día laborable anterior del mismo mes; si no, el siguiente"},
    {"%1 is a day off: the next working day", "%1 ist ein freier Tag: der naechste Arbeitstag",
     "%1 es un día libre: el siguiente día laborable"},
    {"%1 is a day off: the previous working day", "%1 ist ein freier Tag: der vorige Arbeitstag",
     "%1 es un día libre: el día laborable anterior"},
    {"%1 is a day off: the previous working day, as the next is in another month",
     "%1 ist ein freier Tag: der vorige Arbeitstag, da der naechste in einem anderen Monat liegt",
     "%1 es un día libre: el día laborable anterior, ya que el siguiente cae en otro mes"},
    {"%1 is a day off: the next working day, as the previous is in another month",
     "%1 ist ein freier Tag: der naechste Arbeitstag, da der vorige in einem anderen Monat liegt",
     "%1 es un día libre: el siguiente día laborable, ya que el anterior cae en otro mes"},
    {"%1 is a day off: counted from the next working day",
     "%1 ist ein freier Tag: vom naechsten Arbeitstag an gezaehlt",
     "%1 es un día libre: contado desde el siguiente día laborable"},
    {"%1 is a day off: counted from the previous working day",
     "%1 ist ein freier Tag: vom vorigen Arbeitstag an gezaehlt",
     "%1 es un día libre: contado desde el día laborable anterior"},
    {"%1 is a day off: counted from the previous working day, as the next is in another month",
     "%1 ist ein freier Tag: vom vorigen Arbeitstag an gezaehlt, da der naechste in einem anderen Monat liegt",
     "%1 es un día libre: contado desde el día laborable anterior, ya que el siguiente cae en otro mes"},
    {"%1 is a day off: counted from the next working day, as the previous is in another month",
     "%1 ist ein freier Tag: vom naechsten Arbeitstag an gezaehlt, da der vorige in einem anderen Monat liegt",
     "%1 es un día libre: contado desde el siguiente día laborable, ya que el anterior cae en otro mes"},

    // qvx's own messages on standard error and in the lines of a batch
    // (its usage errors stay English, like its usage text).
    {"nothing was computed: the holidays asked for cannot be read",
     "es wurde nichts berechnet: die angegebenen Feiertage koennen nicht gelesen werden",
     "no se calculó nada: no se pueden leer los festivos indicados"},
    {"cannot write standard output", "die Standardausgabe kann nicht geschrieben werden",
     "no se puede escribir en la salida estándar"},
    {"cannot read standard input", "die Standardeingabe kann nicht gelesen werden",
     "no se puede leer la entrada estándar"},
    {"cannot write the month page", "die Monatsseite kann nicht geschrieben werden",
     "no se puede escribir la página del mes"},
    {"The line is too long: a line holds at most 65536 bytes.",
     "Die Zeile ist zu lang: eine Zeile hat hoechstens 65536 Bytes.",
     "La línea es demasiado larga: una línea tiene como máximo 65536 bytes."},
    {"A line holds at most three fields separated by TAB.",
     "Eine Zeile hat hoechstens drei durch TAB getrennte Felder.",
     "Una línea tiene como máximo tres campos separados por TAB."},
    {"Following the event's rule takes too long; the event was left out.",
     "Die Regel des Termins zu befolgen dauert zu lange; der Termin wurde ausgelassen.",
     "Seguir la regla del evento lleva demasiado tiempo; se omitió el evento."},
    {"Following the rules takes too long: the rest of the file was left out.",
     "Die Regeln zu befolgen dauert zu lange: der Rest der Datei wurde ausgelassen.",
     "Seguir las reglas lleva demasiado tiempo: se omitió el resto del archivo."},
    {"The file nests components more than 32 deep; no holidays are used.",
     "Die Datei verschachtelt Komponenten mehr als 32 Ebenen tief; es werden keine Feiertage verwendet.",
     "El archivo anida componentes a más de 32 niveles; no se usa ningún festivo."},
    {"The file holds more than 100,000 components (BEGIN lines); no holidays are used.",
     "Die Datei enthaelt mehr als 100.000 Komponenten (BEGIN-Zeilen); es werden keine Feiertage verwendet.",
     "El archivo contiene más de 100.000 componentes (líneas BEGIN); no se usa ningún festivo."},
    {"The events of the file hold more than 1,000,000 values and parameters; no holidays are used.",
     "Die Termine der Datei enthalten mehr als 1.000.000 Werte und Parameter; es werden keine Feiertage "
     "verwendet.",
     "Los eventos del archivo contienen más de 1.000.000 de valores y parámetros; no se usa ningún festivo."},
    {"The event holds more than 10,000 values and parameters and was left out.",
     "Der Termin enthaelt mehr als 10.000 Werte und Parameter und wurde ausgelassen.",
     "El evento contiene más de 10.000 valores y parámetros y se omitió."},
    {"The event has a line whose values and parameters together are too long to read; the event was left out.",
     "Der Termin hat eine Zeile, deren Werte und Parameter zusammen zu lang zum Lesen sind; der Termin wurde "
     "ausgelassen.",
     "El evento tiene una línea cuyos valores y parámetros juntos son demasiado largos para leerse; el evento se "
     "omitió."},
    {"The line has more than 32 semicolons (parameters) and was left out.",
     "Die Zeile hat mehr als 32 Semikolons (Parameter) und wurde ausgelassen.",
     "La línea tiene más de 32 puntos y coma (parámetros) y se omitió."},
    {"The line lists more than 500 values; only the first 500 are used.",
     "Die Zeile fuehrt mehr als 500 Werte auf; nur die ersten 500 werden verwendet.",
     "La línea enumera más de 500 valores; solo se usan los primeros 500."},
    {"This END line has no BEGIN before it and was left out.",
     "Diese END-Zeile hat kein BEGIN davor und wurde ausgelassen.",
     "Esta línea END no tiene un BEGIN antes y se omitió."},
    {"This component has no END line; it ends with the component around it.",
     "Diese Komponente hat keine END-Zeile; sie endet mit der Komponente um sie herum.",
     "Este componente no tiene línea END; termina con el componente que lo contiene."},
    {"The file ends inside this calendar; its events were left out.",
     "Die Datei endet innerhalb dieses Kalenders; seine Termine wurden ausgelassen.",
     "El archivo termina dentro de este calendario; sus eventos se omitieron."},
    {"The iCalendar library cannot be loaded; no holidays are used.",
     "Die iCalendar-Bibliothek kann nicht geladen werden; es werden keine Feiertage verwendet.",
     "No se puede cargar la biblioteca de iCalendar; no se usa ningún festivo."},
};

constexpr const char* kMonths[LanguageCount][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"Januar", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    // Spanish writes month and weekday names in lower case.
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
     "noviembre", "diciembre"},
};
constexpr const char* kDays[LanguageCount][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
};

const std::string kEmpty;
constexpr size_t kItemCount = std::size(kItems);

// The lengths of the items' English texts, so that a lookup measures none.
constexpr std::array<uint16_t, kItemCount> kEnglishLength = [] {
    std::array<uint16_t, kItemCount> lengths{};
    for (size_t i = 0; i < kItemCount; ++i)
        lengths[i] = uint16_t(std::char_traits<char>::length(kItems[i].text[LanguageEnglish]));
    return lengths;
}();

constexpr std::string_view EnglishOf(size_t item) {
    return {kItems[item].text[LanguageEnglish], kEnglishLength[item]};
}

// The order of the lookup: by length, then by the bytes, so that most
// steps of a search compare two numbers.
constexpr bool Before(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The items' numbers in that order of their English texts: a lookup is a
// binary search over the constant table, with nothing built at start-up.
constexpr std::array<uint16_t, kItemCount> kByEnglish = [] {
    std::array<uint16_t, kItemCount> order{};
    for (size_t i = 0; i < kItemCount; ++i) order[i] = uint16_t(i);
    std::sort(order.begin(), order.end(),
              [](uint16_t a, uint16_t b) { return Before(EnglishOf(a), EnglishOf(b)); });
    return order;
}();

constexpr bool EnglishTextsDiffer() {
    for (size_t i = 1; i < kItemCount; ++i)
        if (EnglishOf(kByEnglish[i - 1]) == EnglishOf(kByEnglish[i])) return false;
    return true;
}
static_assert(EnglishTextsDiffer(), "an English text names one item");

// Set by FillTranslationTable; every lookup gives "" before.
std::atomic<bool> filled{false};

// Each text as a std::string, made when it is first asked for (a single
// computation needs a few dozen of the table's texts) and kept for the
// life of the process: callers hold the references. Threads may ask at the
// same time; the first string stored wins.
std::atomic<const std::string*> made[kItemCount][LanguageCount];

// The item with the English text english; kItemCount for none.
constexpr size_t ItemOf(std::string_view english) {
    const auto at =
        std::lower_bound(kByEnglish.begin(), kByEnglish.end(), english,
                         [](uint16_t item, std::string_view text) { return Before(EnglishOf(item), text); });
    if (at == kByEnglish.end() || EnglishOf(*at) != english) return kItemCount;
    return *at;
}

static_assert(ItemOf("Sun") < kItemCount && ItemOf("Sat") < kItemCount && ItemOf("Sun ") == kItemCount);

const std::string& TextOf(size_t item, int16_t language) {
    const char* text = kItems[item].text[size_t(language)];
    if (text == nullptr || *text == '\0') return kEmpty;
    std::atomic<const std::string*>& slot = made[item][size_t(language)];
    const std::string* known = slot.load(std::memory_order_acquire);
    if (known != nullptr) return *known;
    const std::string* fresh = new std::string(text);
    if (slot.compare_exchange_strong(known, fresh, std::memory_order_acq_rel)) return *fresh;
    delete fresh;  // another thread stored its copy first
    return *known;
}

// [language][month], month 0 unused.
std::array<std::array<std::string, 13>, LanguageCount> monthNames;
// [language][day], day 7 never filled.
std::array<std::array<std::string, 8>, LanguageCount> dayNames;
// [language][day], from the items "Sun" .. "Sat".
std::array<std::array<std::string, 7>, LanguageCount> dayAbbreviations;
constexpr const char* kEnglishDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

void FillTranslationTable() {
    intTextLanguage = 0;
    if (filled.load(std::memory_order_acquire)) return;
    for (int16_t l = 0; l < LanguageCount; ++l) {
        for (int m = 0; m < 12; ++m) monthNames[size_t(l)][size_t(m) + 1] = kMonths[l][m];
        for (int d = 0; d < 7; ++d) {
            dayNames[size_t(l)][size_t(d)] = kDays[l][d];
            dayAbbreviations[size_t(l)][size_t(d)] = TextOf(ItemOf(kEnglishDayAbbreviations[d]), l);
        }
    }
    filled.store(true, std::memory_order_release);
}

bool TranslationTableFilled() { return filled.load(std::memory_order_acquire); }

const std::string& Translate(std::string_view english, int16_t language) {
    if (!IsLanguage(language) || !TranslationTableFilled()) return kEmpty;
    const size_t item = ItemOf(english);
    return item == kItemCount ? kEmpty : TextOf(item, language);
}

std::string_view TranslatedView(std::string_view english, int16_t language) {
    if (!IsLanguage(language) || !TranslationTableFilled()) return {};
    const size_t item = ItemOf(english);
    if (item == kItemCount) return {};
    const char* text = kItems[item].text[size_t(language)];
    return text == nullptr ? std::string_view() : std::string_view(text);
}

std::string_view TranslateOrEnglish(std::string_view english, int16_t language) {
    const std::string_view text = TranslatedView(english, language);
    return text.empty() ? english : text;
}

const std::string& MonthNames(int16_t language, int16_t month) {
    if (!IsLanguage(language) || month < 1 || month > 12) return kEmpty;
    return monthNames[language][month];
}

const std::string& DayNames(int16_t language, int16_t day) {
    if (!IsLanguage(language) || day < 0 || day > 7) return kEmpty;
    return dayNames[language][day];
}

const std::string& DayAbbreviations(int16_t language, int16_t day) {
    if (!IsLanguage(language) || day < 0 || day > 6) return kEmpty;
    return dayAbbreviations[language][day];
}

const std::vector<std::string>& TranslationItems() {
    static const std::vector<std::string> none;
    if (!TranslationTableFilled()) return none;
    // Built on first use: no start-up needs the list.
    static const std::vector<std::string> items = [] {
        std::vector<std::string> all;
        all.reserve(kItemCount);
        for (const Item& item : kItems) all.emplace_back(item.text[LanguageEnglish]);
        return all;
    }();
    return items;
}

void InSentenceCase(std::string& word, int16_t language) {
    if (!CapitalNouns(language)) LowerCaseInPlace(word);
}
