// The days off of the main window: read from their own file at start-up,
// chosen in the days-off dialog, put back by Reset. The choice goes to
// Compute through Options() and to the month display, which marks them.
#include <QPushButton>

#include "maintext/days_off_dialog_texts.h"
#include "mainwindow/days_off_reader.h"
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
    if (dialog->Ask(daysOffSettings_, daysOffLoad_, DaysOffBeingRead())) {
        // The choice just read supersedes the file still being read.
        ReaderOfDaysOff()->Cancel();
        UseDaysOff(dialog->Choice(), dialog->TakeLoad());
        SaveDaysOff();
    }
    SetTheFocus();
}

DaysOffReader* frmMain::ReaderOfDaysOff() {
    if (daysOffReader_ == nullptr) {
        daysOffReader_ = new DaysOffReader(this);
        connect(daysOffReader_, &DaysOffReader::Read, this, &frmMain::OnDaysOffRead);
    }
    return daysOffReader_;
}

bool frmMain::DaysOffBeingRead() const { return daysOffReader_ != nullptr && daysOffReader_->Reading(); }

void frmMain::ReadDaysOff() {
    // qvx.off is small and read at once; its holiday file may be neither,
    // and the region's holidays are read the same way. The weekend is in
    // force at once, the holidays when they have been read. A missing
    // holiday file leaves no holidays; its message waits in the dialog
    // rather than in a box at start-up.
    ReaderOfDaysOff()->Cancel();
    DaysOffSettings settings = ReadDaysOffFile(DaysOffPath());
    const uint8_t weekend = settings.weekend;
    const std::string file = settings.holidayFile;
    const std::string region = settings.region;
    UseDaysOff(std::move(settings), LoadDaysOff(weekend, std::string()));
    if (!file.empty() || !region.empty()) ReaderOfDaysOff()->Start(weekend, file, region);
    daysOffUnsaved_ = false;
}

void frmMain::OnDaysOffRead(const DaysOffLoad& load) {
    UseDaysOff(daysOffSettings_, load);
    if (daysOff_ != nullptr)
        daysOff_->InForceRead(daysOffSettings_.holidayFile, daysOffSettings_.region, daysOffLoad_);
}

bool frmMain::DaysOffStillBeingRead() {
    // Only a count of working days uses them, and a roll rule where a
    // difference of days is given; a date alone is converted as it is.
    if (!DaysOffBeingRead() || !DaysSelected()) return false;
    const int filled = !FieldView(InputField::FirstDate).empty() + !FieldView(InputField::SecondDate).empty() +
                       !FieldView(InputField::DateDiff).empty();
    if (filled < 2) return false;
    const bool rolls = daysOffSettings_.roll != RollRule::None && !FieldView(InputField::DateDiff).empty();
    if (IncludeWeekendsValue() != 0 && !rolls) return false;
    // The reader reads what the settings in force name.
    ShowMessage(ComputeCaption(),
                DaysOffStillBeingReadText(!daysOffSettings_.holidayFile.empty(), !daysOffSettings_.region.empty(),
                                          intLanguage),
                MessageButtons::Ok, MessageIcon::Information);
    return true;
}

void frmMain::SetDefaultDaysOff() {
    ReaderOfDaysOff()->Cancel();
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
