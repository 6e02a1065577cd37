// Every caption and tool tip of the main window and of the clear-one-field
// dialog, in English, German and Spanish; where the language comes from
// (the settings file, the desktop on a first start and on Reset).
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>

#include "mainwindow/click_label.h"
#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/output_area.h"
#include "mainwindow/tests/window_fixture.h"
#include "text/translation.h"

namespace {

struct CaptionRow {
    const char* control;
    const char* text[3];  // English, German, Spanish
};

const CaptionRow MainWindowCaptions[] = {
    {"lblDateFormat", {"CE/JC date format:", "CE/JC-Datumsformat:", "Formato de fecha CE/JC:"}},
    {"lblDateSeparator", {"CE/JC date separator:", "CE/JC-Datumstrennzeichen:", "Separador de fecha CE/JC:"}},
    {"lblThousandsSeparator", {"Thousands separator:", "Tausendertrennzeichen:", "Separador de millares:"}},
    {"lblFirstDate", {"First date:", "Erstes Datum:", "Primera fecha:"}},
    {"lblSecondDate", {"Second date:", "Zweites Datum:", "Segunda fecha:"}},
    {"lblDateDifference", {"Date difference:", "Datumsdifferenz:", "Diferencia de fechas:"}},
    {"optDays", {"days", "Tage", "días"}},
    {"optMonths", {"months", "Monate", "meses"}},
    {"lblThisIsA(0)", {"This is a", "Dies ist ein", "Esta es una"}},
    {"lblThisIsA(1)", {"This is a", "Dies ist ein", "Esta es una"}},
    {"optDateFormatIsYMD", {"year month day", "Jahr Monat Tag", "año mes día"}},
    {"optDateFormatIsDMY", {"day month year", "Tag Monat Jahr", "día mes año"}},
    {"optDateFormatIsMDY", {"month day year", "Monat Tag Jahr", "mes día año"}},
    {"cmdCompute", {"Compute", "Berechnen", "Calcular"}},
    {"cmdToday(0)", {"Today", "Heute", "Hoy"}},
    {"cmdToday(1)", {"Today", "Heute", "Hoy"}},
    {"cmdReset", {"Reset", "Rueckstellen", "Restablecer"}},
    {"cmdHelp", {"Help", "Hilfe", "Ayuda"}},
    {"cmdQuit", {"Quit", "Beenden", "Salir"}},
    {"cmdClearFirstDate", {"Clear", "Loeschen", "Borrar"}},
    {"cmdClearSecondDate", {"Clear", "Loeschen", "Borrar"}},
    {"cmdClearDateDiff", {"Clear", "Loeschen", "Borrar"}},
    {"cmdClearOutputWindow", {"Clear", "Loeschen", "Borrar"}},
    {"cmdMoveSecondDateToFirst", {"Second -> First", "Zweites -> Erstes", "Segunda -> Primera"}},
    {"cmdDisplayMonth", {"Display month", "Monat zeigen", "Mostrar mes"}},
    {"cmdEnlarge", {"Enlarge", "Vergroessern", "Ampliar"}},
    {"cmdCopyToClipboard", {"Copy to clipboard", "Kopieren in Zwischenablage", "Copiar al portapapeles"}},
    {"optThousSepIsComma", {"2,000,000", "2,000,000", "2,000,000"}},
    {"optThousSepNone", {"none", "keine", "ninguno"}},
    {"optFirstDateIsCE", {"Common Era date (CE)", "Common Era Datum (CE)", "Fecha de la era común (CE)"}},
    {"optFirstDateIsJC",
     {"Julian Calendar date (JC)", "Julianisches Kalenderdatum (JC)", "Fecha del calendario juliano (JC)"}},
    {"optFirstDateIsORD", {"Ordinal date (yyyy-ddd)", "Ordinaldatum (JJJJ-TTT)", "Fecha ordinal (aaaa-ddd)"}},
    {"optFirstDateIsJDN",
     {"Julian day number (JDN)", "Julianische Tageszahl (JDN)", "Número de día juliano (JDN)"}},
    {"optFirstDateIsISO", {"ISO Week date (ISO)", "ISO-Woche-Datum (ISO)", "Fecha de semana ISO (ISO)"}},
    {"optFirstDateIsLPM",
     {"Velmora Leap Week month date (LPM)", "Velmora Leap Week Monatdatum (LPM)",
      "Fecha de mes Velmora Leap Week (LPM)"}},
    {"optFirstDateIsLPW",
     {"Velmora Leap Week week date (LPW)", "Velmora Leap Week Wochendatum (LPW)",
      "Fecha de semana Velmora Leap Week (LPW)"}},
    {"optSecondDateIsCE", {"Common Era date", "Common Era Datum", "Fecha de la era común"}},
    {"optSecondDateIsJC",
     {"Julian Calendar date", "Julianisches Kalenderdatum", "Fecha del calendario juliano"}},
    {"optSecondDateIsORD", {"Ordinal date", "Ordinaldatum", "Fecha ordinal"}},
    {"optSecondDateIsJDN", {"Julian day number", "Julianische Tageszahl", "Número de día juliano"}},
    {"optSecondDateIsISO", {"ISO Week date", "ISO-Woche-Datum", "Fecha de semana ISO"}},
    {"optSecondDateIsLPM",
     {"Velmora Leap Week month date", "Velmora Leap Week Monatdatum", "Fecha de mes Velmora Leap Week"}},
    {"optSecondDateIsLPW",
     {"Velmora Leap Week week date", "Velmora Leap Week Wochendatum", "Fecha de semana Velmora Leap Week"}},
    {"lblOnlineDocumentation", {"Online user manual", "Online user manual", "Online user manual"}},
    {"lblVelmoraSystems", {"Velmora Systems", "Velmora Systems", "Velmora Systems"}},
    {"chkIncludeFirstDate",
     {"Include first date in days-beween-dates", "Erstes Datum einschliessen", "Incluir la primera fecha"}},
    {"chkIncludeWeekends",
     {"Count weekend days in days-between-dates", "Wochenendtage zaehlen",
      "Contar los días de fin de semana"}},
    {"chkVerbose", {"Verbose", "Zusatzinfo", "Detallado"}},
    {"chkHyphen", {"Hyphen in ordinal and", "Divis in Ordinal und", "Guion en fechas ordinales y"}},
    {"lblHyphen", {"in ISO Week dates", "in ISO-Woche Daten", "en fechas de semana ISO"}},
    {"chkSaveOutput",
     {"Save results on quit", "Ergebnisse beim Beenden sichern", "Guardar los resultados al salir"}},
};

const CaptionRow DialogCaptions[] = {
    {"lblClear", {"Clear:", "Loeschen:", "Borrar:"}},
    {"lblOr", {"or", "oder", "o"}},
    {"optClearFirstDate", {"First date", "Erstes Datum", "Primera fecha"}},
    {"optClearDateDiff", {"Date difference", "Datumsdifferenz", "Diferencia de fechas"}},
    {"optClearSecondDate", {"Second date", "Zweites Datum", "Segunda fecha"}},
    {"optCancel", {"Cancel this operation", "Annullieren Sie diese Operation", "Cancelar esta operación"}},
    {"cmdContinue", {"Continue", "Fortfahren", "Continuar"}},
};

const char* const ClickToChange[3] = {"Click to change calendar", "Anklicken um Kalender zu veraendern",
                                      "Haga clic para cambiar de calendario"};
const char* const ClearTitle[3] = {"Clear", "Loeschen", "Borrar"};
const char* const TodayIs[3] = {"Today is Friday,", "Heute ist Freitag,", "Hoy es viernes,"};

// A button's or label's text.
QString TextOf(const QWidget& root, const char* name) {
    QObject* o = root.findChild<QObject*>(QString::fromLatin1(name));
    EXPECT_NE(o, nullptr) << "no " << name;
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return {};
}

// Every caption of the main window and of the dialog in language, as the
// tables give them; the tool tips of the today labels; the today label.
void ExpectCaptions(frmMain& window, int16_t language) {
    for (const CaptionRow& row : MainWindowCaptions) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(TextOf(window, row.control), QString::fromUtf8(row.text[language]));
    }
    const QString tip = QString::fromUtf8(ClickToChange[language]);
    for (const char* name : {"lblTodaysDate(0)", "lblTodaysDate(1)"}) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->toolTip(), tip);
    }
    EXPECT_EQ(TextOf(window, "lblTodaysDate(0)"), QString::fromUtf8(TodayIs[language]));

    frmClearOneTextBox* dialog = window.ClearOneTextBox();
    for (const CaptionRow& row : DialogCaptions) {
        SCOPED_TRACE(row.control);
        auto* o = dialog->findChild<QWidget*>(QString::fromLatin1(row.control));
        ASSERT_NE(o, nullptr);
        const QString text = qobject_cast<QLabel*>(o) ? qobject_cast<QLabel*>(o)->text()
                                                      : qobject_cast<QAbstractButton*>(o)->text();
        EXPECT_EQ(text, QString::fromUtf8(row.text[language]));
    }
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(ClearTitle[language]));
    EXPECT_FALSE(dialog->lblNeedToClear->text().isEmpty());
}

}  // namespace

TEST_F(MainWindowTest, CaptionsInEachLanguage) {
    for (int16_t language : {0, 1, 2, 0}) {
        SCOPED_TRACE(language);
        intLanguage = language;
        window->SetLanguageDependentText();
        window->SetLanguageDependentText();  // a second run gives the same
        window->ShowTodaysDate();
        ExpectCaptions(*window, language);

        frmClearOneTextBox* dialog = window->ClearOneTextBox();
        if (language == 0) {
            EXPECT_EQ(dialog->lblNeedToClear->text(),
                      "If both the first date and the second date are specified\n"
                      "then the date difference window must be empty.");
        }
        if (language == 2) {
            EXPECT_EQ(
                dialog->lblNeedToClear->text(),
                QString::fromUtf8("Si ambas, la primera y la segunda fechas, son especificadas entonces\n"
                                  "la ventana de diferencia de fechas debe estar vacía."));
        }

        // chkSaveOutput stands 9050 twips (English) or 8000 twips from the
        // left edge of its frame, at the screen's logical DPI.
        QCoreApplication::processEvents();
        window->layout()->activate();
        window->outputArea->layout()->activate();
        const int twips = language == 0 ? 9050 : 8000;
        const int expected = qRound(twips * window->logicalDpiX() / 1440.0);
        EXPECT_EQ(Find<QCheckBox>("chkSaveOutput")->mapTo(window->outputArea, QPoint(0, 0)).x(), expected);
    }
}

TEST_F(MainWindowTest, NoCaptionToolTipOrNameIsEmptyInAnyLanguage) {
    window->ClearOneTextBox();
    for (int16_t language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(language);
        intLanguage = language;
        window->SetLanguageDependentText();
        window->ShowTodaysDate();
        for (QWidget* root :
             {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(window->ClearOneTextBox())}) {
            EXPECT_FALSE(root->windowTitle().isEmpty()) << root->objectName().toStdString();
            for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
                EXPECT_FALSE(button->text().trimmed().isEmpty()) << button->objectName().toStdString();
            }
            for (QLabel* label : root->findChildren<QLabel*>()) {
                EXPECT_FALSE(label->text().trimmed().isEmpty()) << label->objectName().toStdString();
            }
            for (QWidget* w : root->findChildren<QWidget*>()) {
                if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(w) || !w->isVisibleTo(root))
                    continue;
                const QString name = qobject_cast<QAbstractButton*>(w)
                                         ? qobject_cast<QAbstractButton*>(w)->text()
                                         : w->accessibleName();
                EXPECT_FALSE(name.trimmed().isEmpty()) << w->objectName().toStdString() << " has no name";
            }
        }
        EXPECT_FALSE(Find<QLabel>("lblTodaysDate(0)")->toolTip().isEmpty());
    }
}

TEST_F(MainWindowTest, HyphenOffGivesTheOrdinalCaptionWithoutHyphen) {
    const char* const expected[3] = {"Ordinal date (yyyyddd)", "Ordinaldatum (JJJJTTT)",
                                     "Fecha ordinal (aaaaddd)"};
    Click("chkHyphen");
    for (int16_t language : {1, 2, 0}) {
        intLanguage = language;
        window->SetLanguageDependentText();
        EXPECT_EQ(Text("optFirstDateIsORD"), QString::fromUtf8(expected[language]));
    }
}

TEST_F(MainWindowTest, LanguagesWithoutTextsOfTheirOwnFallBackToEnglish) {
    // A settings file may name an index the program has no texts for.
    intLanguage = 7;
    window->SetLanguageDependentText();
    EXPECT_EQ(Text("cmdCompute"), "Compute");
    EXPECT_EQ(Text("optDays"), "days");
    EXPECT_EQ(Text("lblFirstDate"), "First date:");
}

// The language of a start with a settings file is its line 1, whatever the
// desktop's language: every caption shows it.
TEST_F(MainWindowTest, SettingsFileLanguageGivesEveryCaption) {
    struct Row {
        const char* line1;
        int16_t language;
        const char* desktop;
    } rows[] = {{"1", 1, ""}, {"2", 2, ""}, {"2", 2, "de_DE.UTF-8"}, {"0", 0, "es_ES.UTF-8"}, {"1", 1, "C"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line1) + " on LANG=" + row.desktop);
        WriteSettingsFile(std::string(row.line1) +
                          "\r\n2,45,44\r\n0,0,0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"Sun\"\r\n\"CE\"\r\n"
                          "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n");
        languageEnvironment.lang = row.desktop;
        ASSERT_TRUE(StartWindow());
        EXPECT_EQ(intLanguage, row.language);
        ExpectCaptions(*window, row.language);
        // The message boxes name the captions as they read.
        Type("txbFirstDate", "2024-13-01");
        Click("cmdCompute");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, Translate("Error", row.language) + "!");
        messages.clear();
    }
}

// Without a settings file (a first start) and on Reset the language is the
// desktop's.
TEST_F(MainWindowTest, FirstStartAndResetTakeTheDesktopLanguage) {
    struct Row {
        const char* name;
        LanguageEnvironment env;
        int16_t language;
    };
    auto env = [](const char* language, const char* lcAll, const char* lang) {
        LanguageEnvironment e;
        e.language = language;
        e.lcAll = lcAll;
        e.lang = lang;
        return e;
    };
    const Row rows[] = {
        {"LANG=de_DE.UTF-8", env("", "", "de_DE.UTF-8"), 1},
        {"LANG=es_ES.UTF-8", env("", "", "es_ES.UTF-8"), 2},
        {"LANG=C", env("", "", "C"), 0},
        {"nothing set", env("", "", ""), 0},
        {"LANGUAGE=es:de before LC_ALL=de_DE", env("es:de", "de_DE.UTF-8", ""), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(QString::fromStdString(SettingsPath()));
        languageEnvironment = row.env;
        ASSERT_TRUE(StartWindow());
        EXPECT_EQ(intLanguage, row.language);
        ExpectCaptions(*window, row.language);
    }

    // Reset: the desktop's language now, whatever the file said.
    WriteSettingsFile(
        "2\r\n2,45,44\r\n0,0,0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"Sun\"\r\n\"CE\"\r\n"
        "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n");
    languageEnvironment = env("", "", "C");
    ASSERT_TRUE(StartWindow());
    ASSERT_EQ(intLanguage, 2);
    const struct {
        const char* lang;
        int16_t language;
        const char* title;  // the Reset button's caption before
    } resets[] = {{"de_DE.UTF-8", 1, "Restablecer"}, {"C", 0, "Rueckstellen"}, {"es_MX", 2, "Reset"}};
    for (const auto& reset : resets) {
        SCOPED_TRACE(reset.lang);
        window->languageEnvironment.lang = reset.lang;
        messages.clear();
        nextAnswer = MessageAnswer::Yes;
        Click("cmdReset");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, reset.title);
        EXPECT_EQ(intLanguage, reset.language);
        ExpectCaptions(*window, reset.language);
    }
    // Answered No, nothing changes.
    window->languageEnvironment.lang = "de_DE.UTF-8";
    nextAnswer = MessageAnswer::No;
    Click("cmdReset");
    EXPECT_EQ(intLanguage, 2);
    EXPECT_EQ(Text("cmdCompute"), "Calcular");
}

TEST_F(MainWindowTest, FontsAndColours) {
    const QFont control = Find<QWidget>("cmdCompute")->font();
    EXPECT_DOUBLE_EQ(control.pointSizeF(), 9.75);
    EXPECT_EQ(control.family(), "Tahoma");
    if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
        EXPECT_EQ(QFontInfo(control).family(), "Tahoma") << "the Tahoma clone is registered";
    }
    const QFont output = Find<QPlainTextEdit>("txbOutput")->font();
    EXPECT_EQ(output.family(), "Courier New");
    EXPECT_DOUBLE_EQ(output.pointSizeF(), 9.0);
    EXPECT_TRUE(QFontInfo(output).fixedPitch());
    const QFont link = Find<QWidget>("lblOnlineDocumentation")->font();
    EXPECT_EQ(link.family(), "Arial");
    EXPECT_TRUE(link.underline());
    EXPECT_DOUBLE_EQ(link.pointSizeF(), 9.75);

    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(Find<QWidget>("chkVerbose")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(Find<QWidget>("lblVelmoraSystems")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(Find<QWidget>("lblOnlineDocumentation")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
}
