// Converting, stepping, moving and re-hyphenating the text of a date field.
// The day number is the common currency: every text is read into one and
// written out of one, by the same tables Compute uses.
#include "compute/field_edit.h"

#include <optional>

#include "calendar/iso_ordinal.h"
#include "calendar/text_utils.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"

namespace {

// Field texts are read as a converted field is: day numbers through
// ParseDate, so a text Compute itself wrote (2,460,448) reads back.
constexpr bool kNotForCompute = false;

ReadStatus ReadField(std::string_view text, CalendarKind kind, const FieldTextOptions& options,
                     EuroDate& record) {
    return ReadKindText(text, kind, options.format, options.hyphen, kNotForCompute, record);
}

// Both ends are allowed. The argument is 64 bits wide so that a sum beyond int32_t arrives here
// intact instead of wrapping back into the range.
bool InJdnRange(int64_t jdn) { return jdn >= -int64_t{MaxJdn} && jdn <= int64_t{MaxJdn}; }

}  // namespace

ConversionResult ConvertFieldText(std::string_view strToConvert, CalendarKind intOldCal,
                                  CalendarKind intNewCal, const FieldTextOptions& options) {
    ConversionResult result;
    if (strToConvert.empty() || intNewCal == intOldCal) return result;
    EuroDate record;
    if (ReadField(strToConvert, intOldCal, options, record) != ReadStatus::Read) {
        result.showMessage = true;
        return result;
    }
    // A day the new form has no date for (an ordinal date outside years 1
    // to 9999): the option goes back without a message.
    if (!FormOf(intNewCal).Holds(record.Jdn)) return result;
    EuroDate target;
    target.Jdn = record.Jdn;
    if (!AppendJdnInKind(result.strConverted, target, intNewCal, options.format, options.hyphen, false)) {
        result.strConverted.clear();
        return result;
    }
    result.ok = true;
    return result;
}

// The order of the tests matters: an empty field or unfinished start-up takes the new kind even
// while blnReverting is set, and a conversion is tried only when neither that nor a revert
// applies.
CalendarSwitchResult OnCalendarSelected(std::string_view fieldText, CalendarKind curCal, CalendarKind newCal,
                                        bool blnStartUpCompleted, bool blnReverting,
                                        const FieldTextOptions& options) {
    CalendarSwitchResult result;
    result.fieldText = Trim(fieldText);
    result.curCal = curCal;
    // The text is trimmed by now, so a field of blanks counts as empty and is not sent to the
    // reader, which could only refuse it.
    if (result.fieldText.empty() || !blnStartUpCompleted) {
        result.action = CalendarSwitchAction::RememberKind;
        result.curCal = newCal;
        return result;
    }
    // Selecting the old option again brings the click back here. Without this return the restored
    // field would be converted a second time and could raise its message again.
    if (blnReverting) {
        result.action = CalendarSwitchAction::Ignore;
        return result;
    }
    result.showTodaysDate = true;
    ConversionResult conversion = ConvertFieldText(result.fieldText, curCal, newCal, options);
    if (conversion.ok) {
        result.action = CalendarSwitchAction::TakeConverted;
        result.fieldText = std::move(conversion.strConverted);
        result.curCal = newCal;
    } else {
        // curCal still holds the old kind from the top of the function, which is the option the
        // window has to select again.
        result.action = CalendarSwitchAction::Restore;
        result.showMessage = conversion.showMessage;
    }
    return result;
}

FieldEditMessage CalendarRestoreMessage(int16_t field) {
    return {GetProgramText(TextChangeCalendarTitle),
            GetProgramText(field == 1 ? TextFirstDateNotChanged : TextSecondDateNotChanged)};
}

StepResult StepDate(int16_t field, std::string_view text, int32_t step, CalendarKind kind,
                    const FieldTextOptions& options) {
    StepResult result;
    const bool first = field == 1;
    EuroDate record;
    const ReadStatus status = ReadField(text, kind, options, record);
    if (status != ReadStatus::Read) {
        const bool notValid = status == ReadStatus::NotValid;
        result.message = notValid ? (first ? 1 : 6) : (first ? 3 : 8);
        return result;
    }
    const int64_t moved = int64_t{record.Jdn} + step;
    if (!InJdnRange(moved) || !FormOf(kind).Holds(moved)) {
        result.message = 9;
        result.outOfRangeLine = true;
        return result;
    }
    // The record read keeps its calendar letter; only its day moves.
    record.Jdn = static_cast<int32_t>(moved);
    if (!AppendJdnInKind(result.text, record, kind, options.format, options.hyphen, false)) {
        result.text.clear();
        result.message = 9;
        result.outOfRangeLine = true;
    }
    return result;
}

// Emptiness is tested before trimming: "" gives FocusOnly, while "  " gives Stepped with a default
// step, that is no text and message -1, so the window goes through its stepping actions with
// nothing to show.
SpinResult OnStepRequest(int16_t field, std::string_view fieldText, int32_t step, CalendarKind kind,
                         const FieldTextOptions& options) {
    SpinResult result;
    if (fieldText.empty()) return result;
    result.action = SpinAction::Stepped;
    const std::string trimmed = Trim(fieldText);
    if (!trimmed.empty()) result.step = StepDate(field, trimmed, step, kind, options);
    return result;
}

void ShowFieldEditMessage(ComputeWindow& w, int16_t message, bool outOfRangeLine) {
    // The language of the options the window shows.
    const int16_t language = w.Options().language;
    if (outOfRangeLine) {
        ReportResultOutOfRange(w, language);
        return;
    }
    if (message >= 0) ShowValidationMessage(w, message, language);
}

MoveSecondResult MoveSecondDateToFirst(std::string_view secondText, CalendarKind secondKind,
                                       CalendarKind firstKind, const FieldTextOptions& options) {
    MoveSecondResult result;
    if (secondText.empty()) return result;
    result.action = MoveSecondAction::Refused;
    EuroDate record;
    const ReadStatus status = ReadField(secondText, secondKind, options, record);
    if (status != ReadStatus::Read) {
        result.message = status == ReadStatus::NotValid ? 6 : 8;
        return result;
    }
    EuroDate target;
    target.Jdn = record.Jdn;
    if (!AppendJdnInKind(result.firstText, target, firstKind, options.format, options.hyphen, false)) {
        // Only a day the form has no date for (an ordinal date outside
        // years 1 to 9999) cannot be written.
        result.firstText.clear();
        result.message = 9;
        return result;
    }
    result.action = MoveSecondAction::Moved;
    return result;
}

std::string HyphenRewrite(std::string_view text, int16_t hyphen, CalendarKind kind) {
    std::string t = Trim(text);
    if (FormOf(kind).keepsTextOnHyphen) return t;
    // Every form the option concerns, in the table's order (ordinal dates,
    // then ISO week dates), whatever form the field is set to.
    for (const DateForm& form : kDateForms)
        if (form.rehyphenate != nullptr) form.rehyphenate(t, hyphen == 1);
    return t;
}
