// The days off in the main window: the button beside the weekend check
// box, the dialog (captions, keyboard, OK, Cancel, the weekend of seven
// days, the holiday file's messages, Browse), qvx.off at start-up and Reset.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "maintext/days_off_dialog_texts.h"
#include "mainwindow/days_off_reader.h"
#include "mainwindow/frm_days_off.h"
#include "mainwindow/options_area.h"
#include "mainwindow/tests/window_fixture.h"
#include "monthdisplay/month_display.h"
#include "qtsupport/file_dialog.h"
#include "text/translation.h"

namespace {

// The weekend and holiday file of the settings, the rest of them the defaults.
struct Off : DaysOffSettings {
    // The arguments fill in the weekend and the file; region and roll keep the values
    // DaysOffSettings gives them. A comparison of DaysOffChoice() with an Off therefore also
    // expects no region and no roll rule to have been set.
    Off(uint8_t weekendDays = DefaultWeekend, std::string file = {}) {
        weekend = weekendDays;
        holidayFile = std::move(file);
    }
};

// WeekdayBit numbers the days from Sunday as 0, so 5 is Friday and 6 is Saturday. The same numbers
// index chkWeekendDay, and qvx.off writes this value as "fri,sat".
constexpr uint8_t kFridaySaturday = WeekdayBit(5) | WeekdayBit(6);
// How long a test waits for a read that should end (it ends at once).
constexpr int kPatience = 60000;

// One file with each kind of line the tests count: a remark that yields nothing, two dated days
// (holidays.days has 2 entries) and one date of every year (holidays.yearly has 1). Changing a
// line here changes kSummary and the sizes expected below.
const char* const kHolidays =
    "# three holidays\n"
    "2024-01-01 New Year\n"
    "2024-05-01 Labour Day\n"
    "--12-25 Christmas\n";

// A null pointer gets a name of its own, so a dialog without a focus widget fails a comparison
// with readable text instead of crashing the test.
std::string Name(const QWidget* w) { return w != nullptr ? w->objectName().toStdString() : "(none)"; }

// A key typed in the dialog: to its focus widget.
void Key(QWidget* dialog, int key) { QTest::keyClick(dialog->focusWidget(), Qt::Key(key)); }

// Fixture for the tests of days off. WithDialog is the usual way in: it opens the dialog through
// the window's button and hands it to a function of the test, which works it with Choose and Press
// and reads it with Summary and Messages. The file helpers put holiday files and qvx.off in place,
// either for the dialog to read or for the next StartWindow().
class DaysOffTest : public MainWindowTest {
protected:
    void TearDown() override {
        // A chooser set by a test captures that test's local variables by reference. It is taken
        // out here, once the test body has ended, so that no later Browse can call into variables
        // that are gone.
        SetOpenFileChooser({});
        MainWindowTest::TearDown();
    }

    // A file in the test's configuration folder.
    std::string WriteFile(const char* name, const std::string& bytes) const {
        const QString path = QDir(configHome.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function returning a
        // string does not allow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
        // The path goes back as the bytes of the file system's encoding, the form in which the
        // tests compare it with DaysOffChoice() and with the text of qvx.off.
        return QFile::encodeName(path).toStdString();
    }
    // Overwrites the window's own qvx.off with raw bytes, well formed or not. The running window
    // does not take them up; a test calls StartWindow() afterwards to have them read. A failed
    // ASSERT here ends this helper, not the test that called it.
    void WriteDaysOff(const std::string& bytes) const {
        QFile file(QFile::decodeName(window->DaysOffPath().c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    // The path WriteFile would give for this name, but without creating anything, for the cases of
    // a holiday file that is not there.
    std::string Missing(const char* name) const {
        return QFile::encodeName(QDir(configHome.path()).filePath(QString::fromLatin1(name))).toStdString();
    }
    // The whole of qvx.off as it is on disk. A file that cannot be opened gives "(missing)", which
    // keeps it apart from an empty file, which gives an empty string.
    std::string DaysOffFile() const {
        QFile file(QFile::decodeName(window->DaysOffPath().c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    }

    // Opens the dialog with its button and runs answer on it. A dialog the
    // answer leaves open is cancelled; the result says whether it was.
    bool WithDialog(std::function<void(frmDaysOff*)> answer) {
        // Both flags are captured by reference, which works because the click below comes back
        // after the modal dialog has ended, so they outlive the function that sets them.
        bool leftOpen = false, shown = false;
        // Has to be arranged before the click: the modal dialog keeps Click from returning, so
        // nothing placed after it could answer the dialog.
        AnswerModalDialog([&leftOpen, &shown, answer](QWidget* modal) {
            shown = true;
            auto* dialog = qobject_cast<frmDaysOff*>(modal);
            if (dialog == nullptr) {
                ADD_FAILURE() << "another dialog: " << Name(modal);
                // An unexpected dialog is closed as well as reported; left open, it would keep the
                // click below from returning and the test would hang.
                modal->close();
                return;
            }
            // Active, as for the user (slower under the sanitizers).
            EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            answer(dialog);
            // An answer that ended the dialog itself, by OK, Cancel or Escape, leaves it hidden
            // here and the result is false. True means that it was still open, as after an OK that
            // was refused, or after an answer that stopped early at a failed ASSERT.
            if (dialog->isVisible()) {
                leftOpen = true;
                dialog->reject();
            }
        });
        Click("cmdDaysOff");
        // Without this check a button that opens nothing would let a test pass, since none of the
        // expectations inside answer would have run.
        EXPECT_TRUE(shown) << "the dialog did not open";
        return leftOpen;
    }

    // Puts the window back between the rows of a test by way of the dialog's own OK.
    // Options().daysOff is null again afterwards, but qvx.off still exists and holds the defaults;
    // it is Reset that deletes it.
    void BackToTheDefaults() {
        WithDialog([](frmDaysOff* d) {
            Choose(d, DefaultWeekend, "");
            Press(d, d->cmdOK);
        });
    }
    // Sets the weekend and the file of the open dialog and leaves country, state and roll rule as
    // they are. It starts no read: a file the dialog has not read yet shows kNotRead until Reload
    // or OK.
    static void Choose(frmDaysOff* d, uint8_t weekend, const std::string& file) {
        // Each of the seven boxes is set, on or off, so the result does not depend on what was
        // ticked before. For kFridaySaturday boxes 5 and 6 are ticked and 0 to 4 cleared.
        for (int16_t day = 0; day < 7; ++day)
            d->chkWeekendDay[day]->setChecked((weekend & WeekdayBit(day)) != 0);
        d->txbHolidayFile->setText(QString::fromStdString(file));
    }
    static std::string Messages(const frmDaysOff* d) {
        return d->txbHolidayMessages->toPlainText().toStdString();
    }
    static std::string Summary(const frmDaysOff* d) { return d->lblHolidaySummary->text().toStdString(); }
    // A click on a button of the dialog, and the read it starts to its end.
    static void Press(frmDaysOff* d, QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Returns at once when the click started no read. With a read that SlowReads holds back it
        // would wait until kPatience runs out, so the tests that hold a read click the button
        // directly instead. The dialog may already be closed here; it is hidden, and can still be
        // asked.
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Reading(); }, kPatience)) << "still reading";
    }
    // The holiday file of the window's qvx.off, read.
    bool WaitForDaysOff() const {
        // False when the time runs out. The callers assert the result, because until the read has
        // ended Options().daysOff carries the weekend without the holidays.
        return QTest::qWaitFor([this] { return !window->DaysOffBeingRead(); }, kPatience);
    }
};

// Runs through the languages because the captions differ in length: in each of them the button has
// to stay to the right of the check box, on its line, uncut and inside both the frame and the
// window.
TEST_F(DaysOffTest, TheButtonStandsBesideTheWeekendBoxInEveryLanguage) {
    QWidget* box = Find<QWidget>("chkIncludeWeekends");
    auto* button = Find<QPushButton>("cmdDaysOff");
    QWidget* frame = Find<QWidget>("Frame4");
    for (int16_t language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        intLanguage = language;
        window->SetLanguageDependentText();
        // New captions change the size hints. The layout is made to work them out now, as the
        // geometry below would otherwise still be that of the language before.
        window->layout()->activate();
        QCoreApplication::processEvents();
        EXPECT_EQ(button->text().toStdString(), DaysOffCaption("Days off...", language));
        EXPECT_FALSE(button->text().isEmpty());
        // Both rectangles are converted to the window's coordinates, so they can be compared
        // whatever parent widget each of the two has.
        const QRect b(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        const QRect c(box->mapTo(window.get(), QPoint(0, 0)), box->size());
        EXPECT_GT(b.left(), c.right());
        // Four pixels of play for the centres, as a push button and a check box differ in height.
        EXPECT_NEAR(b.center().y(), c.center().y(), 4);
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_TRUE(frame->rect().contains(QRect(button->mapTo(frame, QPoint(0, 0)), button->size())));
        EXPECT_TRUE(window->rect().contains(b));
    }
    // It belongs to counting days: hidden with months, as the check boxes.
    Click("optMonths");
    // isVisible() and not the geometry is asked, since a hidden widget keeps its last position.
    EXPECT_FALSE(button->isVisible());
    Click("optDays");
    EXPECT_TRUE(button->isVisible());
    // Tab goes from the weekend box to the button.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "cmdDaysOff");
}

// The weekday names are compared with literal UTF-8 text, the other captions with what
// DaysOffCaption returns for the same language. The dialog is opened anew for each language, after
// the window has been given its texts.
TEST_F(DaysOffTest, TheDialogsCaptionsInThreeLanguages) {
    const struct {
        int16_t language;
        const char* days[7];  // as laid out, Monday first
    } rows[] = {
        {0, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}},
        {1, {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}},
        {2, {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "language " << row.language);
        intLanguage = row.language;
        window->SetLanguageDependentText();
        WithDialog([&row](frmDaysOff* d) {
            // The colons of the labels are not part of the translated text, which is why the
            // expectations below append them.
            const auto caption = [&row](const char* english) {
                return QString::fromStdString(DaysOffCaption(english, row.language));
            };
            EXPECT_EQ(d->objectName(), "frmDaysOff");
            EXPECT_EQ(d->windowTitle(), caption("Days off"));
            EXPECT_EQ(d->lblWeekendDays->text(), caption("Weekend days") + ":");
            EXPECT_EQ(d->lblHolidayFile->text(), caption("Holiday file") + ":");
            EXPECT_EQ(d->cmdBrowse->text(), caption("Browse..."));
            EXPECT_EQ(d->cmdReload->text(), caption("Reload"));
            EXPECT_EQ(d->cmdOK->text(), caption("OK"));
            EXPECT_EQ(d->cmdCancel->text(), caption("Cancel"));
            EXPECT_EQ(d->lblHolidaySummary->text(), caption("No holiday file."));
            // Starts below zero so that a first box at x = 0 passes; after that each box has to
            // lie further right than the one before.
            int left = -1;
            for (int i = 0; i < 7; ++i) {
                // Turns the place in the row into the day's number, which counts from Sunday:
                // place 0 gives 1 (Monday), place 5 gives 6 (Saturday) and place 6 gives 7 % 7 = 0
                // (Sunday). The default weekend is therefore the places from 5 up.
                QCheckBox* day = d->chkWeekendDay[(i + 1) % 7];
                EXPECT_EQ(day->text(), QString::fromUtf8(row.days[i]));
                EXPECT_EQ(day->isChecked(), i >= 5) << "Saturday and Sunday";
                EXPECT_GT(day->x(), left) << "left to right";
                EXPECT_GE(day->width(), day->sizeHint().width()) << "not cut";
                left = day->x();
            }
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
                    // Goes through the child widgets of the dialog at any depth, so a button or
                    // label added later is checked for cut text without being listed here.
                    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << Name(w);
                }
            }
            // Named for assistive technology by the labels beside them.
            EXPECT_EQ(d->fraWeekendDays->accessibleName(), caption("Weekend days"));
            EXPECT_EQ(d->txbHolidayFile->accessibleName(), caption("Holiday file"));
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
    }
}

// Two passes through the dialog without the mouse: the first records the order of the Tab stops,
// the second relies on that order to enter a choice and confirm it.
TEST_F(DaysOffTest, TheKeyboardAloneChoosesAndConfirms) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    std::vector<std::string> round;
    WithDialog([&round](frmDaysOff* d) {
        // There are fifteen stops, so the sixteenth name recorded shows that Tab comes round to
        // the first one again. The name is taken before Tab is pressed, which makes the first
        // entry the widget that has the focus on opening.
        for (int i = 0; i < 16; ++i) {
            round.push_back(Name(d->focusWidget()));
            Key(d, Qt::Key_Tab);
        }
        // Escape cancels.
        Key(d, Qt::Key_Escape);
        // Checked inside the answer because WithDialog would cancel a dialog left open, and that
        // would hide an Escape that did nothing.
        EXPECT_FALSE(d->isVisible());
    });
    // The state's box is hidden without a country.
    const std::vector<std::string> expected = {
        "chkWeekendDay(1)", "chkWeekendDay(2)",   "chkWeekendDay(3)", "chkWeekendDay(4)",
        "chkWeekendDay(5)", "chkWeekendDay(6)",   "chkWeekendDay(0)", "cboCountry",
        "txbHolidayFile",   "cmdBrowse",          "cmdReload",        "txbHolidayMessages",
        "cboRoll",          "cmdOK",              "cmdCancel",        "chkWeekendDay(1)",
    };
    EXPECT_EQ(round, expected);

    // Friday on, Saturday stays, the file typed, Enter confirms.
    WithDialog([&file](frmDaysOff* d) {
        // From Monday, where the focus starts, four steps lead over Tuesday, Wednesday and
        // Thursday to Friday.
        for (int i = 0; i < 4; ++i) Key(d, Qt::Key_Tab);
        // An ASSERT inside the function given to WithDialog leaves that function alone. The dialog
        // is then cancelled by WithDialog and the test goes on after it with the failure recorded.
        ASSERT_EQ(Name(d->focusWidget()), "chkWeekendDay(5)");
        Key(d, Qt::Key_Space);
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Space);  // Sunday off
        // From Sunday the two steps go to the country and then to the file field. The state's box
        // is hidden and takes no Tab stop.
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "txbHolidayFile");
        QTest::keyClicks(d->focusWidget(), QString::fromStdString(file));
        // Enter in the field acts as OK. The file has not been read yet, so OK reads it first and
        // the dialog closes after that, which is what the next line waits for.
        Key(d, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    });
    // The days are written from Friday to Saturday, and there is no line for region or roll as
    // long as neither is chosen.
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DaysOffTest, OkWritesTheFileAndComputeAndTheMonthDisplayUseTheDaysOff) {
    // Null stands for the plain case, Saturday and Sunday without holidays. A record exists once
    // the choice differs from that.
    EXPECT_EQ(window->Options().daysOff, nullptr);
    const std::string file = WriteFile("holidays.txt", kHolidays);
    EXPECT_FALSE(WithDialog([&file](frmDaysOff* d) {
        Choose(d, kFridaySaturday, file);
        Press(d, d->cmdOK);
    }));
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    const DaysOffInForce* inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_EQ(inForce->holidayFile, file);
    EXPECT_EQ(inForce->daysOff.holidays.days.size(), 2u);
    EXPECT_EQ(inForce->daysOff.holidays.yearly.size(), 1u);
    EXPECT_EQ(inForce->prepared.weekend, kFridaySaturday);
    // The addresses are compared, not the contents: Compute and the month display have to use one
    // and the same record, so that they cannot disagree about a day.
    EXPECT_EQ(MonthDisplayDaysOff().get(), inForce);
    EXPECT_EQ(window->DaysOffChoice(), (Off(kFridaySaturday, file)));

    // Opened again, the dialog shows the choice in force and what it holds.
    WithDialog([&file](frmDaysOff* d) {
        EXPECT_TRUE(d->chkWeekendDay[5]->isChecked());
        EXPECT_TRUE(d->chkWeekendDay[6]->isChecked());
        EXPECT_FALSE(d->chkWeekendDay[0]->isChecked());
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), file);
        EXPECT_EQ(Summary(d), "2 holidays from 2024-01-01 to 2024-05-01, 1 date every year");
        EXPECT_EQ(Messages(d), "");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });

    // Saturday and Sunday without a file: kept in the file, and Compute
    // counts as it always has.
    WithDialog([](frmDaysOff* d) {
        Choose(d, DefaultWeekend, "");
        Press(d, d->cmdOK);
    });
    EXPECT_EQ(DaysOffFile(), "weekend=sat,sun\nholidays=\n");
    EXPECT_EQ(window->Options().daysOff, nullptr);

    // The settings file keeps its fifteen lines.
    Click("cmdQuit");
    const std::string settings = SettingsFileBytes();
    // The days off have qvx.off to themselves. A line added for them to the settings file would
    // show here as a sixteenth.
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), 15);
}

TEST_F(DaysOffTest, CancelEscapeAndTheFrameChangeNothing) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    // The three ways out of the dialog that must not take the choice: the Cancel button, the
    // Escape key and closing the window by its frame.
    const std::function<void(frmDaysOff*)> ends[] = {
        [](frmDaysOff* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); },
        [](frmDaysOff* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](frmDaysOff* d) { d->close(); },
    };
    for (const auto& end : ends) {
        EXPECT_FALSE(WithDialog([&file, &end](frmDaysOff* d) {
            Choose(d, kFridaySaturday, file);
            // The file is read before the dialog is left, so the test covers a finished load being
            // dropped and not merely typed text.
            Press(d, d->cmdReload);
            end(d);
        }));
        EXPECT_EQ(DaysOffFile(), "(missing)");
        EXPECT_EQ(window->Options().daysOff, nullptr);
        // The dialog is opened once more because it could have kept the rejected entries itself,
        // which neither qvx.off nor Options() would show.
        WithDialog([](frmDaysOff* d) {
            EXPECT_TRUE(d->chkWeekendDay[0]->isChecked());
            EXPECT_FALSE(d->chkWeekendDay[5]->isChecked());
            EXPECT_EQ(d->txbHolidayFile->text(), "");
            EXPECT_EQ(Summary(d), "No holiday file.");
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
    }
}

TEST_F(DaysOffTest, AWeekendOfSevenDaysCannotBeConfirmed) {
    // True is expected here: the dialog must still be open at the end of the answer, as OK has no
    // way to close it with seven weekend days.
    EXPECT_TRUE(WithDialog([](frmDaysOff* d) {
        Choose(d, AllWeekdayBits, "");
        EXPECT_FALSE(d->cmdOK->isEnabled());
        d->cmdOK_Click();  // as Enter on a disabled default button: nothing
        EXPECT_TRUE(d->isVisible());
        // Clearing Wednesday leaves six weekend days, and OK is enabled at once; the second click
        // brings back the seven, so the dialog ends in the state that cannot be confirmed.
        d->chkWeekendDay[3]->click();
        EXPECT_TRUE(d->cmdOK->isEnabled());
        d->chkWeekendDay[3]->click();
    }));
    EXPECT_EQ(DaysOffFile(), "(missing)");
    EXPECT_EQ(window->Options().daysOff, nullptr);
}

TEST_F(DaysOffTest, AHolidayFileSaysWhatIsWrongWithIt) {
    const struct {
        const char* name;
        std::string file;
        const char* summary;
        const char* messages;
    } rows[] = {
        {"missing", Missing("nowhere.txt"), "no holidays",
         "The holiday file was not found; no holidays are used."},
        {"bad lines",
         WriteFile("broken.txt", "2024-01-01 New Year\nnot a date\n2024-02-30 Nope\n--12-25 Christmas\n"),
         "1 holiday on 2024-01-01, 1 date every year",
         "Line 2: Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the name.\n"
         "Line 3: There is no such day."},
        {"an event with a time",
         WriteFile(
             "broken.ics",
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
             "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20240101\r\nSUMMARY:New Year\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20240301T090000Z\r\nSUMMARY:Meeting\r\nEND:VEVENT\r\n"
             "END:VCALENDAR\r\n"),
         "1 holiday on 2024-01-01",
         "Line 9: The event has a time of day (it is not an all-day event) and was left out."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Reload shows what the file holds; OK then keeps it.
        EXPECT_FALSE(WithDialog([&row](frmDaysOff* d) {
            Choose(d, DefaultWeekend, row.file);
            Press(d, d->cmdReload);
            EXPECT_EQ(Summary(d), row.summary);
            EXPECT_EQ(Messages(d), row.messages);
            Press(d, d->cmdOK);
        }));
        EXPECT_EQ(window->DaysOffChoice().holidayFile, row.file);
        // The messages stay with the load that is in force, so a dialog opened later can show them
        // again.
        EXPECT_EQ(window->DaysOffInForceLoad().messages.empty(), false);
        ASSERT_NE(window->Options().daysOff, nullptr);
        // The file has to be out of use before the second half. Its messages would otherwise count
        // as seen and the first OK would close the dialog.
        BackToTheDefaults();
        // OK straight after typing shows the messages first; OK again keeps it.
        EXPECT_FALSE(WithDialog([&row](frmDaysOff* d) {
            Choose(d, DefaultWeekend, row.file);
            Press(d, d->cmdOK);
            // This first OK reads the file, finds messages and stays open, moving the focus to
            // them. The next OK, with nothing changed in between, accepts them.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Summary(d), row.summary);
            EXPECT_EQ(Messages(d), row.messages);
            EXPECT_EQ(Name(d->focusWidget()), "txbHolidayMessages");
            Press(d, d->cmdOK);
            EXPECT_FALSE(d->isVisible());
        }));
        EXPECT_EQ(window->DaysOffChoice().holidayFile, row.file);
        BackToTheDefaults();
    }
    EXPECT_TRUE(messages.empty()) << "no message box";
}

TEST_F(DaysOffTest, BrowseChoosesTheFileAndReadsIt) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    struct Asked {
        QString title, start, filters;
    };
    std::vector<Asked> asked;
    // What the chooser returns, changed while the dialog is open: a path stands for a file chosen,
    // an empty optional for a chooser that was cancelled.
    std::optional<QString> answer = QString::fromStdString(file);
    SetOpenFileChooser(
        [&asked, &answer](QWidget*, const QString& title, const QString& start, const QString& filters) {
            asked.push_back({title, start, filters});
            return answer;
        });
    WithDialog([&file, &answer](frmDaysOff* d) {
        // Browse starts the read by itself, without Reload, and Press waits for it to end. The
        // summary below is already that of the file chosen.
        Press(d, d->cmdBrowse);
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), file);
        EXPECT_EQ(Summary(d), "2 holidays from 2024-01-01 to 2024-05-01, 1 date every year");
        // Cancelled, the file stays.
        answer.reset();
        Press(d, d->cmdBrowse);
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), file);
        Press(d, d->cmdOK);
    });
    // The second call is the cancelled one. It was asked all the same, and its starting place is
    // the file that the first call had put into the field.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title.toStdString(), DaysOffCaption("Holiday file", 0));
    EXPECT_EQ(asked[0].start, QDir::homePath()) << "no file yet: the home folder";
    EXPECT_EQ(asked[1].start.toStdString(), file) << "then the file chosen";
    EXPECT_TRUE(asked[0].filters.contains(QStringLiteral("*.ics")));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, file);
}

TEST_F(DaysOffTest, StartUpReadsTheDaysOffFileWithoutAMessageBox) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    // Written before StartWindow(), since a window reads qvx.off when it starts.
    WriteDaysOff("weekend=fri,sat\nholidays=" + file + "\n");
    const std::string usr = SettingsPath();
    // Replaces the last three characters of the settings path: a path ending in "qvx.usr" becomes
    // one ending in "qvx.off".
    ASSERT_EQ(window->DaysOffPath(), usr.substr(0, usr.size() - 3) + "off") << "beside qvx.usr";
    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(WaitForDaysOff());
    const DaysOffInForce* inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_EQ(inForce->daysOff.holidays.days.size(), 2u);
    EXPECT_EQ(MonthDisplayDaysOff().get(), inForce);

    // A holiday file gone missing: no holidays and no box; the dialog says so.
    WriteDaysOff("weekend=fri,sat\nholidays=" + Missing("gone.txt") + "\n");
    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(WaitForDaysOff());
    EXPECT_TRUE(messages.empty());
    // Fetched again because the pointer taken above belongs to the days off of the earlier start.
    inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_TRUE(inForce->daysOff.holidays.days.empty());
    EXPECT_FALSE(WithDialog([this](frmDaysOff* d) {
        EXPECT_TRUE(d->chkWeekendDay[5]->isChecked());
        EXPECT_FALSE(d->chkWeekendDay[0]->isChecked());
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), Missing("gone.txt"));
        EXPECT_EQ(Messages(d), "The holiday file was not found; no holidays are used.");
        // Seen already: OK keeps it at once.
        Press(d, d->cmdOK);
    }));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, Missing("gone.txt"));

    // A broken days-off file reads as the defaults.
    WriteDaysOff("weekend=every day\nholidays=\n");
    ASSERT_TRUE(StartWindow());
    EXPECT_EQ(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->DaysOffChoice(), DaysOffSettings{});
}

TEST_F(DaysOffTest, ResetDeletesTheDaysOffFileOnYesOnly) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    WithDialog([&file](frmDaysOff* d) {
        Choose(d, kFridaySaturday, file);
        Press(d, d->cmdOK);
    });
    ASSERT_NE(window->Options().daysOff, nullptr);
    // The answer given to the question Reset asks. With No both the file and the record in force
    // must still be there.
    nextAnswer = MessageAnswer::No;
    Click("cmdReset");
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    EXPECT_NE(window->Options().daysOff, nullptr);

    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    EXPECT_EQ(DaysOffFile(), "(missing)");
    EXPECT_EQ(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->DaysOffChoice(), DaysOffSettings{});
    // After Reset the month display still has a record, with default days off in it, whereas
    // Options().daysOff is null. Code that asks the one must not expect the null of the other.
    EXPECT_EQ(MonthDisplayDaysOff()->daysOff, DaysOff{});
    WithDialog([](frmDaysOff* d) {
        EXPECT_TRUE(d->chkWeekendDay[6]->isChecked());
        EXPECT_FALSE(d->chkWeekendDay[5]->isChecked());
        EXPECT_EQ(d->txbHolidayFile->text(), "");
        EXPECT_EQ(Summary(d), "No holiday file.");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
}

TEST_F(DaysOffTest, AFailedWriteIsSilentAndTriedAgainWithTheSettings) {
    // A folder in the file's place: the rename over it fails.
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(window->DaysOffPath().c_str())));
    WithDialog([](frmDaysOff* d) {
        Choose(d, kFridaySaturday, "");
        Press(d, d->cmdOK);
    });
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(window->Options().daysOff, nullptr) << "in force for this run";
    // With the folder gone, quitting writes the choice that could not be written at OK. The choice
    // must therefore have been remembered as still to be saved.
    ASSERT_TRUE(QDir(QFile::decodeName(window->DaysOffPath().c_str())).removeRecursively());
    Click("cmdQuit");
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=\n");
}

// ---- the holiday file read while the window goes on ----

const char* const kSummary = "2 holidays from 2024-01-01 to 2024-05-01, 1 date every year";
// The texts of the status line in the language of index 0, which the tests using them run in:
// kReading during a read, kNotRead for a file named but not loaded.
const char* const kReading = "Reading the holiday file...";
const char* const kNotRead = "Not read yet: OK or Reload reads the file.";

// Follows one slow read from start-up to its end: the window is usable, the weekend applies at
// once, a computation that needs the holidays is refused with a message, and the finished read
// reaches an open dialog and the window alike.
TEST_F(DaysOffTest, StartUpShowsTheWindowAndAnswersWhileTheHolidayFileIsRead) {
    const std::string file = WriteFile("slow holidays.txt", kHolidays);
    WriteDaysOff("weekend=fri,sat\nholidays=" + file + "\n");
    // Holds back the reading of the slow file until Open(). It has to exist before StartWindow(),
    // which begins the read; otherwise the read could be over before the checks are made.
    SlowReads slow;
    ASSERT_TRUE(StartWindow()) << "shown and active before the file has been read";
    EXPECT_TRUE(window->blnStartUpCompleted);
    // The read does not run on the event loop, so the test waits until it has arrived at the hold.
    // From then on it is certain to be unfinished.
    ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
    EXPECT_TRUE(window->DaysOffBeingRead());
    // The weekend is in force at once, the holidays are not yet.
    const DaysOffInForce* weekend = window->Options().daysOff;
    ASSERT_NE(weekend, nullptr);
    EXPECT_EQ(weekend->daysOff.weekend, kFridaySaturday);
    EXPECT_TRUE(weekend->daysOff.holidays.days.empty());
    EXPECT_EQ(MonthDisplayDaysOff().get(), weekend);

    // A computation that does not count working days goes ahead; one that
    // does says why it waits, and writes nothing.
    Type("txbFirstDate", QStringLiteral("2024-05-17"));
    Type("txbDateDiff", QStringLiteral("10"));
    Click("cmdCompute");
    EXPECT_NE(Output().find("2024-05-27"), std::string::npos) << Output();
    EXPECT_TRUE(messages.empty());
    const std::string before = Output();
    // From here on the ten days are working days, and the result depends on the holidays that are
    // not there yet.
    Click("chkIncludeWeekends");
    // Emptied so that the first date and the difference alone are the input of the next Compute.
    window->SetFieldText(InputField::SecondDate, "");
    Click("cmdCompute");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Compute");
    EXPECT_EQ(messages[0].text, "The holiday file is still being read. Compute again once it has been read.");
    EXPECT_EQ(Output(), before);
    // A date alone is converted: no day is counted.
    window->SetFieldText(InputField::DateDiff, "");
    Click("cmdCompute");
    EXPECT_EQ(messages.size(), 1u) << "a conversion does not wait";
    EXPECT_GT(Output().size(), before.size()) << Output();
    // Put back for the last Compute of this test, which has to count working days again once the
    // file has been read.
    window->SetFieldText(InputField::DateDiff, "10");

    // The dialog says that the file is being read, and shows what it holds
    // once it has been.
    EXPECT_TRUE(WithDialog([&slow](frmDaysOff* d) {
        EXPECT_EQ(Summary(d), kReading);
        EXPECT_EQ(Messages(d), "");
        EXPECT_TRUE(d->chkWeekendDay[5]->isChecked());
        // Opened while the dialog is showing: the read that started with the window has to reach
        // the dialog too, without Reload being pressed.
        slow.Open();
        EXPECT_TRUE(QTest::qWaitFor([d] { return Summary(d) == kSummary; }, kPatience)) << Summary(d);
    }));
    ASSERT_TRUE(WaitForDaysOff());
    const DaysOffInForce* inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_EQ(inForce->daysOff.holidays.days.size(), 2u);
    EXPECT_EQ(MonthDisplayDaysOff().get(), inForce);
    EXPECT_EQ(window->DaysOffChoice(), (Off(kFridaySaturday, file)));
    Click("cmdCompute");
    // Still the one message from before, so the count went through this time.
    EXPECT_EQ(messages.size(), 1u) << "no more waiting";
    EXPECT_NE(Output(), before);
}

// Three reads overlap: two of the slow file, by Reload and by OK, and one of the other file. What
// is shown and what OK takes must depend on the file now in the field and not on which read ends
// last.
TEST_F(DaysOffTest, TheLatestReadWinsAndOkWaitsForItsFile) {
    const std::string slowFile = WriteFile("slow.txt", "2030-01-01 Slow\n");
    const std::string fastFile = WriteFile("fast.txt", kHolidays);
    SlowReads slow;
    EXPECT_FALSE(WithDialog([&](frmDaysOff* d) {
        Choose(d, DefaultWeekend, slowFile);
        // Clicked directly, since Press would wait for a read that is being held back.
        QTest::mouseClick(d->cmdReload, Qt::LeftButton);
        EXPECT_TRUE(d->Reading());
        EXPECT_EQ(Summary(d), kReading);
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
        // OK reads the file again and waits for it; the dialog answers.
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // Two are waiting: the new read does not stop the earlier one, which stays at the hold
        // until it is opened.
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 2; }, kPatience));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Summary(d), kReading);
        // Another file, read while the first one still is: its load is
        // shown, and the first one's never is, nor does the OK given for it
        // hold any more.
        Choose(d, DefaultWeekend, fastFile);
        EXPECT_EQ(Summary(d), kNotRead);
        // The read of fast.txt is not held back, so Press can wait for it. Reading() turns false
        // although both slow reads are unfinished; it speaks of the latest read.
        Press(d, d->cmdReload);
        EXPECT_EQ(Summary(d), kSummary);
        slow.Open();
        // The old reads have to be finished, and their results delivered by the events processed
        // next. Without both steps the checks below would pass before a late result had its chance
        // to replace the summary.
        ASSERT_TRUE(QTest::qWaitFor([] { return DaysOffReadsRunning() == 0; }, kPatience));
        QCoreApplication::processEvents();
        // The OK given for the slow file would have closed the dialog now, had it still been in
        // force.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Summary(d), kSummary);
        Choose(d, DefaultWeekend, slowFile);
        EXPECT_EQ(Summary(d), kNotRead) << "what was read for it never arrived";
        Choose(d, DefaultWeekend, fastFile);
        Press(d, d->cmdOK);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    }));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, fastFile);
    EXPECT_EQ(window->Options().daysOff->daysOff.holidays.days.size(), 2u);
}

// An OK that waits for its read is tied to the choice it was given for. The first half takes it
// back by Cancel, the second by changing the weekend meanwhile.
TEST_F(DaysOffTest, CancelOrAChangedChoiceWhileOkWaitsTakesNothing) {
    const std::string slowFile = WriteFile("slow.txt", kHolidays);
    {
        SlowReads slow;
        EXPECT_FALSE(WithDialog([&](frmDaysOff* d) {
            Choose(d, kFridaySaturday, slowFile);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
            // Cancel has to work at once and must not wait for the read, which is still held back.
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        }));
        slow.Open();
        // The read goes on after the dialog has been closed. Its result is let in before the
        // checks, to show that it changes neither the choice nor the file.
        ASSERT_TRUE(QTest::qWaitFor([] { return DaysOffReadsRunning() == 0; }, kPatience));
        QCoreApplication::processEvents();
        EXPECT_EQ(window->DaysOffChoice(), DaysOffSettings{});
        EXPECT_EQ(window->Options().daysOff, nullptr);
        EXPECT_EQ(DaysOffFile(), "(missing)");
    }
    {
        // The weekend changed while its file was read: the load is shown
        // and OK has to be given again.
        SlowReads slow;
        EXPECT_FALSE(WithDialog([&](frmDaysOff* d) {
            Choose(d, DefaultWeekend, slowFile);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
            // Ticks Friday in addition to Saturday and Sunday while the read is held back. The
            // waiting OK was given for a weekend of two days and lapses.
            d->chkWeekendDay[5]->click();
            slow.Open();
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Reading(); }, kPatience));
            QCoreApplication::processEvents();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Summary(d), kSummary);
            Press(d, d->cmdOK);
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
        }));
        // The second OK takes the choice as it is by then: three weekend days and the file.
        EXPECT_EQ(window->DaysOffChoice(), (Off(uint8_t(DefaultWeekend | WeekdayBit(5)), slowFile)));
    }
}

// The status line says what OK would use: the file the field names.
TEST_F(DaysOffTest, TheStatusLineAlwaysDescribesTheFileTheFieldNames) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    const std::string broken = WriteFile("broken.txt", "2024-01-01 New Year\nnot a date\n");
    EXPECT_FALSE(WithDialog([&file](frmDaysOff* d) {
        EXPECT_EQ(Summary(d), "No holiday file.");
        // keyClicks types at the end of the empty field. Every letter changes the name, so the
        // status line has to be right for the complete path without any read having started.
        d->txbHolidayFile->setFocus();
        QTest::keyClicks(d->txbHolidayFile, QString::fromStdString(file));
        EXPECT_EQ(Summary(d), kNotRead);
        // OK without Reload reads the file typed and keeps it.
        Press(d, d->cmdOK);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    }));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, file);
    EXPECT_EQ(window->Options().daysOff->daysOff.holidays.days.size(), 2u);

    WithDialog([&file, &broken](frmDaysOff* d) {
        EXPECT_EQ(Summary(d), kSummary);
        d->txbHolidayFile->clear();
        EXPECT_EQ(Summary(d), "No holiday file.");
        d->txbHolidayFile->setText(QStringLiteral("   "));
        EXPECT_EQ(Summary(d), "No holiday file.") << "blanks alone are no file";
        // The same path typed again brings back its summary without Reload: the dialog keeps what
        // it has read together with the name it was read for.
        d->txbHolidayFile->setText(QString::fromStdString(file));
        EXPECT_EQ(Summary(d), kSummary);
        // Another file's messages go with it.
        Choose(d, DefaultWeekend, broken);
        Press(d, d->cmdReload);
        EXPECT_EQ(Summary(d), "1 holiday on 2024-01-01");
        EXPECT_NE(Messages(d), "");
        // Takes off the last letter, so "broken.txt" becomes "broken.tx", another file. Summary
        // and messages must go at once and come back when the full name is restored.
        QTest::keyClick(d->txbHolidayFile, Qt::Key_Backspace);
        EXPECT_EQ(Summary(d), kNotRead);
        EXPECT_EQ(Messages(d), "");
        d->txbHolidayFile->setText(QString::fromStdString(broken));
        EXPECT_EQ(Summary(d), "1 holiday on 2024-01-01");
        EXPECT_NE(Messages(d), "");
        // A weekend day does not change what the file holds.
        d->chkWeekendDay[5]->click();
        EXPECT_EQ(Summary(d), "1 holiday on 2024-01-01");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
}

// A reader that runs out of memory leaves the window running: the file
// is one that cannot be read.
TEST_F(DaysOffTest, AReadThatRunsOutOfMemoryIsAFileThatCannotBeRead) {
    // The file does exist. That it cannot be read is then due to the loader below and not to a
    // missing file, which has a different message.
    const std::string file = WriteFile("huge.ics", "BEGIN:VCALENDAR\r\n");
    // Stands in for the real loader and throws on each call. The exception has to be turned into a
    // load without holidays, carrying a message, and must not get out of the read.
    SetDaysOffLoader([](uint8_t, const std::string&, const std::string&) -> DaysOffLoad { throw std::bad_alloc(); });
    EXPECT_FALSE(WithDialog([&file](frmDaysOff* d) {
        Choose(d, kFridaySaturday, file);
        Press(d, d->cmdReload);
        EXPECT_EQ(Summary(d), "no holidays");
        EXPECT_EQ(Messages(d), "The holiday file cannot be read; no holidays are used.");
        Press(d, d->cmdOK);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    }));
    // An empty function brings back the usual loader. It is done after the dialog has closed and
    // before the other tests, which need their files really read.
    SetDaysOffLoader({});
    EXPECT_EQ(window->DaysOffChoice(), (Off(kFridaySaturday, file)));
    ASSERT_NE(window->Options().daysOff, nullptr);
    // The weekend does not come from the holiday file, so it applies although the file gave
    // nothing.
    EXPECT_EQ(window->Options().daysOff->daysOff.weekend, kFridaySaturday);
    EXPECT_TRUE(window->Options().daysOff->daysOff.holidays.days.empty());
}

// A file name may hold a line end: it is kept for the next start.
TEST_F(DaysOffTest, AHolidayFileWithALineEndInItsNameIsKeptForTheNextStart) {
    const std::string file = WriteFile("two\nlines.txt", kHolidays);
    SetOpenFileChooser([&file](QWidget*, const QString&, const QString&, const QString&) {
        // The bytes are decoded to a QString as a real chooser would return them. The name reaches
        // the dialog this way because a line end cannot be typed into the field.
        return std::optional<QString>(QFile::decodeName(QByteArray::fromStdString(file)));
    });
    EXPECT_FALSE(WithDialog([](frmDaysOff* d) {
        Press(d, d->cmdBrowse);
        EXPECT_EQ(Summary(d), kSummary);
        Press(d, d->cmdOK);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    }));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, file);
    std::string escaped = file;
    // qvx.off has one setting to a line, so a raw line end would cut the name in two. It is
    // written as %0A, under the key holidays-escaped in place of holidays, which tells the reader
    // to turn it back.
    escaped.replace(escaped.find('\n'), 1, "%0A");
    EXPECT_EQ(DaysOffFile(), "weekend=sat,sun\nholidays-escaped=" + escaped + "\n");

    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(WaitForDaysOff());
    EXPECT_EQ(window->DaysOffChoice().holidayFile, file);
    ASSERT_NE(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->Options().daysOff->daysOff.holidays.days.size(), 2u);
}

}  // namespace

// The region and the roll rule: chosen with the keyboard alone, kept in
// qvx.off, in force for Compute and the month display, read again at the
// next start off the event loop.
TEST_F(DaysOffTest, ARegionAndARollRuleByTheKeyboard) {
    // The day after Epiphany, so that the region and the file each supply one of two days off in a
    // row.
    const std::string holidays = WriteFile("holidays.txt", "2026-01-07 Own day\n");
    WithDialog([&holidays](frmDaysOff* d) {
        EXPECT_FALSE(d->cboState->isVisible()) << "no country, no states";
        // Seven steps from Monday pass the other weekdays and Sunday and reach the country.
        for (int i = 0; i < 7; ++i) Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "cboCountry");
        // Typing the code picks the entry in the closed list, and currentData() holds that code.
        // Choosing the country makes the state's box appear, which adds a stop to the Tab order.
        QTest::keyClicks(d->focusWidget(), QStringLiteral("DE"));
        EXPECT_EQ(d->cboCountry->currentData().toString(), "DE");
        EXPECT_TRUE(d->cboState->isVisible()) << "Germany has states";
        EXPECT_EQ(d->cboState->currentData().toString(), "DE") << "the whole country first";
        Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "cboState");
        QTest::keyClicks(d->focusWidget(), QStringLiteral("DE-BY"));
        EXPECT_EQ(d->cboState->currentData().toString(), "DE-BY");
        Key(d, Qt::Key_Tab);
        QTest::keyClicks(d->focusWidget(), QString::fromStdString(holidays));
        // Browse, Reload and the messages lie between the file field and the roll rule, hence four
        // steps.
        for (int i = 0; i < 4; ++i) Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "cboRoll");
        // One step down from no rule, the first entry, to the next working day, the second.
        Key(d, Qt::Key_Down);
        EXPECT_EQ(d->Choice().roll, RollRule::Following);
        Key(d, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    });
    // The lines for region and roll follow the two others and are written when something is chosen
    // for them.
    EXPECT_EQ(DaysOffFile(), "weekend=sat,sun\nholidays=" + holidays + "\nregion=DE-BY\nroll=following\n");
    const ComputeOptions options = window->Options();
    EXPECT_EQ(options.roll, RollRule::Following);
    ASSERT_NE(options.daysOff, nullptr);
    EXPECT_EQ(options.daysOff->region, "DE-BY");
    // The region's holidays and the file's count together, with their names.
    const auto jdn = [](int32_t y, int32_t m, int32_t d) {
        // EuroDateToJdn is given a named variable rather than a temporary; the two last members of
        // the date are left at zero.
        EuroDate e{y, m, d, LetterGregorian, 0, 0};
        return EuroDateToJdn(e);
    };
    ASSERT_NE(MonthDisplayDaysOff(), nullptr);
    EXPECT_EQ(HolidayName(MonthDisplayDaysOff()->daysOff, jdn(2026, 1, 6)), "Heilige Drei Könige / Epiphany");
    EXPECT_EQ(HolidayName(MonthDisplayDaysOff()->daysOff, jdn(2026, 1, 7)), "Own day");
    // Saturday 3 January plus 3 days is Epiphany, then the file's day: the
    // next working day is Thursday.
    Type("txbFirstDate", QStringLiteral("2026-01-03"));
    // Weekend days are counted here, so the three days are calendar days: 3, 4, 5 and then 6
    // January. The roll rule looks at the day the count ends on and moves it past the 6th and the
    // 7th.
    Type("txbDateDiff", QStringLiteral("3"));
    Click("cmdCompute");
    EXPECT_NE(Output().find("= 2026-01-08 CE, Thursday (2026-01-06 is a day off: the next working day)"),
              std::string::npos)
        << Output();

    // The next start reads them again, the region's holidays off the event
    // loop; the dialog shows the choice.
    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(WaitForDaysOff());
    ASSERT_NE(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->Options().roll, RollRule::Following);
    EXPECT_EQ(HolidayName(window->Options().daysOff->daysOff, jdn(2026, 1, 6)), "Heilige Drei Könige / Epiphany");
    WithDialog([](frmDaysOff* d) {
        EXPECT_EQ(d->cboCountry->currentData().toString(), "DE");
        EXPECT_EQ(d->cboState->currentData().toString(), "DE-BY");
        EXPECT_EQ(d->cboRoll->currentIndex(), 1);
        // The two dated days are 7 January 2026 from the test's file and 31 October 2017 from the
        // region. The dates of every year and the yearly rules are the region's too, as the file
        // has one dated line and nothing else.
        EXPECT_EQ(Summary(d), "2 holidays from 2017-10-31 to 2026-01-07, 6 dates every year, 9 yearly rules")
            << "the region's holidays with the file's";
        // Back to none: the state's box goes, and the file keeps what it
        // always held.
        d->cboCountry->setCurrentIndex(0);
        EXPECT_FALSE(d->cboState->isVisible());
        d->cboRoll->setCurrentIndex(0);
        d->txbHolidayFile->clear();
        Press(d, d->cmdOK);
    });
    // With no region and no rule their lines are gone again, and the file is the same as if
    // neither had ever been chosen.
    EXPECT_EQ(DaysOffFile(), "weekend=sat,sun\nholidays=\n");
    EXPECT_EQ(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->Options().roll, RollRule::None);
}

// A country without a file of its own lists its parts only; a region the
// list does not have is kept by its code and said to be unusable.
TEST_F(DaysOffTest, TheStatesOfACountryAndARegionNotInTheList) {
    WithDialog([](frmDaysOff* d) {
        // The entry is looked up by its code, not by its place, so the test does not depend on the
        // order of the countries.
        d->cboCountry->setCurrentIndex(d->cboCountry->findData(QStringLiteral("GB")));
        ASSERT_TRUE(d->cboState->isVisible());
        EXPECT_EQ(d->cboState->itemData(0).toString(), "GB-ENG") << "no whole country to choose";
        EXPECT_EQ(d->Choice().region, "GB-ENG");
        d->cboCountry->setCurrentIndex(d->cboCountry->findData(QStringLiteral("US")));
        // A country with nothing to choose below it hides the state's box, and Choice() then gives
        // the country's own code.
        EXPECT_FALSE(d->cboState->isVisible());
        EXPECT_EQ(d->Choice().region, "US");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    // A well-formed line with a code that is in neither list. It must survive the dialog, or
    // opening it and pressing OK would lose the setting.
    WriteDaysOff("weekend=sat,sun\nholidays=\nregion=XX-YY\n");
    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(WaitForDaysOff());
    EXPECT_TRUE(messages.empty());
    WithDialog([](frmDaysOff* d) {
        EXPECT_EQ(d->Choice().region, "XX-YY");
        // The sentence about the region follows that about the file, so the status line covers
        // both even when there is no file.
        EXPECT_EQ(Summary(d), "No holiday file. The region's holidays cannot be read; they are not used.");
        // Seen already: OK keeps it.
        Press(d, d->cmdOK);
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, kPatience));
    });
    EXPECT_EQ(window->DaysOffChoice().region, "XX-YY");
}

TEST_F(DaysOffTest, TheRegionAndRollCaptionsInThreeLanguages) {
    const struct {
        int16_t language;
        const char* region;
        const char* roll;
        const char* none;
        const char* following;
    } rows[] = {
        {0, "Region:", "When the result is a day off:", "(none)", "The next working day"},
        {1, "Region:", "Wenn das Ergebnis ein freier Tag ist:", "(keine)", "Der naechste Arbeitstag"},
        {2, "Región:", "Cuando el resultado es un día libre:", "(ninguna)", "El siguiente día laborable"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        intLanguage = row.language;
        window->SetLanguageDependentText();
        WithDialog([&row](frmDaysOff* d) {
            EXPECT_EQ(d->lblRegion->text(), QString::fromUtf8(row.region));
            EXPECT_EQ(d->lblRoll->text(), QString::fromUtf8(row.roll));
            EXPECT_EQ(d->cboCountry->itemText(0), QString::fromUtf8(row.none));
            EXPECT_EQ(d->cboRoll->itemText(1), QString::fromUtf8(row.following));
            // An ASSERT because the loop below uses the same index for the box and for RollRules,
            // and the order of the two has to agree as well.
            ASSERT_EQ(d->cboRoll->count(), int(std::size(RollRules)));
            for (int i = 0; i < d->cboRoll->count(); ++i)
                EXPECT_EQ(d->cboRoll->itemText(i).toStdString(), DaysOffCaption(RollRules[i].caption, row.language));
            // Named for assistive technology by their labels.
            QString roll = QString::fromUtf8(row.roll);
            // Takes the colon off the end of the label's text: the accessible name is the caption
            // without it.
            roll.chop(1);
            EXPECT_EQ(d->cboRoll->accessibleName(), roll);
            QString region = QString::fromUtf8(row.region);
            region.chop(1);
            EXPECT_EQ(d->cboCountry->accessibleName(), region);
            EXPECT_FALSE(d->cboState->accessibleName().isEmpty());
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
    }
}

// The message of a count asked for during the read names what is read:
// the region's holidays alone, or the holiday file and them.
TEST_F(DaysOffTest, StillBeingReadNamesTheRegionAndTheFile) {
    const std::string file = WriteFile("slow holidays.txt", kHolidays);
    const struct {
        std::string daysOff;
        const char* text;
        const char* summary;  // of the dialog opened during the read
    } rows[] = {
        {"weekend=sat,sun\nholidays=\nregion=DE-BY\n",
         "The region's holidays are still being read. Compute again once they have been read.",
         "Reading the region's holidays..."},
        {"weekend=sat,sun\nholidays=" + file + "\nregion=DE-BY\n",
         "The holiday file and the region's holidays are still being read. Compute again once they have been read.",
         "Reading the holiday file and the region's holidays..."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.daysOff);
        // The messages of the row before would otherwise be counted in the sizes expected below.
        messages.clear();
        WriteDaysOff(row.daysOff);
        // With true the hold also stops a read that has a region and no file, as in the first row.
        // In the second row one read is waiting although two things are named, so file and region
        // are loaded together.
        SlowReads slow(true);
        ASSERT_TRUE(StartWindow());
        ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
        Type("txbFirstDate", QStringLiteral("2024-05-17"));
        Type("txbDateDiff", QStringLiteral("10"));
        // Without weekend days the ten days are working days, and the count needs the holidays
        // that are still being read.
        Click("chkIncludeWeekends");
        Click("cmdCompute");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Compute");
        EXPECT_EQ(messages[0].text, row.text);
        EXPECT_TRUE(WithDialog([&row](frmDaysOff* d) {
            EXPECT_EQ(Summary(d), row.summary);
        })) << "left open, then cancelled";
        // Opened after the dialog is gone; the window's own read goes on regardless of it and ends
        // in WaitForDaysOff().
        slow.Open();
        ASSERT_TRUE(WaitForDaysOff());
        Click("cmdCompute");
        EXPECT_EQ(messages.size(), 1u) << "no more waiting";
    }
}

// With weekend days counted, a roll rule uses the holidays too: while they
// are read, a date plus days waits for them; a conversion does not.
TEST_F(DaysOffTest, ARollWaitsForTheHolidaysBeingRead) {
    // 27 May 2024 is a Monday. It is the day after the first date typed below, so a count of one
    // day lands on the holiday.
    const std::string file = WriteFile("slow holidays.txt", "2024-05-27 Holiday\n");
    WriteDaysOff("weekend=sat,sun\nholidays=" + file + "\nroll=following\n");
    SlowReads slow;
    ASSERT_TRUE(StartWindow());
    ASSERT_TRUE(QTest::qWaitFor([&slow] { return slow.Waiting() == 1; }, kPatience));
    Type("txbFirstDate", QStringLiteral("2024-05-26"));
    // With a first date and no difference there is nothing to count and no result to roll, so the
    // unfinished read does not matter.
    Click("cmdCompute");
    EXPECT_NE(Output().find("2024-05-26 CE"), std::string::npos) << "a conversion goes ahead";
    EXPECT_TRUE(messages.empty());
    const std::string before = Output();
    window->SetFieldText(InputField::SecondDate, "");
    // Weekend days are still counted, and the sum itself needs no holidays. Compute waits all the
    // same, because the roll rule must know whether the resulting day is one.
    Type("txbDateDiff", QStringLiteral("1"));
    Click("cmdCompute");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The holiday file is still being read. Compute again once it has been read.");
    EXPECT_EQ(Output(), before);
    slow.Open();
    ASSERT_TRUE(WaitForDaysOff());
    Click("cmdCompute");
    // Sunday 26 May plus 1 day is Monday the 27th, the holiday of the file, so the result moves on
    // to Tuesday the 28th and names the day it left.
    EXPECT_NE(Output().find("2024-05-26 CE plus 1 day = 2024-05-28 CE, Tuesday (2024-05-27 is a day off: the next "
                            "working day)"),
              std::string::npos)
        << Output();
}
