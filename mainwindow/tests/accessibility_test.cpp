// What screen readers and AT-SPI tools get from the windows: every control
// a user can reach has a name (the one Qt's accessibility interface
// reports, as the AT-SPI bridge does), input fields and option groups are
// named by their labels in the interface language, and Tab reaches every
// control once per round in reading order (option buttons of a group share
// one tab stop and are reached with the arrow keys).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/frm_clear_one_text_box.h"
#include "mainwindow/frm_days_off.h"
#include "mainwindow/options_area.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/tests/auxiliary_fixture.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/tests/qt_test_environment.h"

namespace {

std::string Describe(const QWidget* w) {
    return w->objectName().toStdString() + " [" + w->metaObject()->className() + "]";
}

QString AccessibleName(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i != nullptr ? i->text(QAccessible::Name) : QString();
}

// The labels an assistive tool reads for w (Qt's "labelled by" relation).
std::vector<QWidget*> LabelsOf(QWidget* w) {
    std::vector<QWidget*> labels;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i == nullptr) return labels;
    for (const auto& relation : i->relations(QAccessible::Label)) {
        if (relation.first != nullptr) {
            labels.push_back(qobject_cast<QWidget*>(relation.first->object()));
        }
    }
    return labels;
}

// The controls of root a user reaches with the keyboard: shown, enabled,
// taking Tab focus. The parts of combined controls (a combo box's list, a
// text pane's scroll bars and viewport) speak through their owner.
std::vector<QWidget*> KeyboardControls(QWidget* root) {
    std::vector<QWidget*> controls;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        bool part = false;
        for (QWidget* p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget()) {
            part |= qobject_cast<QComboBox*>(p) != nullptr || (qobject_cast<QAbstractScrollArea*>(p) != nullptr &&
                                                                 qobject_cast<WindowScrollArea*>(p) == nullptr);
        }
        if (!part) controls.push_back(w);
    }
    return controls;
}

// The focus widgets from first on, one Tab at a time, until the focus comes
// back to first (or a second round would begin elsewhere).
std::vector<QWidget*> TabRound(QWidget* first) {
    std::vector<QWidget*> round;
    first->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    for (int step = 0; step < 200 && focus != nullptr; ++step) {
        if (std::find(round.begin(), round.end(), focus) != round.end()) break;
        round.push_back(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    EXPECT_EQ(focus, first) << "Tab does not come back to " << Describe(first) << " after a round";
    return round;
}

// Reading order: from one control to the next the focus moves right along
// a line, or down, or up only into a column further right.
void ExpectReadingOrder(const std::vector<QWidget*>& round, QWidget* root) {
    constexpr int sameLine = 8;  // pixels: controls of one line differ in height
    for (size_t i = 1; i < round.size(); ++i) {
        const QPoint a = round[i - 1]->mapTo(root, QPoint(0, 0));
        const QPoint b = round[i]->mapTo(root, QPoint(0, 0));
        const bool down = b.y() > a.y() + sameLine;
        const bool right = b.x() > a.x();
        EXPECT_TRUE(down || right) << Describe(round[i - 1]) << " at (" << a.x() << "," << a.y() << ") -> "
                                   << Describe(round[i]) << " at (" << b.x() << "," << b.y() << ")";
    }
}

// An option button of an exclusive group that Tab passes over is reached
// with the arrow keys from the option that holds the group's tab stop.
bool ReachedByArrows(QAbstractButton* option, const std::vector<QWidget*>& round) {
    for (QWidget* stop : round) {
        auto* button = qobject_cast<QAbstractButton*>(stop);
        if (button == nullptr || button->parentWidget() != option->parentWidget()) continue;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            button->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < 10; ++step) {
                QTest::keyClick(QApplication::focusWidget(), key);
                if (QApplication::focusWidget() == option) return true;
            }
        }
    }
    return false;
}

// The checks every window passes; first is the control where Tab begins.
void ExpectKeyboardAccessible(QWidget* root, QWidget* first) {
    SCOPED_TRACE(root->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    const std::vector<QWidget*> controls = KeyboardControls(root);
    ASSERT_GE(controls.size(), 2u);
    for (QWidget* w : controls) {
        EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << Describe(w) << " has no accessible name";
        // An option group is named by its heading (a dialog by its title).
        if (qobject_cast<QRadioButton*>(w) != nullptr) {
            QWidget* group = IsScrollingContent(w->parentWidget()) ? w->window() : w->parentWidget();
            EXPECT_FALSE(AccessibleName(group).trimmed().isEmpty())
                << "the group of " << Describe(w) << " has no accessible name";
        }
    }

    const std::vector<QWidget*> round = TabRound(first);
    for (QWidget* w : controls) {
        if (std::find(round.begin(), round.end(), w) != round.end()) continue;
        auto* option = qobject_cast<QRadioButton*>(w);
        EXPECT_TRUE(option != nullptr && ReachedByArrows(option, round))
            << Describe(w) << " is not reached with the keyboard";
    }
    ExpectReadingOrder(round, root);
}

}  // namespace

TEST_F(AuxiliaryWiringTest, EveryWindowIsNamedAndReachedWithTheKeyboard) {
    // Enough output for the clock to show and enable the pane's buttons.
    Compute("2024-05-17", "", "");
    Compute("2024-01-01", "10", "");
    Compute("2024-01-01", "", "2024-12-25");
    window->Clock_Timer();
    ASSERT_TRUE(Find<QPushButton>("cmdEnlarge")->isEnabled());
    window->SetFieldText(InputField::FirstDate, "2005-11-17");
    window->SetFieldText(InputField::DateDiff, "");
    window->SetFieldText(InputField::SecondDate, "");
    ExpectKeyboardAccessible(window.get(), Find<QRadioButton>("optDateFormatIsYMD"));

    // The month display with Monday first and its ISO panel shown, so that
    // every one of its controls is enabled.
    Click(Find<QPushButton>("cmdDisplayMonth"));
    frmDisplayMonth* month = MonthDisplayWindow();
    ASSERT_NE(month, nullptr);
    Child<QRadioButton>(month, "optMonday")->click();
    month->cmdShowHideISO_Click();
    ASSERT_TRUE(Child<QPlainTextEdit>(month, "txbISODates")->isVisible());
    ExpectKeyboardAccessible(month, Child<QLineEdit>(month, "txbYear"));
    month->cmdClose_Click();

    Click(Find<QPushButton>("cmdEnlarge"));
    ASSERT_NE(LargeDisplayWindow(), nullptr);
    ExpectKeyboardAccessible(LargeDisplayWindow(), Child<QPlainTextEdit>(LargeDisplayWindow(), "txbOutput"));
    LargeDisplayWindow()->cmdClose_Click();

    Click(Find<QPushButton>("cmdHelp"));
    ASSERT_NE(HelpWindow(), nullptr);
    ExpectKeyboardAccessible(HelpWindow(), Child<QPlainTextEdit>(HelpWindow(), "txbMsg"));
    HelpWindow()->cmdClose_Click();

    // The days-off dialog as its button opens it, modal.
    bool checked = false;
    QTimer::singleShot(0, window.get(), [this, &checked] {
        frmDaysOff* daysOff = window->DaysOffDialog();
        EXPECT_TRUE(QTest::qWaitFor([daysOff] { return QApplication::activeWindow() == daysOff; }));
        ExpectKeyboardAccessible(daysOff, Child<QCheckBox>(daysOff, "chkWeekendDay(1)"));
        checked = true;
        daysOff->reject();
    });
    Click(Find<QPushButton>("cmdDaysOff"));
    EXPECT_TRUE(checked);

    frmClearOneTextBox* clear = window->ClearOneTextBox();
    clear->show();
    clear->activateWindow();
    ExpectKeyboardAccessible(clear, Child<QRadioButton>(clear, "optClearFirstDate"));
    clear->hide();
}

TEST_F(AuxiliaryWiringTest, NamesFollowTheLabelsInTheInterfaceLanguage) {
    Click(Find<QPushButton>("cmdDisplayMonth"));
    frmDisplayMonth* month = MonthDisplayWindow();
    ASSERT_NE(month, nullptr);
    struct Row {
        const char* name;
        QWidget* widget;
        const char* names[3];  // English, German, Spanish
    } rows[] = {
        {"first date",
         window->findChild<QWidget*>(QStringLiteral("txbFirstDate")),
         {"First date", "Erstes Datum", "Primera fecha"}},
        {"date difference",
         window->findChild<QWidget*>(QStringLiteral("txbDateDiff")),
         {"Date difference", "Datumsdifferenz", "Diferencia de fechas"}},
        {"second date",
         window->findChild<QWidget*>(QStringLiteral("txbSecondDate")),
         {"Second date", "Zweites Datum", "Segunda fecha"}},
        {"stepping bar",
         window->findChild<QWidget*>(QStringLiteral("VScroll(0)")),
         {"First date", "Erstes Datum", "Primera fecha"}},
        {"first date's calendars",
         window->findChild<QWidget*>(QStringLiteral("Frame1")),
         {"First date", "Erstes Datum", "Primera fecha"}},
        {"date format group",
         window->findChild<QWidget*>(QStringLiteral("frmDateFormat")),
         {"CE/JC date format", "CE/JC-Datumsformat", "Formato de fecha CE/JC"}},
        {"unit group",
         window->findChild<QWidget*>(QStringLiteral("Frame5")),
         {"Date difference", "Datumsdifferenz", "Diferencia de fechas"}},
        {"output pane",
         Find<QPlainTextEdit>("txbOutput"),
         {"Output window", "Ausgabefenster", "Ventana de resultados"}},
        {"a button: its caption", Find<QPushButton>("cmdCompute"), {"Compute", "Berechnen", "Calcular"}},
        {"copy button: its caption",
         Find<QPushButton>("cmdCopyToClipboard"),
         {"Copy to clipboard", "Kopieren in Zwischenablage", "Copiar al portapapeles"}},
        {"year", Child<QWidget>(month, "txbYear"), {"Year", "Jahr", "Año"}},
        {"calendar group", Child<QWidget>(month, "fraCalendar"), {"Calendar", "Kalender", "Calendario"}},
        {"first day group",
         Child<QWidget>(month, "fraFirstDayOfWeek"),
         {"First day of week", "Erster Tag der Woche", "Primer día de la semana"}},
        {"month pane", Child<QWidget>(month, "txbMonth"), {"Display month", "Monat zeigen", "Mostrar mes"}},
    };
    for (int16_t language : {int16_t(0), int16_t(1), int16_t(2), int16_t(0)}) {
        intLanguage = language;
        window->SetLanguageDependentText();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", language " + std::to_string(language));
            ASSERT_NE(row.widget, nullptr);
            EXPECT_EQ(AccessibleName(row.widget).toStdString(), row.names[language]);
        }
        // On Linux a combo box's name is its value; its label is given by
        // the "labelled by" relation.
        auto* cboMonths = Child<QComboBox>(month, "cboMonths");
        const std::vector<QWidget*> labels = LabelsOf(cboMonths);
        EXPECT_NE(std::find(labels.begin(), labels.end(), Child<QWidget>(month, "lblMonth")), labels.end());
        EXPECT_EQ(AccessibleName(cboMonths), cboMonths->currentText());
    }
    // The labels' mnemonics lead to their fields.
    EXPECT_EQ(Child<QLabel>(month, "lblYear")->buddy(), Child<QWidget>(month, "txbYear"));

    // No control of any window is left without a name in the three
    // languages, nor in a language index the program has no texts for (a
    // settings file may name one): that one is named in English.
    Click(Find<QPushButton>("cmdHelp"));
    ASSERT_NE(HelpWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
    QCoreApplication::processEvents();
    for (int16_t language : {int16_t(0), int16_t(1), int16_t(2), int16_t(7)}) {
        SCOPED_TRACE(language);
        intLanguage = language;
        window->SetLanguageDependentText();
        QCoreApplication::processEvents();
        for (QWidget* root : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(month),
                              static_cast<QWidget*>(HelpWindow())}) {
            for (QWidget* w : KeyboardControls(root)) {
                EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << Describe(w) << " has no name";
            }
        }
    }
    EXPECT_EQ(AccessibleName(Child<QWidget>(HelpWindow(), "cmdClose")), QStringLiteral("Close"));
    EXPECT_EQ(AccessibleName(Child<QWidget>(month, "txbYear")), QStringLiteral("Year"));
    intLanguage = 2;
    window->SetLanguageDependentText();
    EXPECT_EQ(Child<QPushButton>(HelpWindow(), "cmdClose")->text(), QStringLiteral("Cerrar"))
        << "a loaded help window follows at once";
    EXPECT_EQ(AccessibleName(Child<QWidget>(HelpWindow(), "cmdClose")), QStringLiteral("Cerrar"));
    EXPECT_EQ(AccessibleName(Child<QWidget>(HelpWindow(), "txbMsg")), QStringLiteral("Ayuda"));

    // Back in English the captions speak again.
    intLanguage = 0;
    window->SetLanguageDependentText();
    EXPECT_EQ(AccessibleName(Child<QWidget>(month, "cmdDisplay")),
              Child<QPushButton>(month, "cmdDisplay")->text());
}
