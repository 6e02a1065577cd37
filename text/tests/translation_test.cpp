// The built-in translation table, month and weekday names.

#include "text/translation.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "text/program_text.h"

namespace {

TEST(TranslationBeforeFill, EverythingIsEmpty) {
    // Runs in its own process (one test a process under CTest), so the table
    // is not filled yet.
    if (!TranslationItems().empty()) GTEST_SKIP() << "table already filled in this process";
    EXPECT_EQ(Translate("Compute", 1), "");
    EXPECT_EQ(Translate("Compute", 0), "");
    EXPECT_EQ(MonthNames(0, 1), "");
    EXPECT_EQ(DayNames(1, 0), "");
}

class TranslationTest : public testing::Test {
protected:
    void SetUp() override { FillTranslationTable(); }
};

TEST_F(TranslationTest, FillingSetsTheTextLanguageToEnglish) {
    intTextLanguage = 2;
    FillTranslationTable();
    EXPECT_EQ(intTextLanguage, 0);
}

TEST_F(TranslationTest, ItemsInEachLanguage) {
    struct Row {
        const char* english;
        const char* german;
        const char* spanish;
    };
    const Row rows[] = {
        {"Common Era", "Common Era", "Era común"},
        {"Compute", "Berechnen", "Calcular"},
        {"Error", "Fehler", "¡Error"},
        {"Out of Range", "Ausserhalb des erlaubten Bereichs", "Fuera de rango"},
        {"Second -> First", "Zweites -> Erstes", "Segunda -> Primera"},
        {"Include first date in days-beween-dates", "Erstes Datum einschliessen", "Incluir la primera fecha"},
        {"Count weekend days in days-between-dates", "Wochenendtage zaehlen",
         "Contar los días de fin de semana"},
        {"The output window is empty.", "Das Ausgabefenster is leer.",
         "La ventana de resultados está vacía."},
        {"Click to change calendar", "Anklicken um Kalender zu veraendern",
         "Haga clic para cambiar de calendario"},
        {"yyyy-ddd", "JJJJ-TTT", "aaaa-ddd"},
        {"minus", "minus", "menos"},
        {"plus", "plus", "más"},
        {"Reset", "Rueckstellen", "Restablecer"},
        {"To", "Bis", "Hasta"},
        {"Copied", "Kopiert", "Copiado"},
        {"Copy selected text to clipboard", "Markierten Text in Zwischenablage kopieren",
         "Copiar la selección al portapapeles"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(Translate(row.english, 0), row.english);
        EXPECT_EQ(Translate(row.english, 1), row.german);
        EXPECT_EQ(Translate(row.english, 2), row.spanish);
    }
}

// Every byte sequence is a whole UTF-8 character of two to four bytes or
// an ASCII byte.
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST_F(TranslationTest, EveryItemHasATextInEachLanguage) {
    const std::vector<std::string>& items = TranslationItems();
    EXPECT_EQ(items.size(), 190u);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size())
        << "each item is known by its own English text";
    for (const std::string& english : items) {
        SCOPED_TRACE(english);
        EXPECT_EQ(Translate(english, 0), english);
        EXPECT_FALSE(Translate(english, 1).empty());
        EXPECT_FALSE(Translate(english, 2).empty());
        // German keeps to plain letters (umlauts are spelt out); Spanish keeps
        // its accents, in UTF-8.
        for (unsigned char c : Translate(english, 1)) EXPECT_LT(c, 0x80);
        const std::string& spanish = Translate(english, 2);
        EXPECT_TRUE(IsUtf8(spanish));
        if (!spanish.empty()) {
            EXPECT_NE(spanish.front(), ' ');
            EXPECT_NE(spanish.back(), ' ');
        }
    }
}

TEST_F(TranslationTest, UnknownItemsAndLanguagesGiveEmptyText) {
    EXPECT_EQ(Translate("compute", 0), "") << "items are matched exactly";
    EXPECT_EQ(Translate("Compute ", 1), "");
    EXPECT_EQ(Translate("", 0), "");
    EXPECT_EQ(Translate("Berechnen", 1), "") << "items are known by their English text";
    for (int16_t language :
         {int16_t{-1}, LanguageCount, int16_t{LanguageCount + 2}, int16_t{INT16_MIN}, int16_t{INT16_MAX}}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(Translate("Compute", language), "");
    }
}

TEST_F(TranslationTest, MonthNames) {
    const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    const char* german[] = {"Januar", "Februar", "Maerz",     "April",   "Mai",      "Juni",
                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const char* spanish[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                             "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    for (int16_t m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(MonthNames(0, m), english[m - 1]);
        EXPECT_EQ(MonthNames(1, m), german[m - 1]);
        EXPECT_EQ(MonthNames(2, m), spanish[m - 1]);
        for (int16_t language = LanguageCount; language <= LanguageCount + 2; ++language)
            EXPECT_EQ(MonthNames(language, m), "");
    }
    EXPECT_EQ(MonthNames(1, 3), "Maerz");
    struct Bad {
        int16_t language, month;
    };
    for (Bad b : {Bad{0, 0}, Bad{0, 13}, Bad{0, -1}, Bad{1, INT16_MAX}, Bad{6, 1}, Bad{-1, 1},
                  Bad{INT16_MIN, INT16_MIN}}) {
        SCOPED_TRACE(testing::Message() << b.language << "/" << b.month);
        EXPECT_EQ(MonthNames(b.language, b.month), "");
    }
}

TEST_F(TranslationTest, DayNames) {
    const char* english[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const char* german[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    const char* spanish[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    for (int16_t d = 0; d <= 6; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(DayNames(0, d), english[d]);
        EXPECT_EQ(DayNames(1, d), german[d]);
        EXPECT_EQ(DayNames(2, d), spanish[d]);
    }
    EXPECT_EQ(DayNames(0, 0), "Sunday");
    EXPECT_EQ(DayNames(0, 7), "") << "day 7 has a slot but no name";
    EXPECT_EQ(DayNames(1, 7), "");
    EXPECT_EQ(DayNames(2, 7), "");
    struct Bad {
        int16_t language, day;
    };
    for (Bad b : {Bad{0, -1}, Bad{0, 8}, Bad{LanguageCount, 0}, Bad{int16_t(LanguageCount + 2), 1},
                  Bad{-1, 0}, Bad{INT16_MAX, INT16_MAX}}) {
        SCOPED_TRACE(testing::Message() << b.language << "/" << b.day);
        EXPECT_EQ(DayNames(b.language, b.day), "");
    }
}

TEST_F(TranslationTest, DayAbbreviations) {
    const char* english[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* german[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const char* spanish[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
    for (int16_t d = 0; d <= 6; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(DayAbbreviations(0, d), english[d]);
        EXPECT_EQ(DayAbbreviations(1, d), german[d]);
        EXPECT_EQ(DayAbbreviations(2, d), spanish[d]);
        // The same texts as the items of the table.
        for (int16_t language = 0; language < LanguageCount; ++language)
            EXPECT_EQ(DayAbbreviations(language, d), Translate(english[d], language));
    }
    for (int16_t bad : {int16_t{-1}, int16_t{7}, int16_t{INT16_MAX}}) {
        EXPECT_EQ(DayAbbreviations(0, bad), "");
        EXPECT_EQ(DayAbbreviations(bad, 0), "");
    }
}

TEST_F(TranslationTest, FillingTwiceChangesNothing) {
    FillTranslationTable();
    EXPECT_EQ(TranslationItems().size(), 190u);
    EXPECT_EQ(Translate("Help", 1), "Hilfe");
    EXPECT_EQ(Translate("Help", 2), "Ayuda");
}

TEST(InterfaceLanguage, StartsAsEnglish) { EXPECT_EQ(intLanguage, 0); }

}  // namespace
