// The windows on small screens: CTest runs this program on offscreen
// screens of 1600x1200 at scale factor 2 (800x600 logical pixels), and of
// 1366x768 at 1.25 and at 1.5. In English, German and Spanish, every window
// as the program opens it (the main window as opened and at its smallest,
// the help window, the month display with its ISO panel, the enlarged
// output, the days-off dialog, the clear-one-field dialog) lies within the
// screen's available area; a window whose layout does not fit takes the
// available size and scrolls, one that fits does not scroll and keeps the
// size its layout asks for; and every control can be reached: the keyboard
// focus brings it into view, and the scroll bars reach all of the content.
//
// QUORVEX_SCREEN names the screen in device pixels ("1600x1200"), and
// QUORVEX_SCROLLING the windows that do not fit on it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/tests/auxiliary_fixture.h"
#include "mainwindow/frm_other_calendars.h"
#include "monthdisplay/frm_display_month.h"
#include "monthdisplay/month_display.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/tests/qt_test_environment.h"
#include "text/translation.h"
#include "windows/frm_help.h"
#include "windows/frm_large_display.h"

namespace {

std::string Describe(const QWidget* w) { return w->objectName().toStdString(); }

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

bool ExpectedToScroll(const QWidget* window) {
    const QStringList names = qEnvironmentVariable("QUORVEX_SCROLLING").split(QLatin1Char(','));
    return names.contains(window->objectName());
}

// The controls of a window a user acts on: shown, enabled, taking the
// focus. The parts of a pane or a combo box act through their owner.
std::vector<QWidget*> Controls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        bool part = false;
        for (QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
            part |= qobject_cast<QComboBox*>(p) != nullptr || (qobject_cast<QAbstractScrollArea*>(p) != nullptr &&
                                                                 qobject_cast<WindowScrollArea*>(p) == nullptr);
        }
        if (!part) controls.push_back(w);
    }
    return controls;
}

// The part of the window the user sees: its scroll area's viewport, or
// the whole window.
QRect Visible(QWidget* window) {
    if (auto* area = window->findChild<WindowScrollArea*>()) {
        return QRect(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
    }
    return window->rect();
}

// A control is in view when it lies within the visible part; one larger
// than that part shows from its left or top edge on.
void ExpectInView(QWidget* control, QWidget* window, const char* how) {
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect view = Visible(window);
    const auto fits = [](int start, int length, int viewStart, int viewLength) {
        if (length <= viewLength) return start >= viewStart && start + length <= viewStart + viewLength;
        return start >= viewStart && start < viewStart + viewLength;
    };
    EXPECT_TRUE(fits(r.x(), r.width(), view.x(), view.width()) && fits(r.y(), r.height(), view.y(), view.height()))
        << Describe(control) << " (" << Text(r) << ") out of view (" << Text(view) << ") " << how;
}

class SmallScreenTest : public AuxiliaryWiringTest {
protected:
    void SetUp() override {
        AuxiliaryWiringTest::SetUp();
        // Output for Enlarge, the output buttons shown.
        Compute("2024-05-17", "", "");
        Compute("2024-01-01", "10", "");
        window->Clock_Timer();
    }

    void UseLanguage(int16_t language) {
        intLanguage = language;
        window->SetLanguageDependentText();
        window->ShowTodaysDate();
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The checks of one shown window.
    void ExpectFitsAndReached(QWidget* shown, const std::string& what) {
        SCOPED_TRACE(what + " in language " + std::to_string(intLanguage));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        Settle();
        ExpectOnScreen(shown);
        ExpectScrollingOnlyWhereNeeded(shown);
        ExpectEveryControlReached(shown);
    }

    // Opens a modal dialog with open(); check runs on it once it is active,
    // then it is cancelled.
    static void WithModalDialog(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = nullptr;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                modal = QApplication::activeModalWidget();
                return modal != nullptr && QApplication::activeWindow() == modal;
            }));
            if (modal == nullptr) return;
            check(modal);
            checked = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        open();
        EXPECT_TRUE(checked);
    }

private:
    static void ExpectOnScreen(QWidget* shown) {
        const QRect available = shown->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(shown->frameGeometry()))
            << Describe(shown) << " " << Text(shown->frameGeometry()) << " on " << Text(available);
        // The controls of a window without a scroll area follow its size.
        if (shown->findChild<WindowScrollArea*>() == nullptr) {
            for (QWidget* c : Controls(shown)) {
                EXPECT_TRUE(shown->rect().contains(QRect(c->mapTo(shown, QPoint(0, 0)), c->size())))
                    << Describe(c) << " leaves " << Describe(shown);
            }
        }
    }

    static void ExpectScrollingOnlyWhereNeeded(QWidget* shown) {
        auto* area = shown->findChild<WindowScrollArea*>();
        if (area == nullptr) {
            EXPECT_FALSE(ExpectedToScroll(shown)) << Describe(shown) << " has nothing to scroll";
            return;
        }
        const QWidget* content = area->widget();
        const QWidget* viewport = area->viewport();
        const QSize needs = content->minimumSizeHint().expandedTo(content->minimumSize());
        const bool across = area->horizontalScrollBar()->isVisible();
        const bool upright = area->verticalScrollBar()->isVisible();
        if (!ExpectedToScroll(shown)) {
            // As it would be without the scroll area.
            EXPECT_FALSE(across || upright) << Describe(shown) << " scrolls";
            EXPECT_EQ(content->size(), viewport->size());
            EXPECT_GE(shown->minimumWidth(), needs.width());
            EXPECT_GE(shown->minimumHeight(), needs.height());
            return;
        }
        // The available size in the direction that overflows, and the
        // scroll bars reach all of the content.
        EXPECT_TRUE(across || upright) << Describe(shown) << " does not scroll";
        const QRect available = shown->screen()->availableGeometry();
        const QRect outer = shown->frameGeometry();
        if (across) {
            EXPECT_GT(needs.width(), viewport->width());
            EXPECT_NEAR(outer.width(), available.width(), 1);
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), content->width() - viewport->width());
        }
        if (upright) {
            EXPECT_NEAR(outer.height(), available.height(), 1);
            EXPECT_EQ(area->verticalScrollBar()->maximum(), content->height() - viewport->height());
        }
        EXPECT_EQ(content->width() > viewport->width(), across);
        EXPECT_EQ(content->height() > viewport->height(), upright);
    }

    static void ExpectEveryControlReached(QWidget* shown) {
        const std::vector<QWidget*> controls = Controls(shown);
        ASSERT_GE(controls.size(), 2u);
        // Given the focus, by the program or by an arrow key in a group.
        for (QWidget* control : controls) {
            control->setFocus(Qt::OtherFocusReason);
            Settle();
            ExpectInView(control, shown, "after it got the focus");
        }
        // Tab from the first control round the window.
        controls.front()->setFocus(Qt::TabFocusReason);
        for (size_t step = 0; step <= controls.size(); ++step) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            Settle();
            ExpectInView(focus, shown, "after Tab");
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    }
};

}  // namespace

TEST_F(SmallScreenTest, TheScreenOfTheEnvironmentIsInForce) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double scale =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), scale);
    // In device pixels; a fractional scale rounds the logical size.
    const QStringList size = qEnvironmentVariable("QUORVEX_SCREEN").split(QLatin1Char('x'));
    ASSERT_EQ(size.size(), 2);
    EXPECT_NEAR(screen->geometry().width() * scale, size[0].toDouble(), scale);
    EXPECT_NEAR(screen->geometry().height() * scale, size[1].toDouble(), scale);
}

TEST_F(SmallScreenTest, TheMainWindowFitsAndEveryControlIsReached) {
    const QSize opened = window->size();
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        window->resize(opened);
        Settle();
        ExpectFitsAndReached(window.get(), "main window as opened");
        window->resize(1, 1);
        Settle();
        ExpectFitsAndReached(window.get(), "main window at its smallest");
    }
}

TEST_F(SmallScreenTest, TheAuxiliaryWindowsFitAndEveryControlIsReached) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        window->auxiliary.help();
        ExpectFitsAndReached(HelpWindow(), "help window");
        HelpWindow()->cmdClose_Click();

        window->auxiliary.displayMonth();
        frmDisplayMonth* month = MonthDisplayWindow();
        ASSERT_NE(month, nullptr);
        month->optMonday->setChecked(true);
        month->optCommonEra->setChecked(true);
        month->cmdShowHideISO_Click();
        ExpectFitsAndReached(month, "month display with ISO week dates");
        month->cmdClose_Click();

        window->auxiliary.enlarge();
        ExpectFitsAndReached(LargeDisplayWindow(), "enlarged output");
        LargeDisplayWindow()->cmdClose_Click();

        window->SetFieldText(InputField::FirstDate, "2024-10-03");
        window->auxiliary.otherCalendars();
        ExpectFitsAndReached(OtherCalendarsWindow(*window), "other calendars");
        OtherCalendarsWindow(*window)->close();
    }
}

TEST_F(SmallScreenTest, TheDialogsFitAndEveryControlIsReached) {
    for (int16_t language = 0; language < LanguageCount; ++language) {
        UseLanguage(language);
        WithModalDialog([this] { window->cmdDaysOff_Click(); },
                        [this](QWidget* dialog) { ExpectFitsAndReached(dialog, "days-off dialog"); });
        WithModalDialog([this] { window->AskWhichFieldToClear(); },
                        [this](QWidget* dialog) { ExpectFitsAndReached(dialog, "clear-one-field dialog"); });
    }
}
