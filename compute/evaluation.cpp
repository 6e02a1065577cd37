// Reading the three input fields: each is read in the form its options
// select, rewritten in canonical form, or refused with a message.
#include "calendar/date_parse.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/validation_messages.h"

namespace {

bool EvaluateDate(ComputeWindow& w, ComputeState& s, std::string_view text, bool first) {
    const CalendarKind kind = first ? s.options.intFirstCal : s.options.intSecondCal;
    const DateFormat format = s.options.dateFormat;
    EuroDate& record = first ? s.recFirstDate : s.recSecondDate;
    // The canonical text is written once, into the text with its form: the
    // field gets it without the form.
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    withCal.clear();
    const FormTextOptions options = CurrentFormTextOptions(format, s.options.intHyphen, true);
    const ReadStatus status = ReadAndAppendDate(withCal, text, kind, options, record);
    if (status != ReadStatus::Read) {
        // (Only a day its form has no date for, an ordinal date outside
        // years 1 to 9999, is read but not written, and its reader refuses
        // those already.)
        const bool notValid = status == ReadStatus::NotValid;
        ShowValidationMessage(w, first ? (notValid ? 1 : 3) : (notValid ? 6 : 8), s.options.language);
        return false;
    }
    if (w.ShowsLine()) w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
    AppendAbbreviation(withCal, kind);
    return true;
}

}  // namespace

bool EvaluateFirstDate(ComputeWindow& w, ComputeState& s, std::string_view text) {
    return EvaluateDate(w, s, text, true);
}

bool EvaluateSecondDate(ComputeWindow& w, ComputeState& s, std::string_view text) {
    return EvaluateDate(w, s, text, false);
}

bool EvaluateDateDiff(ComputeWindow& w, ComputeState& s, std::string_view text) {
    if (text.empty()) {
        s.lngDateDiff = 0;
        return true;
    }
    ReadStatus status = ReadStatus::NotValid;
    s.lngDateDiff = ParseLongText(text, status);
    if (status != ReadStatus::Read) {
        ShowValidationMessage(w, status == ReadStatus::NotValid ? 4 : 5, s.options.language);
        return false;
    }
    // The canonical text, for the field and the line.
    if (!w.ShowsLine()) return true;
    TextBuffer& canonical = s.fieldTexts[1];
    canonical.clear();
    AppendGroupedNumber(canonical, s.lngDateDiff);
    w.SetFieldText(InputField::DateDiff, canonical);
    return true;
}
