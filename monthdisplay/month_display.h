// The month display: entry points for the main window and the settings.
//
//   ShowDisplayMonth(mainWindow, request, focusFirstDate)
//       cmdDisplayMonth's click. Opens frmDisplayMonth (loading it on first
//       use) on the month of the first date field when it holds a CE, JC or
//       JDN date that reads, else on today's month; the window's calendar
//       and first-day options stay as they are. A hidden window is placed
//       4000 twips right of and 1710 below the main window's top-left; a
//       visible one keeps its place. The window does not block the main
//       window; its Close button calls focusFirstDate (the main window gives
//       txbFirstDate the focus). request.firstDateText is the field's text as
//       trimmed and written back by the main window.
//
//   MonthDisplayMondayFirst() / SetMonthDisplayMondayFirst(bool)
//   MonthDisplayJulian() / SetMonthDisplayJulian(bool)
//       The two options the settings file keeps (lines 9 and 10: Monday
//       rather than Sunday first; Julian rather than Common Era). They hold
//       whether or not the window is loaded; setting one on a loaded window
//       selects that option as a click would (a hidden window shows
//       nothing). Before any setting: Sunday and Common Era.
//
//   SetMonthDisplayDaysOff(daysOff) / MonthDisplayDaysOff()
//       The days off the grid marks (weekend days and holidays by colour,
//       the text unchanged); null for Saturday and Sunday without holidays.
//       The main window sets them whenever its own change; a shown grid is
//       marked again at once.
//
//   SetMonthDisplayCaptions(language)
//       The window's captions in language (the month display's rows of the
//       main window's SetLanguageDependentText). A window not loaded takes
//       them when it is next loaded (a window unloaded and loaded again
//       without them starts with its design captions).
//
// Window and controls: monthdisplay/frm_display_month.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "calendar/date_record.h"

class QWidget;
class frmDisplayMonth;
struct DaysOffInForce;

struct MonthDisplayRequest {
    std::string firstDateText;
    CalendarKind kind = CE;   // GetCal(1)
    DateFormat format = YMD;  // UsersDateFormat()
};

void ShowDisplayMonth(QWidget* mainWindow, const MonthDisplayRequest& request,
                      std::function<void()> focusFirstDate);

bool MonthDisplayMondayFirst();
void SetMonthDisplayMondayFirst(bool monday);
bool MonthDisplayJulian();
void SetMonthDisplayJulian(bool julian);

void SetMonthDisplayDaysOff(std::shared_ptr<const DaysOffInForce> daysOff);
// Never null: the days off set, else Saturday and Sunday without holidays.
std::shared_ptr<const DaysOffInForce> MonthDisplayDaysOff();

void SetMonthDisplayCaptions(int16_t language);

// The window when loaded, else nullptr (it is unloaded by its title bar).
frmDisplayMonth* MonthDisplayWindow();
