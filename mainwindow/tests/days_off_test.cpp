// The days off in the main window: the button beside the weekend check
// box, the dialog (captions, keyboard, OK, Cancel, the weekend of seven
// days, the holiday file's messages, Browse), qvx.off at start-up and Reset.
#include <QApplication>
#include <QCheckBox>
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
#include <optional>
#include <string>
#include <vector>

#include "maintext/days_off_texts.h"
#include "mainwindow/frm_days_off.h"
#include "mainwindow/options_area.h"
#include "mainwindow/tests/window_fixture.h"
#include "monthdisplay/month_display.h"
#include "qtsupport/file_dialog.h"
#include "text/translation.h"

namespace {

constexpr uint8_t kFridaySaturday = WeekdayBit(5) | WeekdayBit(6);

const char* const kHolidays =
    "# three holidays\n"
    "2024-01-01 New Year\n"
    "2024-05-01 Labour Day\n"
    "--12-25 Christmas\n";

std::string Name(const QWidget* w) { return w != nullptr ? w->objectName().toStdString() : "(none)"; }

// A key typed in the dialog: to its focus widget.
void Key(QWidget* dialog, int key) { QTest::keyClick(dialog->focusWidget(), Qt::Key(key)); }

class DaysOffTest : public MainWindowTest {
protected:
    void TearDown() override {
        SetOpenFileChooser({});
        MainWindowTest::TearDown();
    }

    // A file in the test's configuration folder.
    std::string WriteFile(const char* name, const std::string& bytes) const {
        const QString path = QDir(configHome.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
        return QFile::encodeName(path).toStdString();
    }
    void WriteDaysOff(const std::string& bytes) const {
        QFile file(QFile::decodeName(window->DaysOffPath().c_str()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::string Missing(const char* name) const {
        return QFile::encodeName(QDir(configHome.path()).filePath(QString::fromLatin1(name))).toStdString();
    }
    std::string DaysOffFile() const {
        QFile file(QFile::decodeName(window->DaysOffPath().c_str()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    }

    // Opens the dialog with its button and runs answer on it. A dialog the
    // answer leaves open is cancelled; the result says whether it was.
    bool WithDialog(std::function<void(frmDaysOff*)> answer) {
        bool leftOpen = false, shown = false;
        AnswerModalDialog([&leftOpen, &shown, answer](QWidget* modal) {
            shown = true;
            auto* dialog = qobject_cast<frmDaysOff*>(modal);
            if (dialog == nullptr) {
                ADD_FAILURE() << "another dialog: " << Name(modal);
                modal->close();
                return;
            }
            // Active, as for the user (slower under the sanitizers).
            EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            answer(dialog);
            if (dialog->isVisible()) {
                leftOpen = true;
                dialog->reject();
            }
        });
        Click("cmdDaysOff");
        EXPECT_TRUE(shown) << "the dialog did not open";
        return leftOpen;
    }

    void BackToTheDefaults() {
        WithDialog([](frmDaysOff* d) {
            Choose(d, DefaultWeekend, "");
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
    }
    static void Choose(frmDaysOff* d, uint8_t weekend, const std::string& file) {
        for (int16_t day = 0; day < 7; ++day)
            d->chkWeekendDay[day]->setChecked((weekend & WeekdayBit(day)) != 0);
        d->txbHolidayFile->setText(QString::fromStdString(file));
    }
    static std::string Messages(const frmDaysOff* d) {
        return d->txbHolidayMessages->toPlainText().toStdString();
    }
    static std::string Summary(const frmDaysOff* d) { return d->lblHolidaySummary->text().toStdString(); }
};

TEST_F(DaysOffTest, TheButtonStandsBesideTheWeekendBoxInEveryLanguage) {
    QWidget* box = Find<QWidget>("chkIncludeWeekends");
    auto* button = Find<QPushButton>("cmdDaysOff");
    QWidget* frame = Find<QWidget>("Frame4");
    for (int16_t language = 0; language < LanguageCount; ++language) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        intLanguage = language;
        window->SetLanguageDependentText();
        window->layout()->activate();
        QCoreApplication::processEvents();
        EXPECT_EQ(button->text().toStdString(), DaysOffCaption("Days off...", language));
        EXPECT_FALSE(button->text().isEmpty());
        const QRect b(button->mapTo(window.get(), QPoint(0, 0)), button->size());
        const QRect c(box->mapTo(window.get(), QPoint(0, 0)), box->size());
        EXPECT_GT(b.left(), c.right());
        EXPECT_NEAR(b.center().y(), c.center().y(), 4);
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_TRUE(frame->rect().contains(QRect(button->mapTo(frame, QPoint(0, 0)), button->size())));
        EXPECT_TRUE(window->rect().contains(b));
    }
    // It belongs to counting days: hidden with months, as the check boxes.
    Click("optMonths");
    EXPECT_FALSE(button->isVisible());
    Click("optDays");
    EXPECT_TRUE(button->isVisible());
    // Tab goes from the weekend box to the button.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "cmdDaysOff");
}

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
            int left = -1;
            for (int i = 0; i < 7; ++i) {
                QCheckBox* day = d->chkWeekendDay[(i + 1) % 7];
                EXPECT_EQ(day->text(), QString::fromUtf8(row.days[i]));
                EXPECT_EQ(day->isChecked(), i >= 5) << "Saturday and Sunday";
                EXPECT_GT(day->x(), left) << "left to right";
                EXPECT_GE(day->width(), day->sizeHint().width()) << "not cut";
                left = day->x();
            }
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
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

TEST_F(DaysOffTest, TheKeyboardAloneChoosesAndConfirms) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    std::vector<std::string> round;
    WithDialog([&round](frmDaysOff* d) {
        for (int i = 0; i < 14; ++i) {
            round.push_back(Name(d->focusWidget()));
            Key(d, Qt::Key_Tab);
        }
        // Escape cancels.
        Key(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    const std::vector<std::string> expected = {
        "chkWeekendDay(1)", "chkWeekendDay(2)", "chkWeekendDay(3)",   "chkWeekendDay(4)",
        "chkWeekendDay(5)", "chkWeekendDay(6)", "chkWeekendDay(0)",   "txbHolidayFile",
        "cmdBrowse",        "cmdReload",        "txbHolidayMessages", "cmdOK",
        "cmdCancel",        "chkWeekendDay(1)",
    };
    EXPECT_EQ(round, expected);

    // Friday on, Saturday stays, the file typed, Enter confirms.
    WithDialog([&file](frmDaysOff* d) {
        for (int i = 0; i < 4; ++i) Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "chkWeekendDay(5)");
        Key(d, Qt::Key_Space);
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Tab);
        Key(d, Qt::Key_Space);  // Sunday off
        Key(d, Qt::Key_Tab);
        ASSERT_EQ(Name(d->focusWidget()), "txbHolidayFile");
        QTest::keyClicks(d->focusWidget(), QString::fromStdString(file));
        Key(d, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DaysOffTest, OkWritesTheFileAndComputeAndTheMonthDisplayUseTheDaysOff) {
    EXPECT_EQ(window->Options().daysOff, nullptr);
    const std::string file = WriteFile("holidays.txt", kHolidays);
    EXPECT_FALSE(WithDialog([&file](frmDaysOff* d) {
        Choose(d, kFridaySaturday, file);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    const DaysOffInForce* inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_EQ(inForce->holidayFile, file);
    EXPECT_EQ(inForce->daysOff.holidays.days.size(), 2u);
    EXPECT_EQ(inForce->daysOff.holidays.yearly.size(), 1u);
    EXPECT_EQ(inForce->prepared.weekend, kFridaySaturday);
    EXPECT_EQ(MonthDisplayDaysOff().get(), inForce);
    EXPECT_EQ(window->DaysOffChoice(), (DaysOffSettings{kFridaySaturday, file}));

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
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(DaysOffFile(), "weekend=sat,sun\nholidays=\n");
    EXPECT_EQ(window->Options().daysOff, nullptr);

    // The settings file keeps its fifteen lines.
    Click("cmdQuit");
    const std::string settings = SettingsFileBytes();
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), 15);
}

TEST_F(DaysOffTest, CancelEscapeAndTheFrameChangeNothing) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    const std::function<void(frmDaysOff*)> ends[] = {
        [](frmDaysOff* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); },
        [](frmDaysOff* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](frmDaysOff* d) { d->close(); },
    };
    for (const auto& end : ends) {
        EXPECT_FALSE(WithDialog([&file, &end](frmDaysOff* d) {
            Choose(d, kFridaySaturday, file);
            QTest::mouseClick(d->cmdReload, Qt::LeftButton);
            end(d);
        }));
        EXPECT_EQ(DaysOffFile(), "(missing)");
        EXPECT_EQ(window->Options().daysOff, nullptr);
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
    EXPECT_TRUE(WithDialog([](frmDaysOff* d) {
        Choose(d, AllWeekdayBits, "");
        EXPECT_FALSE(d->cmdOK->isEnabled());
        d->cmdOK_Click();  // as Enter on a disabled default button: nothing
        EXPECT_TRUE(d->isVisible());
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
            QTest::mouseClick(d->cmdReload, Qt::LeftButton);
            EXPECT_EQ(Summary(d), row.summary);
            EXPECT_EQ(Messages(d), row.messages);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        }));
        EXPECT_EQ(window->DaysOffChoice().holidayFile, row.file);
        EXPECT_EQ(window->DaysOffInForceLoad().messages.empty(), false);
        ASSERT_NE(window->Options().daysOff, nullptr);
        BackToTheDefaults();
        // OK straight after typing shows the messages first; OK again keeps it.
        EXPECT_FALSE(WithDialog([&row](frmDaysOff* d) {
            Choose(d, DefaultWeekend, row.file);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Summary(d), row.summary);
            EXPECT_EQ(Messages(d), row.messages);
            EXPECT_EQ(Name(d->focusWidget()), "txbHolidayMessages");
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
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
    std::optional<QString> answer = QString::fromStdString(file);
    SetOpenFileChooser(
        [&asked, &answer](QWidget*, const QString& title, const QString& start, const QString& filters) {
            asked.push_back({title, start, filters});
            return answer;
        });
    WithDialog([&file, &answer](frmDaysOff* d) {
        QTest::mouseClick(d->cmdBrowse, Qt::LeftButton);
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), file);
        EXPECT_EQ(Summary(d), "2 holidays from 2024-01-01 to 2024-05-01, 1 date every year");
        // Cancelled, the file stays.
        answer.reset();
        QTest::mouseClick(d->cmdBrowse, Qt::LeftButton);
        EXPECT_EQ(d->txbHolidayFile->text().toStdString(), file);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title.toStdString(), DaysOffCaption("Holiday file", 0));
    EXPECT_EQ(asked[0].start, QDir::homePath()) << "no file yet: the home folder";
    EXPECT_EQ(asked[1].start.toStdString(), file) << "then the file chosen";
    EXPECT_TRUE(asked[0].filters.contains(QStringLiteral("*.ics")));
    EXPECT_EQ(window->DaysOffChoice().holidayFile, file);
}

TEST_F(DaysOffTest, StartUpReadsTheDaysOffFileWithoutAMessageBox) {
    const std::string file = WriteFile("holidays.txt", kHolidays);
    WriteDaysOff("weekend=fri,sat\nholidays=" + file + "\n");
    const std::string usr = SettingsPath();
    ASSERT_EQ(window->DaysOffPath(), usr.substr(0, usr.size() - 3) + "off") << "beside qvx.usr";
    ASSERT_TRUE(StartWindow());
    const DaysOffInForce* inForce = window->Options().daysOff;
    ASSERT_NE(inForce, nullptr);
    EXPECT_EQ(inForce->daysOff.weekend, kFridaySaturday);
    EXPECT_EQ(inForce->daysOff.holidays.days.size(), 2u);
    EXPECT_EQ(MonthDisplayDaysOff().get(), inForce);

    // A holiday file gone missing: no holidays and no box; the dialog says so.
    WriteDaysOff("weekend=fri,sat\nholidays=" + Missing("gone.txt") + "\n");
    ASSERT_TRUE(StartWindow());
    EXPECT_TRUE(messages.empty());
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
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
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
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_NE(window->Options().daysOff, nullptr);
    nextAnswer = MessageAnswer::No;
    Click("cmdReset");
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=" + file + "\n");
    EXPECT_NE(window->Options().daysOff, nullptr);

    nextAnswer = MessageAnswer::Yes;
    Click("cmdReset");
    EXPECT_EQ(DaysOffFile(), "(missing)");
    EXPECT_EQ(window->Options().daysOff, nullptr);
    EXPECT_EQ(window->DaysOffChoice(), DaysOffSettings{});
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
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(window->Options().daysOff, nullptr) << "in force for this run";
    ASSERT_TRUE(QDir(QFile::decodeName(window->DaysOffPath().c_str())).removeRecursively());
    Click("cmdQuit");
    EXPECT_EQ(DaysOffFile(), "weekend=fri,sat\nholidays=\n");
}

}  // namespace
