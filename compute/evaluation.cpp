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
    // A CE or JC text straight to its reader, as it is the usual field.
    const int16_t status = kind == CE || kind == JC
                               ? ParseDate(text, strDateSep, kind, format, record)
                               : ReadKindText(text, kind, format, s.options.intHyphen, true, record);
    if (status < 1) {
        ShowValidationMessage(w, first ? (status == 0 ? 1 : 3) : (status == 0 ? 6 : 8), s.options.language);
        return false;
    }
    // The canonical text is written once, into the text with its form: the
    // field gets it without the form.
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    withCal.clear();
    if (kind == CE || kind == JC) {
        // The reader left the date's own numbers in the record.
        AppendEuroDate(withCal, record, format);
    } else if (!AppendJdnInKind(withCal, record, kind, format, s.options.intHyphen, false)) {
        // Only an ordinal date outside years 1 to 9999 cannot be written, and
        // its reader refuses those already.
        ShowValidationMessage(w, first ? 3 : 8, s.options.language);
        return false;
    }
    w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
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
    int16_t status = 0;
    s.lngDateDiff = ParseLongText(text, status);
    if (status < 1) {
        ShowValidationMessage(w, status == 0 ? 4 : 5, s.options.language);
        return false;
    }
    TextBuffer& canonical = s.fieldTexts[1];
    canonical.clear();
    AppendGroupedNumber(canonical, s.lngDateDiff);
    w.SetFieldText(InputField::DateDiff, canonical);
    return true;
}
