// The main window's buttons and link labels open the auxiliary windows as
// the program wires them: Copy to clipboard with its notice, Enlarge, Display
// month, Help and the two web links; the month display follows the main
// window's captions and defaults.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest/QTest>
#include <string>

#include "calendar/date_record.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/click_label.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_other_calendars.h"
#include "mainwindow/input_area.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/tests/auxiliary_fixture.h"
#include "mainwindow/today_panel.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "windows/frm_pop_up.h"
#include "windowrules/site_address.h"
#include "qtsupport/window_geometry.h"
#include "qtsupport/tests/qt_test_environment.h"

namespace {

// Reads the system clipboard through Qt as plain text. The tests compare this with the CR LF text
// of the pane, so line ends count in the comparison.
QString Clipboard() { return QGuiApplication::clipboard()->text(); }

// The parameter is a copy, so the caller's string keeps its LF ends. The input must hold bare LF:
// "a\nb" grows from 3 to 4 characters, while text that already has CR LF would get a second CR.
QString CrLf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

}  // namespace

// Copies twice from the same pane, first with nothing selected and then with a selection over a
// line end. Two reports are computed first so that the pane has several lines, and Clock_Timer is
// called directly instead of waiting for a tick.
TEST_F(AuxiliaryWiringTest, CopyPutsTheWholePaneOrTheSelectionOnTheClipboardAndShowsTheNotice) {
    Compute("2024-05-17", "", "");
    Compute("2024-01-01", "10", "");
    window->Clock_Timer();
    const QString pane = QString::fromStdString(window->outputArea->OutputText());
    ASSERT_TRUE(pane.contains(QStringLiteral("\r\n"))) << "two reports, more than one line";
    // Puts known text on the clipboard first. If the click copied nothing, the comparison with the
    // pane would meet "sentinel" and fail instead of passing on leftover text.
    QGuiApplication::clipboard()->setText(QStringLiteral("sentinel"));

    // Nothing selected: the whole pane, CR LF line ends, and the notice
    // "Copied" below and right of the main window.
    QString notice;
    QPoint noticeAt;
    // The watcher has to be in place before the click, because the click returns only after the
    // notice has closed. Text and position are therefore read inside the callback, while the
    // notice is up, into locals that outlive the click.
    auto seen = CloseNoticeWhenShown([&](frmPopUp* popUp) {
        notice = Child<QLabel>(popUp, "lblMessage")->text();
        noticeAt = popUp->frameGeometry().topLeft();
    });
    Click(Find<QPushButton>("cmdCopyToClipboard"));
    EXPECT_TRUE(*seen);
    EXPECT_EQ(notice, QStringLiteral("Copied"));
    // Positions are reckoned in twips and turned into pixels by Px. At 96 dpi a pixel is 15 twips,
    // so 5000 and 6500 twips come to about 333 and 433 pixels from the main window's corner.
    const TwipsRect main = OuterTwips(window.get());
    EXPECT_EQ(noticeAt, QPoint(Px(window.get(), main.left + 5000), Px(window.get(), main.top + 6500)));
    EXPECT_EQ(Clipboard(), pane);

    // A selection across the first line end: only the selection, and it is
    // cleared afterwards.
    QPlainTextEdit* txbOutput = Find<QPlainTextEdit>("txbOutput");
    // A block's length counts its closing separator, hence the minus 1. A first line of 20
    // characters has length 21 and lineEnd 20; the selection then runs from 17 to 25, which is
    // three characters, the line end and four characters of the second line.
    const int lineEnd = int(txbOutput->document()->firstBlock().length()) - 1;
    QTextCursor cursor = txbOutput->textCursor();
    cursor.setPosition(lineEnd - 3);
    cursor.setPosition(lineEnd + 5, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so moving the cursor selects nothing in the pane until it is
    // set back here.
    txbOutput->setTextCursor(cursor);
    // toPlainText gives one LF for each line end, so its offsets agree with the cursor positions.
    // The 8 characters taken here become 9 once CrLf has widened the line end.
    const QString selected = CrLf(txbOutput->toPlainText().mid(lineEnd - 3, 8));
    // The second click shows a notice of its own and needs a new watcher; seen now refers to that
    // watcher's flag.
    seen = CloseNoticeWhenShown();
    Click(Find<QPushButton>("cmdCopyToClipboard"));
    EXPECT_TRUE(*seen);
    EXPECT_EQ(Clipboard(), selected);
    // Proves that the selection really crossed a line end; without one the check of the CR LF
    // conversion would say nothing.
    EXPECT_TRUE(selected.contains(QStringLiteral("\r\n")));
    EXPECT_FALSE(txbOutput->textCursor().hasSelection());
    EXPECT_TRUE(mainMessages.empty());
    EXPECT_TRUE(windowMessages.empty());
}

// Unlike the copy test, nothing closes the notice here, so the time spent in the click is the time
// the notice stays up.
TEST_F(AuxiliaryWiringTest, TheCopiedNoticeClosesByItselfAndTheMainWindowGoesOn) {
    Compute("2024-05-17", "", "");
    window->Clock_Timer();
    bool shownDuringCopy = false;
    // The timer is started before the click and fires 100 ms into it, which works only because
    // events are still handled while the notice is up. If the click returned at once, the flag
    // would still be false when it is checked.
    QTimer::singleShot(100,
                       [&] { shownDuringCopy = PopUpWindow() != nullptr && PopUpWindow()->isVisible(); });
    QElapsedTimer clock;
    clock.start();
    Click(Find<QPushButton>("cmdCopyToClipboard"));  // returns when the notice has closed
    const qint64 shownFor = clock.elapsed();
    EXPECT_TRUE(shownDuringCopy);
    // The limit is 100 ms below the nominal time because Qt's coarse timers may fire up to 5
    // percent early, and 5 percent of 2000 ms is 100 ms.
    EXPECT_GE(shownFor, 1900) << "the notice stays for its 2 seconds";
    // The window object is expected to outlive its closing: it is hidden, not destroyed. The
    // assertion also guards the pointer used on the next line.
    ASSERT_NE(PopUpWindow(), nullptr);
    EXPECT_FALSE(PopUpWindow()->isVisible());
    // The main window takes input again.
    Compute("2024-01-01", "10", "");
    // 2024-01-01 plus 10 days gives 2024-01-11, a date that is neither typed here nor part of the
    // earlier report, so finding it shows that the new computation ran.
    EXPECT_NE(window->outputArea->OutputText().find("2024-01-11"), std::string::npos);
}

TEST_F(AuxiliaryWiringTest, EnlargeOfAPaneOfBlanksReportsTheEmptyOutputWindow) {
    struct Row {
        const char* name;
        int16_t language;
        const char* title;
        const char* text;
    } rows[] = {{"English", 0, "Output window", "The output window is empty."},
                {"German", 1, "Ausgabefenster", "Das Ausgabefenster is leer."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Messages pile up in this list, so it is emptied for each row; otherwise the second row
        // would find two entries and read the English one at index 0.
        windowMessages.clear();
        intLanguage = row.language;
        // Enough blanks for the clock to enable Enlarge (above 140).
        window->outputArea->SetOutputText(std::string(200, ' '));
        // The button's state is brought up to date by the clock, so the tick must come after the
        // text is set and before the click. The 200 blanks pass the 140 limit although trimming
        // leaves nothing.
        window->Clock_Timer();
        window->SetFieldText(InputField::FirstDate, "2024-05-17");
        // Puts the focus on the button first, so that the final focus check proves a move. In the
        // second row the date difference would otherwise still have the focus from the first.
        Find<QPushButton>("cmdEnlarge")->setFocus();
        Click(Find<QPushButton>("cmdEnlarge"));

        // This must be an assertion that stops the test, because the next lines index the list and
        // would read past its end if no message had come.
        ASSERT_EQ(windowMessages.size(), 1u);
        EXPECT_EQ(windowMessages[0].title, QString::fromLatin1(row.title));
        EXPECT_EQ(windowMessages[0].text, QString::fromLatin1(row.text));
        EXPECT_EQ(window->outputArea->OutputText(), "") << "the blanks are trimmed away";
        // The large display may never have been created or may exist hidden; both count as not
        // opened.
        EXPECT_TRUE(LargeDisplayWindow() == nullptr || !LargeDisplayWindow()->isVisible());
        // SetTheFocus: the first date holds text, the date difference not.
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Find<QLineEdit>("txbDateDiff")));
    }
}

TEST_F(AuxiliaryWiringTest, EnlargeShowsACopyOfThePaneTitledByTheButton) {
    Compute("2024-05-17", "", "");
    Compute("2024-01-01", "10", "");
    Compute("2024-01-01", "", "2024-12-25");
    window->Clock_Timer();
    // Checks the precondition of the click: the three reports must be longer than the 140
    // characters above which the clock enables the button.
    ASSERT_GT(window->outputArea->OutputLength(), 140);
    const QString pane = QString::fromStdString(window->outputArea->OutputText());

    Click(Find<QPushButton>("cmdEnlarge"));
    frmLargeDisplay* large = LargeDisplayWindow();
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isVisible());
    EXPECT_TRUE(windowMessages.empty());
    // Compared with the button's live caption rather than with fixed text, so the check holds in
    // whichever language is in force.
    EXPECT_EQ(large->windowTitle(), Find<QPushButton>("cmdEnlarge")->text());
    EXPECT_EQ(PaneText(Child<QPlainTextEdit>(large, "txbOutput")).toStdString(), pane.toStdString());
    // Beside the main window: 100 twips inside its left and right edges.
    const TwipsRect main = OuterTwips(window.get());
    const TwipsRect shown = OuterTwips(large);
    // The 15 twips of tolerance are one pixel at 96 dpi, which absorbs the rounding between twips
    // and pixels.
    EXPECT_NEAR(shown.left, main.left + 100, 15);
    EXPECT_NEAR(shown.left + shown.width, main.left + main.width - 100, 15);

    // A copy: later output does not follow.
    Compute("2024-05-17", "", "");
    EXPECT_EQ(PaneText(Child<QPlainTextEdit>(large, "txbOutput")).toStdString(), pane.toStdString());
}

TEST_F(AuxiliaryWiringTest, DisplayMonthOpensOnTheFirstDatesMonthOrTodays) {
    // The field first is the text typed into the first date, while year and month are what the
    // display should open on, with month counted from 1. The rows marked "today" expect May 2024,
    // so they depend on a fixed current date and not on the computer's clock.
    struct Row {
        const char* name;
        CalendarKind kind;
        DateFormat format;
        const char* first;
        const char* year;
        int month;
    } rows[] = {
        {"Common Era, trimmed", CE, YMD, "  1582-10-15 ", "1582", 10},
        {"Common Era, day month year", CE, DMY, "25-12-2023", "2023", 12},
        {"Julian calendar", JC, YMD, "1582-10-05", "1582", 10},
        {"negative year", CE, YMD, "-44-03-15", "-44", 3},
        {"day number: the Common Era month", JDN, YMD, "2299161", "1582", 10},
        {"empty field: today", CE, YMD, "", "2024", 5},
        {"unreadable: today", CE, YMD, "2024-02-30x", "2024", 5},
        {"ISO week date: today", ISO, YMD, "2020-W01-1", "2024", 5},
        {"ordinal date: today", ORD, YMD, "2020-100", "2024", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty field, so that choosing its calendar converts nothing.
        window->SetFieldText(InputField::FirstDate, "");
        // Format and calendar are chosen before the text goes in, so the text is read in the form
        // of its row. For example, "25-12-2023" has a month 12 only under day month year.
        window->optionsArea->SelectDateFormat(row.format);
        window->inputArea->firstDateOptions->Select(row.kind);
        ASSERT_EQ(window->GetCal(1), row.kind);
        window->SetFieldText(InputField::FirstDate, row.first);
        Click(Find<QPushButton>("cmdDisplayMonth"));

        frmDisplayMonth* month = MonthDisplayWindow();
        ASSERT_NE(month, nullptr);
        EXPECT_TRUE(month->isVisible());
        // The year box keeps the sign, as in "-44". Day number 2299161 is 1582-10-15 in the Common
        // Era calendar, which is where its 1582 and October come from.
        EXPECT_EQ(Child<QLineEdit>(month, "txbYear")->text(), QString::fromLatin1(row.year));
        // The combo box counts from 0 and the table from 1, so October, month 10, is index 9.
        EXPECT_EQ(Child<QComboBox>(month, "cboMonths")->currentIndex(), row.month - 1);
        EXPECT_EQ(window->FieldText(InputField::FirstDate),
                  QString::fromLatin1(row.first).trimmed().toStdString())
            << "the field is written back trimmed";
        // The grid was drawn: heading and at least four rows of days.
        EXPECT_GE(Child<QPlainTextEdit>(month, "txbMonth")->toPlainText().count(QLatin1Char('\n')), 4);
        // Hides the window before the next row. If it stayed open, the visibility check would pass
        // there even when the click had opened nothing.
        month->cmdClose_Click();
    }
    // Checked once after the loop, since no row clears the lists: even unreadable text such as
    // "2024-02-30x" must fall back to today without a message.
    EXPECT_TRUE(windowMessages.empty());
    EXPECT_TRUE(mainMessages.empty());
}

TEST_F(AuxiliaryWiringTest, DisplayMonthOpensBesideTheMainWindowAndItsCloseReturnsToTheFirstDate) {
    window->SetFieldText(InputField::FirstDate, "2005-11-17");
    Click(Find<QPushButton>("cmdDisplayMonth"));
    frmDisplayMonth* month = MonthDisplayWindow();
    ASSERT_NE(month, nullptr);
    const TwipsRect main = OuterTwips(window.get());
    const TwipsRect shown = OuterTwips(month);
    EXPECT_NEAR(shown.left, main.left + 4000, 15);
    EXPECT_NEAR(shown.top, main.top + 1710, 15);
    // Sunday first by default: 1 November 2005 was a Tuesday.
    EXPECT_TRUE(
        Child<QPlainTextEdit>(month, "txbMonth")->toPlainText().startsWith(QStringLiteral(" Sun  Mon")));

    Click(Child<QPushButton>(month, "cmdClose"));
    EXPECT_FALSE(month->isVisible());
    // Asks the main window for its own focus child instead of asking the application. That answer
    // holds even when the window system has not made the main window active again.
    EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(Find<QLineEdit>("txbFirstDate")));
}

TEST_F(AuxiliaryWiringTest, MonthDisplayFollowsTheCaptionsAndTheDefaultsOfTheMainWindow) {
    // Start-up set the captions without loading the window; it loads with
    // the last ones when it is first opened.
    EXPECT_EQ(MonthDisplayWindow(), nullptr) << "start-up loads no month display";
    // Setting the language changes no caption by itself; SetLanguageDependentText has to follow
    // it. The order matters, since that call works with the language in force at that moment.
    intLanguage = 1;
    window->SetLanguageDependentText();
    EXPECT_EQ(MonthDisplayWindow(), nullptr);
    Click(Find<QPushButton>("cmdDisplayMonth"));
    frmDisplayMonth* month = MonthDisplayWindow();
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(Child<QLabel>(month, "lblYear")->text(), QStringLiteral("Jahr:"));
    EXPECT_EQ(Child<QPushButton>(month, "cmdDisplay")->text(), QStringLiteral("Monat zeigen"));

    // A loaded window, hidden by its Close, follows at once.
    Click(Child<QPushButton>(month, "cmdClose"));
    // Makes sure the window is hidden but still loaded, so that the checks after the language
    // change really concern a window that is not on screen.
    ASSERT_FALSE(month->isVisible());
    intLanguage = 0;
    window->SetLanguageDependentText();
    EXPECT_EQ(Child<QLabel>(month, "lblYear")->text(), QStringLiteral("Year:"));
    EXPECT_EQ(Child<QPushButton>(month, "cmdDisplay")->text(), QStringLiteral("Display month"));

    // Reset (answered Yes) brings back Sunday first and Common Era.
    SetMonthDisplayMondayFirst(true);
    // Both settings are moved away from their defaults first, so that Reset has something to undo.
    SetMonthDisplayJulian(true);
    Click(Find<QPushButton>("cmdReset"));
    // The one message is the question that Reset asks before it acts.
    ASSERT_EQ(mainMessages.size(), 1u);
    EXPECT_FALSE(MonthDisplayMondayFirst());
    EXPECT_FALSE(MonthDisplayJulian());
    // The stored settings and the option buttons are checked separately, because a setting could
    // be restored while the loaded window still showed the old choice.
    EXPECT_TRUE(Child<QRadioButton>(month, "optSunday")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(month, "optCommonEra")->isChecked());
}

TEST_F(AuxiliaryWiringTest, HelpOpensBesideTheMainWindowInTheInterfaceLanguage) {
    struct Row {
        const char* name;
        int16_t language;
        const char* caption;
        const char* start;
    } rows[] = {{"English", 0, "Quorvex Help", "The complete user manual"},
                {"German", 1, "Quorvex Hilfe", "Das Benutzerhandbuch"},
                {"Spanish", 2, "Quorvex Ayuda", "El manual de usuario"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        intLanguage = row.language;
        Click(Find<QPushButton>("cmdHelp"));
        frmHelp* help = HelpWindow();
        ASSERT_NE(help, nullptr);
        // Runs the event loop until the window is active, so that it has really been shown before
        // its position and size are measured.
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(
            Child<QPlainTextEdit>(help, "txbMsg")->toPlainText().startsWith(QString::fromUtf8(row.start)));
        // At load: the main window's left edge and width, its bottom 125
        // twips above the main window's bottom.
        const TwipsRect main = OuterTwips(window.get());
        const TwipsRect shown = OuterTwips(help);
        EXPECT_NEAR(shown.left, main.left, 15);
        EXPECT_NEAR(shown.width, main.width, 15);
        // Compares the bottom edges, as top plus height, so the check does not depend on how tall
        // the help window is. The 125 twips are about 8 pixels at 96 dpi.
        EXPECT_NEAR(shown.top + shown.height, main.top + main.height - 125, 15);
        // Unloaded by its title bar, so the next Help builds it anew.
        help->close();
        // Qt carries out a deferred deletion only when the event loop gets to it. Sending these
        // events now destroys the closed window before the next row asks for it, so that row
        // cannot find the old one with its old language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Close hides it and returns to the first date.
    Click(Find<QPushButton>("cmdHelp"));
    frmHelp* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    Click(Child<QPushButton>(help, "cmdClose"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(Find<QLineEdit>("txbFirstDate")));
}

// The auxiliary windows speak the language in force as soon as the main
// window's captions change, open or not, and no text of theirs is empty.
TEST_F(AuxiliaryWiringTest, AuxiliaryWindowsFollowTheInterfaceLanguage) {
    // The language number is the index into text, so each row must keep the order 0 English, 1
    // German, 2 Spanish. The same order holds for the title and caption arrays below.
    struct Row {
        const char* control;
        const char* text[3];  // English, German, Spanish
    };
    const Row monthRows[] = {
        {"lblYear", {"Year:", "Jahr:", "Año:"}},
        {"lblMonth", {"Month:", "Monat:", "Mes:"}},
        {"lblCalendar", {"Calendar:", "Kalender:", "Calendario:"}},
        {"lblFirstDayOfWeek", {"First day of week:", "Erster Tag der Woche:", "Primer día de la semana:"}},
        {"optCommonEra", {"Common Era", "Common Era", "Era común"}},
        {"optJulian", {"Julian", "Julianisch", "Juliano"}},
        {"optSunday", {"Sunday", "Sonntag", "domingo"}},
        {"optMonday", {"Monday", "Montag", "lunes"}},
        {"cmdClose", {"Close", "Schliessen", "Cerrar"}},
        {"cmdCopyToClipboard", {"Copy to clipboard", "Kopieren in Zwischenablage", "Copiar al portapapeles"}},
        {"cmdDisplay", {"Display month", "Monat zeigen", "Mostrar mes"}},
        {"cmdDisplayNextMonth(0)", {"Display next month", "Folgender Monat zeigen", "Mostrar mes siguiente"}},
        {"cmdDisplayNextMonth(1)",
         {"Display previous month", "Vorhergehender Monat zeigen", "Mostrar mes anterior"}},
        {"chkWithYear",
         {"with final digit of year", "mit letzter Ziffer des Jahres", "con la última cifra del año"}},
    };
    const char* const monthTitle[3] = {"Display month", "Monat zeigen", "Mostrar mes"};
    const char* const january[3] = {"January", "Januar", "enero"};
    const char* const helpTitle[3] = {"Quorvex Help", "Quorvex Hilfe", "Quorvex Ayuda"};
    const char* const close[3] = {"Close", "Schliessen", "Cerrar"};
    const char* const copyAll[3] = {"Copy to clipboard", "Kopieren in Zwischenablage",
                                    "Copiar al portapapeles"};
    const char* const enlarge[3] = {"Enlarge", "Vergroessern", "Ampliar"};

    // All three open, then the language changes under them.
    Compute("2024-05-17", "", "");
    // Further reports bring the output over the length that enables Enlarge; with too little text
    // the large display would not open and its assertion would fail.
    Compute("2024-01-01", "10", "");
    Compute("2024-01-01", "", "2024-12-25");
    window->Clock_Timer();
    Click(window->outputArea->cmdEnlarge);
    Click(window->rightColumn->cmdDisplayMonth);
    Click(window->rightColumn->cmdHelp);
    frmDisplayMonth* month = MonthDisplayWindow();
    frmLargeDisplay* large = LargeDisplayWindow();
    frmHelp* help = HelpWindow();
    ASSERT_NE(month, nullptr);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(help, nullptr);
    // English comes last, so it is reached by a change from Spanish and not merely found as the
    // starting language.
    for (int16_t language : {int16_t(1), int16_t(2), int16_t(0)}) {
        SCOPED_TRACE(language);
        intLanguage = language;
        window->SetLanguageDependentText();
        for (const Row& row : monthRows) {
            SCOPED_TRACE(row.control);
            // The table mixes labels with push buttons, option buttons and a check box, the last
            // three all being QAbstractButton. Each name is looked up as both types; findChild
            // returns null where the type does not fit, and the one found supplies the text.
            auto* button = month->findChild<QAbstractButton*>(QString::fromLatin1(row.control));
            auto* label = month->findChild<QLabel*>(QString::fromLatin1(row.control));
            ASSERT_TRUE(button != nullptr || label != nullptr);
            EXPECT_EQ(button ? button->text() : label->text(), QString::fromUtf8(row.text[language]));
        }
        EXPECT_EQ(month->windowTitle(), QString::fromUtf8(monthTitle[language]));
        EXPECT_EQ(month->cboMonths->itemText(0), QString::fromUtf8(january[language]));
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8(helpTitle[language]));
        EXPECT_EQ(help->cmdClose->text(), QString::fromUtf8(close[language]));
        EXPECT_FALSE(help->txbMsg->toPlainText().isEmpty());
        EXPECT_EQ(large->windowTitle(), QString::fromUtf8(enlarge[language]));
        EXPECT_EQ(large->cmdClose->text(), QString::fromUtf8(close[language]));
        EXPECT_EQ(large->cmdCopyToClipboard->text(), QString::fromUtf8(copyAll[language]));
        for (QWidget* root :
             {static_cast<QWidget*>(month), static_cast<QWidget*>(large), static_cast<QWidget*>(help)}) {
            SCOPED_TRACE(root->objectName().toStdString());
            EXPECT_FALSE(root->windowTitle().trimmed().isEmpty());
            // findChildren searches all levels, so this sweep also reaches controls that the
            // tables above do not name, and a caption left blank in one language shows up here.
            for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
                EXPECT_FALSE(button->text().trimmed().isEmpty()) << button->objectName().toStdString();
            }
            for (QLabel* label : root->findChildren<QLabel*>()) {
                EXPECT_FALSE(label->text().trimmed().isEmpty()) << label->objectName().toStdString();
            }
        }
    }
}

TEST_F(AuxiliaryWiringTest, LinkLabelsOpenTheirPagesThroughTheLauncher) {
    struct Row {
        const char* name;
        int16_t language;
        bool site;  // lblVelmoraSystems, else lblOnlineDocumentation
        const char* address;
    } rows[] = {
        {"maker's site", 0, true, "https://www.example.com/"},
        {"manual, English", 0, false, "https://www.example.com/qvx/qvx_manual.htm"},
        {"manual, German", 1, false, "https://www.example.com/qvx/qvx_manual_g.htm"},
        {"manual, Spanish: the English one", 2, false, "https://www.example.com/qvx/qvx_manual.htm"},
    };
    // Stops the test at once if the configured site differs, since every row would then fail for
    // the same reason.
    ASSERT_EQ(SiteLinkAddress(), "http://www.example.com/") << "the table's addresses assume this site";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that index 0 is the launch by mouse and index 1 the launch by
        // keyboard.
        launchedAddresses.clear();
        intLanguage = row.language;
        ClickLabel* link = Find<ClickLabel>(row.site ? "lblVelmoraSystems" : "lblOnlineDocumentation");
        Click(link);
        ASSERT_EQ(launchedAddresses.size(), 1u);
        EXPECT_EQ(launchedAddresses[0], row.address);

        // A right click opens nothing; from the keyboard Enter opens it.
        QTest::mouseClick(link, Qt::RightButton, Qt::NoModifier, link->rect().center());
        EXPECT_EQ(launchedAddresses.size(), 1u);
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        ASSERT_EQ(launchedAddresses.size(), 2u);
        EXPECT_EQ(launchedAddresses[1], row.address);
    }
    EXPECT_TRUE(windowMessages.empty());
}

TEST_F(AuxiliaryWiringTest, AFailedLaunchShowsTheBrowserMessage) {
    // Makes the launch report an error code. The expected text shows that code and the explanation
    // that goes with it, a missing association for the file extension.
    launchResult = 31;
    Click(Find<ClickLabel>("lblOnlineDocumentation"));
    ASSERT_EQ(windowMessages.size(), 1u);
    EXPECT_EQ(windowMessages[0].title, QStringLiteral("Cannot launch web browser"));
    EXPECT_EQ(windowMessages[0].text,
              QStringLiteral("Error launching web browser, error code = 31.\r\n\r\n"
                             "File extension 'htm' is not associated with any application program."));
    // The two lists are kept apart: the browser message belongs to windowMessages, and nothing may
    // turn up among the main window's own messages.
    EXPECT_TRUE(mainMessages.empty());
}

TEST_F(AuxiliaryWiringTest, OtherCalendarsFollowTheFirstDateAndPutATypedDateIntoIt) {
    window->SetFieldText(InputField::FirstDate, "2024-10-03");
    Click(Find<QPushButton>("cmdOtherCalendars"));
    frmOtherCalendars* other = OtherCalendarsWindow(*window);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->isVisible());
    EXPECT_EQ(other->objectName(), QStringLiteral("frmOtherCalendars"));
    ASSERT_EQ(other->txbFormText.size(), kDateFormCount);
    // Finds a form's row by searching the table, so the test does not depend on the order of the
    // rows. A kind that is not in the table yields row 0, so its text would be read from the first
    // row.
    const auto rowOf = [](CalendarKind kind) {
        for (size_t i = 0; i < kDateFormCount; ++i)
            if (kDateForms[i].kind == kind) return i;
        return size_t{0};
    };
    const auto text = [&](CalendarKind kind) { return other->txbFormText[rowOf(kind)]->text(); };
    // All three rows name the same Thursday: the Julian calendar is 13 days behind in 2024, which
    // turns 3 October into 20 September, and the day is the fourth of ISO week 40.
    EXPECT_EQ(text(CE), QStringLiteral("2024-10-03"));
    EXPECT_EQ(text(JC), QStringLiteral("2024-09-20"));
    EXPECT_EQ(text(ISO), QStringLiteral("2024-W40-4"));

    // The rows follow the field as it is typed and as its form changes.
    window->inputArea->txbFirstDate->setText(QStringLiteral("2024-10-04"));
    EXPECT_EQ(text(JDN), QStringLiteral("2,460,588"));
    window->inputArea->firstDateOptions->Select(JC);
    // Choosing the Julian option rewrites the field for the same day, 4 October less 13 days, so
    // the Common Era row below must stay as it was.
    EXPECT_EQ(window->FieldText(InputField::FirstDate), "2024-09-21");
    EXPECT_EQ(text(CE), QStringLiteral("2024-10-04"));
    // An invalid or empty field leaves no stale text.
    window->inputArea->txbFirstDate->setText(QStringLiteral("2024-02-30"));
    EXPECT_EQ(other->lblStatus->text(), QStringLiteral("The first date is not a date of its form."));
    for (QLineEdit* row : other->txbFormText) EXPECT_TRUE(row->text().isEmpty());
    EXPECT_FALSE(other->cmdCopyAll->isEnabled());
    window->inputArea->txbFirstDate->clear();
    EXPECT_EQ(other->lblStatus->text(), QStringLiteral("The first date field is empty."));

    // Enter in a row puts its date into the first field, in the field's form (JC).
    QLineEdit* ce = other->txbFormText[rowOf(CE)];
    ce->setFocus();
    ce->setText(QStringLiteral("2024-10-03"));
    QTest::keyClick(ce, Qt::Key_Return);
    // The typed Common Era date is converted to the calendar chosen for the field, so 3 October
    // arrives as 20 September.
    EXPECT_EQ(window->FieldText(InputField::FirstDate), "2024-09-20");
    EXPECT_EQ(text(ISO), QStringLiteral("2024-W40-4"));
    EXPECT_TRUE(mainMessages.empty());
    // A bad text: the first date's validation message, the field unchanged.
    QLineEdit* iso = other->txbFormText[rowOf(ISO)];
    // Week 54 cannot exist, as an ISO year has 52 or 53 weeks, so this text fits the pattern but
    // names no date.
    iso->setText(QStringLiteral("2024-W54-1"));
    QTest::keyClick(iso, Qt::Key_Return);
    ASSERT_EQ(mainMessages.size(), 1u);
    EXPECT_EQ(mainMessages[0].text,
              QStringLiteral("First date is not valid in specified calendar using specified date format."));
    EXPECT_EQ(window->FieldText(InputField::FirstDate), "2024-09-20");
    // The button applies the row last focused.
    iso->setFocus();
    iso->setText(QStringLiteral("2024-W01-1"));
    Click(other->cmdUseAsFirstDate);
    // The first day of ISO week 1 of 2024 is Monday 1 January, which is 19 December 2023 in the
    // Julian form of the field.
    EXPECT_EQ(window->FieldText(InputField::FirstDate), "2023-12-19");

    // Copy one row, then all rows; each shows the "Copied" notice.
    auto seen = CloseNoticeWhenShown();
    Click(other->cmdCopyRow[rowOf(CE)]);
    EXPECT_TRUE(*seen);
    // A copied row is the form's name, a tab and the date with its calendar mark. It shows
    // 2024-01-01 because the rows have followed the date just put into the first field.
    EXPECT_EQ(Clipboard(), QStringLiteral("Common Era date\t2024-01-01 CE"));
    seen = CloseNoticeWhenShown();
    Click(other->cmdCopyAll);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(Clipboard(), QString::fromStdString(OtherCalendarLines(other->View())));
    // As many line ends as rows means that the last line is closed by CR LF too.
    EXPECT_EQ(Clipboard().count(QStringLiteral("\r\n")), qsizetype(kDateFormCount));

    // Keyboard: row by row, then the buttons; Escape closes.
    const auto nextByTab = [](QWidget* w) {
        // The focus chain also holds widgets that Tab skips, so the walk goes on past those
        // without the Tab bit in their focus policy and past disabled ones. It always takes at
        // least one step, so it does not stop on the starting widget straight away.
        do w = w->nextInFocusChain();
        while ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isEnabled());
        return w;
    };
    EXPECT_EQ(nextByTab(other->txbFormText[0]), other->cmdCopyRow[0]);
    EXPECT_EQ(nextByTab(other->cmdCopyRow[0]), other->txbFormText[1]);
    // After the copy button of the last row, Tab must leave the rows and reach the buttons below
    // them.
    EXPECT_EQ(nextByTab(other->cmdCopyRow[kDateFormCount - 1]), other->cmdUseAsFirstDate);
    EXPECT_EQ(other->txbFormText[0]->accessibleName(), QStringLiteral("Common Era date"));
    QTest::keyClick(other->txbFormText[1], Qt::Key_Escape);
    EXPECT_FALSE(other->isVisible());

    // The captions follow the interface language.
    intLanguage = 2;
    window->SetLanguageDependentText();
    // The window has just been closed by Escape, so this also shows that its captions are renewed
    // while it is hidden.
    EXPECT_EQ(other->cmdCopyAll->text(), QStringLiteral("Copiar todo"));
    EXPECT_EQ(window->rightColumn->cmdOtherCalendars->text(), QStringLiteral("Otros calendarios..."));
    intLanguage = 0;
}
