// The validation messages. German umlauts are written as ae, oe, ue, as in
// every German text of the program; the Spanish texts keep their accents.
#include "compute/validation_messages.h"

#include "text/translation.h"

namespace {

std::string ValidationMessages[LanguageCount][ValidationMessageCount];
std::string Titles[LanguageCount];
bool built = false;

// The messages of each language, in the order of the language table.
const char* const Messages[LanguageCount][ValidationMessageCount] = {
    {
        ("If both the first date and the second date are specified\r\n"
         "then the date difference window must be empty."),
        "First date is not valid in specified calendar using specified date format.",
        "First date is not valid in the ISO 8601 Week Calendar.",
        "First date is out of range.",
        "Date difference is not valid.",
        "Date difference is out of range.",
        "Second date is not valid in specified calendar using specified date format.",
        "Second date is not valid in the ISO 8601 Week Calendar.",
        "Second date is out of range.",
        "Result is out of range.",
    },
    {
        (" Wenn sowohl Erstes als auch Zweites Datum angegeben sind,\r\n"
         "muss das Feld fuer die Datumsdifferenz leer sein."),
        "Erstes Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig.",
        "Erstes Datum ist in dem ISO 8601 Week Kalender nicht zulaessig.",
        "Erstes Datum liegt ausserhalb des erlaubten Bereichs.",
        "Datumsdifferenz ist nicht zulaessig.",
        "Datumsdifferenz ist ausserhalb des erlaubten Bereichs.",
        "Zweites Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig.",
        "Zweites Datum ist in dem ISO 8601 Week Kalender nicht zulaessig.",
        "Zweites Datum liegt ausserhalb des erlaubten Bereichs.",
        "Das Resultat liegt ausserhalb des erlaubten Bereichs.",
    },
    {
        ("Si ambas, la primera y la segunda fechas, son especificadas entonces\r\n"
         "la ventana de diferencia de fechas debe estar vac\u00eda."),
        "La primera fecha no es v\u00e1lida en un calendario especificado.",
        "La primera fecha no es v\u00e1lida en Calendario ISO 8601 Week.",
        "Primera fecha est\u00e1 fuera de rango.",
        "Diferencia de fechas no es v\u00e1lida.",
        "Diferencia de fechas est\u00e1 fuera de rango.",
        "La segunda fecha no es v\u00e1lida en el calendario espec\u00edficado.",
        "La segunda fecha no es v\u00e1lida en Calendario ISO 8601 Week.",
        "La segunda fecha est\u00e1 fuera de rango.",
        "El resultado est\u00e1 fuera de rango.",
    }};

const std::string Empty;

std::string TitleOf(int16_t language) { return Translate("Error", language) + "!"; }

}  // namespace

void BuildValidationMessages() {
    for (int16_t language = 0; language < LanguageCount; ++language)
        for (int16_t number = 0; number < ValidationMessageCount; ++number)
            ValidationMessages[language][number] = Messages[language][number];
    for (int16_t language = 0; language < LanguageCount; ++language) Titles[language] = TitleOf(language);
    built = true;
}

const std::string& ValidationMessage(int16_t language, int16_t number) {
    if (!built || !IsLanguage(language) || number < 0 || number >= ValidationMessageCount) return Empty;
    return ValidationMessages[language][number];
}

std::string ValidationMessageTitle(int16_t language) {
    return built && IsLanguage(language) ? Titles[language] : TitleOf(language);
}

void ShowValidationMessage(ComputeWindow& w, int16_t number, int16_t language) {
    // The title built at start-up, as a line that fails shows it.
    const std::string& text = ValidationMessage(language, number);
    if (built && IsLanguage(language)) {
        w.ShowMessage(Titles[language], text, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    w.ShowMessage(TitleOf(language), text, MessageButtons::Ok, MessageIcon::None);
}
