// The days off of the main window: read from their own file at start-up,
// chosen in the days-off dialog, put back by Reset. The choice goes to
// Compute through Options() and to the month display, which marks them.
#include <QPushButton>

#include "mainwindow/frm_days_off.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/options_area.h"
#include "monthdisplay/month_display.h"
#include "text/translation.h"

frmDaysOff* frmMain::DaysOffDialog() {
    if (daysOff_ == nullptr) {
        daysOff_ = new frmDaysOff(this);
        daysOff_->SetCaptions(intLanguage, UsersDateFormat());
        daysOff_->Fill(daysOffSettings_, daysOffLoad_);
    }
    return daysOff_;
}

void frmMain::cmdDaysOff_Click() {
    frmDaysOff* dialog = DaysOffDialog();
    dialog->SetCaptions(intLanguage, UsersDateFormat());
    if (dialog->Ask(daysOffSettings_, daysOffLoad_)) {
        UseDaysOff(dialog->Choice(), dialog->TakeLoad());
        SaveDaysOff();
    }
    SetTheFocus();
}

void frmMain::ReadDaysOff() {
    // A missing holiday file leaves no holidays; its message waits in the
    // dialog rather than in a box at start-up.
    DaysOffSettings settings = ReadDaysOffFile(DaysOffPath());
    DaysOffLoad load = LoadDaysOff(settings.weekend, settings.holidayFile);
    UseDaysOff(std::move(settings), std::move(load));
    daysOffUnsaved_ = false;
}

void frmMain::SetDefaultDaysOff() {
    UseDaysOff(DaysOffSettings{}, DaysOffLoad{});
    daysOffUnsaved_ = false;
}

void frmMain::UseDaysOff(DaysOffSettings settings, DaysOffLoad load) {
    daysOffSettings_ = std::move(settings);
    daysOffLoad_ = std::move(load);
    SetMonthDisplayDaysOff(daysOffLoad_.inForce);
}

void frmMain::SaveDaysOff() {
    // As the settings file: a failure goes unreported, and the choice stays
    // in force for this run.
    daysOffUnsaved_ = !WriteDaysOffFile(DaysOffPath(), daysOffSettings_).ok;
}
