// The calendar options of the two date fields, the stepping scroll bars,
// Second -> First and the hyphen option. The decisions are made by the
// field edits of compute/field_edit.h; here they reach the widgets.
#include <QRadioButton>
#include <QScrollBar>

#include "compute/field_edit.h"
#include "mainwindow/calendar_options.h"
#include "mainwindow/date_field.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_area.h"

namespace {

InputField DateInputField(int16_t field) {
    return field == 1 ? InputField::FirstDate : InputField::SecondDate;
}

void FocusWithCaretAtEnd(DateField* target) {
    target->setFocus();
    target->setCursorPosition(static_cast<int>(target->text().size()));
}

}  // namespace

FieldTextOptions frmMain::FieldOptions() const { return FieldTextOptions{UsersDateFormat(), HyphenValue()}; }

void frmMain::WriteFieldIfChanged(InputField field, const std::string& text) {
    // Writing the same text again would only move the caret.
    if (FieldText(field) != text) {
        SetFieldText(field, text);
    }
}

void frmMain::OnFirstCalendarSelected(CalendarKind kind) { SwitchFieldCalendar(1, kind); }

void frmMain::OnSecondCalendarSelected(CalendarKind kind) { SwitchFieldCalendar(2, kind); }

void frmMain::SwitchFieldCalendar(int16_t field, CalendarKind kind) {
    const InputField input = DateInputField(field);
    CalendarKind& curCal = field == 1 ? intCurFirstCal : intCurSecondCal;
    const CalendarSwitchResult r = ::OnCalendarSelected(FieldText(input), curCal, kind, blnStartUpCompleted,
                                                        blnReverting, FieldOptions());
    if (r.showTodaysDate) {
        ShowTodaysDate();
    }
    WriteFieldIfChanged(input, r.fieldText);
    switch (r.action) {
        case CalendarSwitchAction::RememberKind:
            curCal = r.curCal;
            break;
        case CalendarSwitchAction::Ignore:
            break;
        case CalendarSwitchAction::TakeConverted:
            curCal = r.curCal;
            FocusWithCaretAtEnd(inputArea->txbDateDiff);
            break;
        case CalendarSwitchAction::Restore:
            if (field == 1) {
                RestoreFirstCalendarOption(r.showMessage);
            } else {
                RestoreSecondCalendarOption(r.showMessage);
            }
            break;
    }
}

void frmMain::RestoreFirstCalendarOption(bool showMessage) { RestoreCalendarOption(1, showMessage); }

void frmMain::RestoreSecondCalendarOption(bool showMessage) { RestoreCalendarOption(2, showMessage); }

void frmMain::RestoreCalendarOption(int16_t field, bool showMessage) {
    // Selecting the old option runs its handler, which does nothing while
    // blnReverting is set: the kind and the text stay as they were.
    blnReverting = true;
    inputArea->DateOptions(field)->Select(field == 1 ? intCurFirstCal : intCurSecondCal);
    if (showMessage) {
        const FieldEditMessage message = CalendarRestoreMessage(field);
        ShowMessage(message.title, message.text, MessageButtons::Ok, MessageIcon::None);
    }
    blnReverting = false;
}

void frmMain::VScroll_Change(int16_t index, int32_t step) {
    // The scroll bar is already back at rest (InputArea), so every arrow
    // click is one request.
    const int16_t field = static_cast<int16_t>(index + 1);
    const InputField input = DateInputField(field);
    const SpinResult r = ::OnStepRequest(field, FieldText(input), step, GetCal(field), FieldOptions());
    if (r.action == SpinAction::FocusOnly) {
        SetTheFocus();
        return;
    }
    if (r.step.message >= 0) {
        // A message box takes the mouse: an arrow held down must not go on
        // repeating behind it and ask again and again.
        QScrollBar* bar = inputArea->VScroll[index];
        bar->setEnabled(false);
        bar->setEnabled(true);
        ShowFieldEditMessage(*this, r.step.message, r.step.outOfRangeLine);
    }
    if (!r.step.text.empty()) {
        SetFieldText(input, r.step.text);
    }
    SetFieldText(InputField::DateDiff, "");
    FocusFieldEnd(field);
}

void frmMain::cmdMoveSecondDateToFirst_Click() {
    const MoveSecondResult r =
        ::MoveSecondDateToFirst(FieldText(InputField::SecondDate), GetCal(2), GetCal(1), FieldOptions());
    switch (r.action) {
        case MoveSecondAction::FocusOnly:
            SetTheFocus();
            break;
        case MoveSecondAction::Refused:
            ShowFieldEditMessage(*this, r.message, false);
            FocusFieldEnd(2);
            break;
        case MoveSecondAction::Moved:
            // No option changes, so intCurFirstCal still names the first form.
            SetFieldText(InputField::FirstDate, r.firstText);
            SetFieldText(InputField::SecondDate, "");
            FocusWithCaretAtEnd(inputArea->txbDateDiff);
            break;
    }
}

void frmMain::chkHyphen_Click() {
    SetOrdinalCaption();
    const int16_t hyphen = HyphenValue();
    for (int16_t field : {int16_t{1}, int16_t{2}}) {
        const InputField input = DateInputField(field);
        WriteFieldIfChanged(input, ::HyphenRewrite(FieldText(input), hyphen, GetCal(field)));
    }
    SetTheFocus();
}
