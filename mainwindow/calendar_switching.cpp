// The calendar options of the two date fields, the stepping scroll bars,
// Second -> First and the hyphen option.
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"

void frmMain::OnFirstCalendarSelected(CalendarKind kind) {
    // The text of a filled field is not converted yet: it is read in the
    // new form from now on.
    intCurFirstCal = kind;
}

void frmMain::OnSecondCalendarSelected(CalendarKind kind) { intCurSecondCal = kind; }

void frmMain::VScroll_Change(int16_t index, int32_t step) {
    // Stepping a date is not done yet; the arrow only moves the focus.
    (void)index;
    (void)step;
    SetTheFocus();
}

void frmMain::cmdMoveSecondDateToFirst_Click() { SetTheFocus(); }

void frmMain::chkHyphen_Click() {
    SetOrdinalCaption();
    SetTheFocus();
}
