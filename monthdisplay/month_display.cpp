#include "monthdisplay/month_display.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <optional>

#include "compute/days_off_in_force.h"
#include "monthdisplay/frm_display_month.h"
#include "monthpage/month_open.h"
#include "qtsupport/screen_fit.h"
#include "qtsupport/window_geometry.h"

namespace {

QPointer<frmDisplayMonth>& Window() {
    static QPointer<frmDisplayMonth> window;
    return window;
}

// The two saved options; the window's option buttons follow them.
bool mondayFirst = false;
bool julianCalendar = false;
std::shared_ptr<const DaysOffInForce> daysOffInForce;

// Captions asked for while no window was loaded: the next window loaded
// takes them, as it would have had it been loaded for them.
std::optional<int16_t> pendingCaptions;

frmDisplayMonth* LoadWindow(QWidget* mainWindow, std::function<void()> focusFirstDate = {}) {
    if (!Window()) {
        Window() = new frmDisplayMonth(mainWindow);
        if (pendingCaptions) {
            Window()->SetCaptions(*pendingCaptions);
            pendingCaptions.reset();
        }
        Window()->SetMainWindow(mainWindow, std::move(focusFirstDate));
    } else if (mainWindow) {
        Window()->SetMainWindow(mainWindow, std::move(focusFirstDate));
    }
    return Window();
}

}  // namespace

frmDisplayMonth* MonthDisplayWindow() { return Window(); }

void ShowDisplayMonth(QWidget* mainWindow, const MonthDisplayRequest& request,
                      std::function<void()> focusFirstDate) {
    const MonthToShow month =
        MonthToOpen(request.firstDateText, request.kind, request.format, strDateSep, TodayJdn());
    frmDisplayMonth* window = LoadWindow(mainWindow, std::move(focusFirstDate));
    window->txbYear->setText(QString::number(month.year));
    window->cboMonths->setCurrentIndex(month.month - 1);
    const bool opening = !window->isVisible() && mainWindow;
    if (opening) {
        const TwipsRect main = OuterTwips(mainWindow);
        auto offset = [](int32_t v, int32_t by) {
            return int32_t(std::min<int64_t>(int64_t(v) + by, INT32_MAX));
        };
        MoveOuterTwips(window, offset(main.left, 4000), offset(main.top, 1710));
    }
    window->show();
    if (opening) KeepOnScreen(window);
    window->raise();
    window->activateWindow();
    window->DisplayMonth();
}

bool MonthDisplayMondayFirst() { return mondayFirst; }

void SetMonthDisplayMondayFirst(bool monday) {
    mondayFirst = monday;
    if (Window()) (monday ? Window()->optMonday : Window()->optSunday)->setChecked(true);
}

bool MonthDisplayJulian() { return julianCalendar; }

void SetMonthDisplayJulian(bool julian) {
    julianCalendar = julian;
    if (Window()) (julian ? Window()->optJulian : Window()->optCommonEra)->setChecked(true);
}

void SetMonthDisplayDaysOff(std::shared_ptr<const DaysOffInForce> daysOff) {
    daysOffInForce = std::move(daysOff);
    if (Window()) Window()->MarkDaysOff();
}

std::shared_ptr<const DaysOffInForce> MonthDisplayDaysOff() {
    if (daysOffInForce) return daysOffInForce;
    static const std::shared_ptr<const DaysOffInForce> saturdayAndSunday = [] {
        auto standard = std::make_shared<DaysOffInForce>();
        standard->prepared = PrepareWorkingDays(standard->daysOff);
        return standard;
    }();
    return saturdayAndSunday;
}

void SetMonthDisplayCaptions(int16_t language) {
    // Loading the window only to caption it would cost every start-up the
    // building of a window that is often never opened.
    if (Window()) {
        Window()->SetCaptions(language);
    } else {
        pendingCaptions = language;
    }
}
