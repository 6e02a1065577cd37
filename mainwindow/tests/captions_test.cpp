// Every caption and tool tip of the main window and of the clear-one-field
// dialog, in English and German.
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
    const char* english;
    const char* german;
};

const CaptionRow MainWindowCaptions[] = {
    {"lblDateFormat", "CE/JC date format:", "CE/JC-Datumsformat:"},
    {"lblDateSeparator", "CE/JC date separator:", "CE/JC-Datumstrennzeichen:"},
    {"lblThousandsSeparator", "Thousands separator:", "Tausendertrennzeichen:"},
    {"lblFirstDate", "First date:", "Erstes Datum:"},
    {"lblSecondDate", "Second date:", "Zweites Datum:"},
    {"lblDateDifference", "Date difference:", "Datumsdifferenz:"},
    {"optDays", "days", "Tage"},
    {"optMonths", "months", "Monate"},
    {"lblThisIsA(0)", "This is a", "Dies ist ein"},
    {"lblThisIsA(1)", "This is a", "Dies ist ein"},
    {"optDateFormatIsYMD", "year month day", "Jahr Monat Tag"},
    {"optDateFormatIsDMY", "day month year", "Tag Monat Jahr"},
    {"optDateFormatIsMDY", "month day year", "Monat Tag Jahr"},
    {"cmdCompute", "Compute", "Berechnen"},
    {"cmdToday(0)", "Today", "Heute"},
    {"cmdToday(1)", "Today", "Heute"},
    {"cmdReset", "Reset", "Rueckstellen"},
    {"cmdHelp", "Help", "Hilfe"},
    {"cmdQuit", "Quit", "Beenden"},
    {"cmdClearFirstDate", "Clear", "Loeschen"},
    {"cmdClearSecondDate", "Clear", "Loeschen"},
    {"cmdClearDateDiff", "Clear", "Loeschen"},
    {"cmdClearOutputWindow", "Clear", "Loeschen"},
    {"cmdMoveSecondDateToFirst", "Second -> First", "Zweites -> Erstes"},
    {"cmdDisplayMonth", "Display month", "Monat zeigen"},
    {"cmdEnlarge", "Enlarge", "Vergroessern"},
    {"cmdCopyToClipboard", "Copy to clipboard", "Copy to clipboard"},
    {"optThousSepIsComma", "2,000,000", "2,000,000"},
    {"optThousSepNone", "none", "keine"},
    {"optFirstDateIsCE", "Common Era date (CE)", "Common Era Datum (CE)"},
    {"optFirstDateIsJC", "Julian Calendar date (JC)", "Julianisches Kalenderdatum (JC)"},
    {"optFirstDateIsORD", "Ordinal date (yyyy-ddd)", "Ordinaldatum (JJJJ-TTT)"},
    {"optFirstDateIsJDN", "Julian day number (JDN)", "Julianische Tageszahl (JDN)"},
    {"optFirstDateIsISO", "ISO Week date (ISO)", "ISO-Woche-Datum (ISO)"},
    {"optFirstDateIsLPM", "Velmora Leap Week month date (LPM)", "Velmora Leap Week Monatdatum (LPM)"},
    {"optFirstDateIsLPW", "Velmora Leap Week week date (LPW)", "Velmora Leap Week Wochendatum (LPW)"},
    {"optSecondDateIsCE", "Common Era date", "Common Era Datum"},
    {"optSecondDateIsJC", "Julian Calendar date", "Julianisches Kalenderdatum"},
    {"optSecondDateIsORD", "Ordinal date", "Ordinaldatum"},
    {"optSecondDateIsJDN", "Julian day number", "Julianische Tageszahl"},
    {"optSecondDateIsISO", "ISO Week date", "ISO-Woche-Datum"},
    {"optSecondDateIsLPM", "Velmora Leap Week month date", "Velmora Leap Week Monatdatum"},
    {"optSecondDateIsLPW", "Velmora Leap Week week date", "Velmora Leap Week Wochendatum"},
    {"lblOnlineDocumentation", "Online user manual", "Online user manual"},
    {"lblVelmoraSystems", "Velmora Systems", "Velmora Systems"},
    {"chkIncludeFirstDate", "Include first date in days-beween-dates", "Erstes Datum einschliessen"},
    {"chkIncludeWeekends", "Count weekend days in days-between-dates", "Wochenendtage zaehlen"},
    {"chkVerbose", "Verbose", "Zusatzinfo"},
    {"chkHyphen", "Hyphen in ordinal and", "Divis in Ordinal und"},
    {"lblHyphen", "in ISO Week dates", "in ISO-Woche Daten"},
    {"chkSaveOutput", "Save results on quit", "Ergebnisse beim Beenden sichern"},
};

const CaptionRow DialogCaptions[] = {
    {"lblClear", "Clear:", "Loeschen:"},
    {"lblOr", "or", "oder"},
    {"optClearFirstDate", "First date", "Erstes Datum"},
    {"optClearDateDiff", "Date difference", "Datumsdifferenz"},
    {"optClearSecondDate", "Second date", "Zweites Datum"},
    {"optCancel", "Cancel this operation", "Annullieren Sie diese Operation"},
    {"cmdContinue", "Continue", "Fortfahren"},
};

}  // namespace

TEST_F(MainWindowTest, CaptionsInEnglishAndGerman) {
    for (int16_t language : {0, 1, 0}) {
        SCOPED_TRACE(language);
        intLanguage = language;
        window->SetLanguageDependentText();
        window->SetLanguageDependentText();  // a second run gives the same
        for (const CaptionRow& row : MainWindowCaptions) {
            SCOPED_TRACE(row.control);
            EXPECT_EQ(Text(row.control), QString::fromLatin1(language == 1 ? row.german : row.english));
        }
        const QString tip = language == 1 ? "Anklicken um Kalender zu veraendern" : "Click to change calendar";
        EXPECT_EQ(Find<QLabel>("lblTodaysDate(0)")->toolTip(), tip);
        EXPECT_EQ(Find<QLabel>("lblTodaysDate(1)")->toolTip(), tip);

        frmClearOneTextBox* dialog = window->ClearOneTextBox();
        for (const CaptionRow& row : DialogCaptions) {
            SCOPED_TRACE(row.control);
            auto* o = dialog->findChild<QWidget*>(QString::fromLatin1(row.control));
            ASSERT_NE(o, nullptr);
            const QString text = qobject_cast<QLabel*>(o) ? qobject_cast<QLabel*>(o)->text()
                                                          : qobject_cast<QAbstractButton*>(o)->text();
            EXPECT_EQ(text, QString::fromLatin1(language == 1 ? row.german : row.english));
        }
        EXPECT_EQ(dialog->windowTitle(), language == 1 ? "Loeschen" : "Clear");
        if (language == 0) {
            EXPECT_EQ(dialog->lblNeedToClear->text(),
                      "If both the first date and the second date are specified\n"
                      "then the date difference window must be empty.");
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

TEST_F(MainWindowTest, HyphenOffGivesTheGermanOrdinalCaptionWithoutHyphen) {
    intLanguage = 1;
    window->SetLanguageDependentText();
    Click("chkHyphen");
    EXPECT_EQ(Text("optFirstDateIsORD"), "Ordinaldatum (JJJJTTT)");
}

TEST_F(MainWindowTest, LanguagesWithoutCaptionsFallBackToEnglish) {
    intLanguage = 2;
    window->SetLanguageDependentText();
    EXPECT_EQ(Text("cmdCompute"), "Compute");
    EXPECT_EQ(Text("optDays"), "days");
    EXPECT_EQ(Text("lblFirstDate"), "First date:");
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
    EXPECT_EQ(Find<QWidget>("lblOnlineDocumentation")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}
