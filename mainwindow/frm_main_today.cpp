// Today's date display, the Today buttons and the clock.
#include "compute/today.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/output_area.h"
#include "mainwindow/right_column.h"
#include "mainwindow/today_panel.h"
#include "maintext/today_text.h"
#include "text/translation.h"

void frmMain::ShowTodaysDate() {
    if (!blnStartUpCompleted) {
        return;
    }
    rightColumn->todayPanel->ShowLines(
        BuildTodayLines(intTodayCal, intLanguage, UsersDateFormat(), HyphenValue()));
}

void frmMain::TodayDisplay_Click(Qt::MouseButton button) {
    // The right button steps back and every other button forward; intTodayCal changes even before
    // start-up completes, when ShowTodaysDate returns without showing it.
    intTodayCal = button == Qt::RightButton ? PreviousTodayCal(intTodayCal) : NextTodayCal(intTodayCal);
    ShowTodaysDate();
}

// The leading :: reaches the free function; the bare name would find this method, which takes one
// argument.
void frmMain::cmdToday_Click(int16_t index) { ::cmdToday_Click(*this, index); }

void frmMain::Clock_Timer() { outputArea->UpdateOutputButtons(); }
