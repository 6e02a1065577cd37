// Rewriting a date field's text in place, without a computation: switching
// a field's calendar option converts its text, the spin arrows step a date
// by one day, Second -> First moves the second date into the first field,
// and the hyphen option adds or removes the hyphens of ordinal and ISO week
// dates. Each operation is a plain decision on texts and options; the main
// window applies the result to its widgets (option buttons, focus, caret),
// so everything below is tested without a display.
//
// Texts are read and written through compute/date_forms.h with the current
// strDateSep and strThousSep; day numbers are read as a converted field is
// (ParseDate), not with Compute's stricter reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_record.h"
#include "compute/compute_window.h"

// The options the readers and writers of a field text depend on, besides
// strDateSep and strThousSep.
struct FieldTextOptions {
    DateFormat format = YMD;  // UsersDateFormat()
    int16_t hyphen = 1;       // value of chkHyphen, 0 or 1
};

// ---- Switching a field's calendar -------------------------------------

struct ConversionResult {
    bool ok = false;  // strConverted holds the text in the new form
    std::string strConverted;
    bool showMessage = false;  // the text cannot be read in its old form
};

// strToConvert read in intOldCal and written in intNewCal. Fails without a
// message for an empty text, an unchanged kind, or an ordinal date outside
// years 1 to 9999; fails with showMessage when the text cannot be read.
ConversionResult ConvertFieldText(std::string_view strToConvert, CalendarKind intOldCal,
                                  CalendarKind intNewCal, const FieldTextOptions& options);

enum class CalendarSwitchAction : int16_t {
    RememberKind,   // empty field or start-up not complete: only the kind changes
    Ignore,         // the click caused by putting an option back: nothing more
    TakeConverted,  // the field takes the converted text in the new kind
    Restore,        // the conversion failed: select the old kind's option again
};

struct CalendarSwitchResult {
    CalendarSwitchAction action = CalendarSwitchAction::Ignore;
    // The field's text afterwards: trimmed in every case, converted for
    // TakeConverted. The window writes it back whatever the action.
    std::string fieldText;
    // intCurFirstCal / intCurSecondCal afterwards; for Restore the old kind,
    // whose option the window selects again.
    CalendarKind curCal = CE;
    // Restore: show program text 156 (first field) or 157 (second) titled
    // with text 150 (CalendarRestoreMessage) after the option is back.
    bool showMessage = false;
    // A conversion ran (TakeConverted or Restore): the today labels are
    // written again (ShowTodaysDate) before anything else.
    bool showTodaysDate = false;
};

// The decision of OnFirstCalendarSelected / OnSecondCalendarSelected for
// the option of kind newCal, the field holding fieldText in curCal.
// The window then does, for each action:
//   RememberKind  - intCur..Cal = curCal.
//   Ignore        - nothing.
//   TakeConverted - ShowTodaysDate; field = fieldText; intCur..Cal = curCal;
//                   focus to txbDateDiff with the caret after its last character.
//   Restore       - ShowTodaysDate; blnReverting = true; select the option of
//                   curCal (its click comes back here as Ignore); when
//                   showMessage, the box of CalendarRestoreMessage; then
//                   blnReverting = false.
CalendarSwitchResult OnCalendarSelected(std::string_view fieldText, CalendarKind curCal, CalendarKind newCal,
                                        bool blnStartUpCompleted, bool blnReverting,
                                        const FieldTextOptions& options);

struct FieldEditMessage {
    std::string title;
    std::string text;
};
// The message of a calendar option put back: program text 156 for field 1,
// 157 for any other field, titled with program text 150 (OK button).
FieldEditMessage CalendarRestoreMessage(int16_t field);

// ---- Stepping a date --------------------------------------------------

struct StepResult {
    std::string text;      // the moved date in the same form; "" when not done
    int16_t message = -1;  // validation message to show (1, 3, 6, 8 or 9); -1 none
    // Message 9: the "Out of Range" line goes to the output pane first
    // (ShowFieldEditMessage does both through ReportResultOutOfRange).
    bool outOfRangeLine = false;
};

// The date of field 1 (first) or 2 (second), written in kind (GetCal of
// the field), moved by step days. Unreadable: message 1 / 6; out of range:
// 3 / 8; a result beyond MaxJdn in magnitude, or for ORD outside years
// 1 to 9999: message 9 with the out-of-range line.
StepResult StepDate(int16_t field, std::string_view text, int32_t step, CalendarKind kind,
                    const FieldTextOptions& options);

enum class SpinAction : int16_t {
    FocusOnly,  // the field is "": only SetTheFocus
    Stepped,    // StepDate ran (or the field held blanks only)
};

struct SpinResult {
    SpinAction action = SpinAction::FocusOnly;
    StepResult step;
};

// One arrow request (+1 upper, -1 lower) of VScroll(field - 1). The window
// puts the scroll bar back to rest in every case, then:
//   FocusOnly - SetTheFocus.
//   Stepped   - ShowFieldEditMessage(step); a non-empty step.text becomes
//               the field's text; txbDateDiff is emptied; FocusFieldEnd(field).
SpinResult OnStepRequest(int16_t field, std::string_view fieldText, int32_t step, CalendarKind kind,
                         const FieldTextOptions& options);

// Shows what a step or a move asks for: with outOfRangeLine the
// "Out of Range" line, the caret at the output's end and message 9
// (ReportResultOutOfRange); otherwise validation message `message`, if any;
// in the language of the window's options.
void ShowFieldEditMessage(ComputeWindow& w, int16_t message, bool outOfRangeLine);

// ---- Second -> First --------------------------------------------------

enum class MoveSecondAction : int16_t {
    FocusOnly,  // txbSecondDate is "": only SetTheFocus
    Refused,    // message shown, nothing changes
    Moved,      // the first field takes the date
};

struct MoveSecondResult {
    MoveSecondAction action = MoveSecondAction::FocusOnly;
    std::string firstText;  // Moved: the new text of txbFirstDate
    int16_t message = -1;   // Refused: validation message 6, 8 or 9
};

// The click of cmdMoveSecondDateToFirst: the second date read in
// secondKind (GetCal(2)) and written in firstKind (GetCal(1)). A date that
// the first form cannot hold (an ordinal date outside years 1 to 9999) is
// refused with message 9; the output pane is left alone, as nothing was
// computed. The window then does:
//   FocusOnly - SetTheFocus.
//   Refused   - ShowFieldEditMessage(message, false); caret to the end of
//               txbSecondDate, focus there.
//   Moved     - txbFirstDate = firstText; txbSecondDate = ""; caret to the
//               end of txbDateDiff, focus there. No option changes.
MoveSecondResult MoveSecondDateToFirst(std::string_view secondText, CalendarKind secondKind,
                                       CalendarKind firstKind, const FieldTextOptions& options);

// ---- Hyphen option ----------------------------------------------------

// A field's text after chkHyphen became hyphen (1 checked): trimmed, then
// an ordinal date (2024366 <-> 2024-366) and an ISO week date
// (2024W013 <-> 2024-W01-3, -500W053 <-> -500-W05-3) get or lose their
// hyphens; other texts stay. kind is the field's form: a day number field
// is only trimmed, since a seven-digit day number such as 2460311 reads
// like an ordinal date and would turn into an unreadable 2460-311.
std::string HyphenRewrite(std::string_view text, int16_t hyphen, CalendarKind kind);
