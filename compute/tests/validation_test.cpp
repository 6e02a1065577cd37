// The thirty validation texts and the box that shows them.
#include "compute_test_support.h"

namespace {

TEST_F(ComputeTest, ValidationTextsInThreeLanguages) {
    const char* const english[] = {
        "If both the first date and the second date are specified\r\nthen the date difference window must be empty.",
        "First date is not valid in specified calendar using specified date format.",
        "First date is not valid in the ISO 8601 Week Calendar.",
        "First date is out of range.",
        "Date difference is not valid.",
        "Date difference is out of range.",
        "Second date is not valid in specified calendar using specified date format.",
        "Second date is not valid in the ISO 8601 Week Calendar.",
        "Second date is out of range.",
        "Result is out of range.",
    };
    const char* const german[] = {
        " Wenn sowohl Erstes als auch Zweites Datum angegeben sind,\r\nmuss das Feld fuer die Datumsdifferenz leer sein.",
        "Erstes Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig.",
        "Erstes Datum ist in dem ISO 8601 Week Kalender nicht zulaessig.",
        "Erstes Datum liegt ausserhalb des erlaubten Bereichs.",
        "Datumsdifferenz ist nicht zulaessig.",
        "Datumsdifferenz ist ausserhalb des erlaubten Bereichs.",
        "Zweites Datum ist in dem angegebenen Kalender (und Datumsformat) nicht zulaessig.",
        "Zweites Datum ist in dem ISO 8601 Week Kalender nicht zulaessig.",
        "Zweites Datum liegt ausserhalb des erlaubten Bereichs.",
        "Das Resultat liegt ausserhalb des erlaubten Bereichs.",
    };
    const char* const spanish[] = {
        "Si ambas, la primera y la segunda fechas, son especificadas entonces\r\nla ventana de diferencia de fechas debe estar vac\xc3\xad"
        "a.",
        "La primera fecha no es v\xc3\xa1lida en un calendario especificado.",
        "La primera fecha no es v\xc3\xa1lida en Calendario ISO 8601 Week.",
        "Primera fecha est\xc3\xa1 fuera de rango.",
        "Diferencia de fechas no es v\xc3\xa1lida.",
        "Diferencia de fechas est\xc3\xa1 fuera de rango.",
        "La segunda fecha no es v\xc3\xa1lida en el calendario espec\xc3\xad"
        "ficado.",
        "La segunda fecha no es v\xc3\xa1lida en Calendario ISO 8601 Week.",
        "La segunda fecha est\xc3\xa1 fuera de rango.",
        "El resultado est\xc3\xa1 fuera de rango.",
    };
    const char* const* tables[] = {english, german, spanish};
    for (int16_t language = 0; language < 3; ++language)
        for (int16_t n = 0; n < 10; ++n)
            EXPECT_EQ(ValidationMessage(language, n), tables[language][n])
                << "language " << language << " message " << n;
    EXPECT_EQ(ValidationMessage(3, 0), "");
    EXPECT_EQ(ValidationMessage(0, 10), "");
    EXPECT_EQ(ValidationMessage(-1, 1), "");
}

TEST_F(ComputeTest, ValidationBoxTitleAndButtons) {
    const struct {
        int16_t language;
        const char* title;
        const char* text;
    } rows[] = {{0, "Error!", "Result is out of range."},
                {1, "Fehler!", "Das Resultat liegt ausserhalb des erlaubten Bereichs."},
                {2,
                 "\xc2\xa1"
                 "Error!",
                 "El resultado est\xc3\xa1 fuera de rango."},
                {7, "!", ""}};
    for (const auto& r : rows) {
        MemoryWindow w;
        ShowValidationMessage(w, 9, r.language);
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].title, r.title);
        EXPECT_EQ(w.messages[0].text, r.text);
        EXPECT_EQ(w.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(w.messages[0].icon, MessageIcon::None);
    }
}

TEST_F(ComputeTest, BuildingTwiceIsHarmless) {
    BuildValidationMessages();
    EXPECT_EQ(ValidationMessage(0, 4), "Date difference is not valid.");
}

}  // namespace
