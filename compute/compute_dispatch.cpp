// The Compute button: which computation runs follows from which fields
// hold text and from the unit of the date difference.
#include "calendar/date_parse.h"
#include "calendar/text_utils.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/report_words.h"
#include "compute/today.h"
#include "compute/validation_messages.h"
#include "text/program_text.h"
#include "text/program_text_numbers.h"

namespace {

std::string_view TrimAndWriteBack(ComputeWindow& w, ComputeState& s, InputField field, std::string_view text);

// A field's text trimmed of spaces, written back when it differs.
[[gnu::always_inline]] inline std::string_view ReadTrimmedField(ComputeWindow& w, ComputeState& s,
                                                                InputField field) {
    const std::string_view text = w.FieldView(field);
    if (text.empty() || (text.front() != ' ' && text.back() != ' ')) return text;
    return TrimAndWriteBack(w, s, field, text);
}

// The rare case of ReadTrimmedField: blanks at an end. The trimmed text
// is kept in the state, as setting the field ends the view of its text.
std::string_view TrimAndWriteBack(ComputeWindow& w, ComputeState& s, InputField field, std::string_view text) {
    TextBuffer& trimmed = s.fieldTexts[static_cast<size_t>(field)];
    trimmed = TrimView(text, TrimOf::Spaces);
    w.SetFieldText(field, trimmed);
    return trimmed.view();
}

// The date a line starts from, where the window shows the line.
void WriteStart(ComputeWindow& w, const ComputeState& s, std::string_view date) {
    if (w.ShowsLine()) WriteOutput(w, s, date);
}

// " plus 10 days": a difference written with a leading "-" takes the other
// word and loses its sign, so a second date minus -10 reads plus 10. value
// is the difference that diff writes, in months or days; unitWord comes
// with its blank (" days").
void AppendDifferencePhrase(ComputeWindow& w, const ComputeState& s, bool plus, std::string_view diff,
                            std::string_view unitWord, bool months, int32_t value) {
    if (ComputeRecord* r = w.Record()) [[unlikely]]
        RecordDifference(*r, plus, months, value);
    if (!w.ShowsLine()) return;
    if (!diff.empty() && diff.front() == '-') {
        plus = !plus;
        diff.remove_prefix(1);
    }
    WriteOutput(w, s,
                ReportPhraseText(s.options.language, plus ? ReportPhrase::SpacedPlus : ReportPhrase::SpacedMinus));
    WriteOutput(w, s, diff);
    WriteOutput(w, s, unitWord);
}

// CR LF, and the caret on the last line so that it comes into view; a
// window that shows no line has none to end.
void EndLine(ComputeWindow& w, const ComputeState& s) {
    if (!w.ShowsLine()) return;
    WriteOutput(w, s, "\r\n");
    // (The pane the state holds is the window's.)
    const int64_t length = s.pane != nullptr ? int64_t(s.pane->size()) : w.OutputLength();
    if (length > 0) w.SetOutputInsertionPoint(length - 1);
}

// Empties a record as ComputeRecord{} would, member by member: a copy of
// the whole record compiles to a string store whose start-up costs more
// than the line's other work on it.
void ClearRecord(ComputeRecord& r) {
    r.kind = RecordKind::None;
    r.first = {};
    r.second = {};
    r.result = {};
    r.weekday = -1;
    r.count = 0;
    r.includeFirst = false;
    r.weekendLeftOut = 0;
    r.holidaysLeftOut = 0;
}

void ShowProgramTexts(ComputeWindow& w, ComputeState& s, std::initializer_list<int16_t> numbers) {
    std::string& text = s.scratchText;
    text.clear();
    bool firstLine = true;
    for (const int16_t number : numbers) {
        if (!firstLine) text.append("\r\n");
        firstLine = false;
        AppendProgramText(text, number);
    }
    w.ShowMessage(w.ComputeCaption(), text, MessageButtons::Ok, MessageIcon::None);
}

}  // namespace

bool AskWhichFieldToClear(ComputeWindow& w) {
    switch (w.AskWhichFieldToClear()) {
        case ClearChoice::FirstDate:
            w.SetFieldText(InputField::FirstDate, "");
            return true;
        case ClearChoice::DateDiff:
            w.SetFieldText(InputField::DateDiff, "");
            return true;
        case ClearChoice::SecondDate:
            w.SetFieldText(InputField::SecondDate, "");
            return true;
        case ClearChoice::Cancel:
            break;
    }
    return false;
}

void CaptureOptions(const ComputeWindow& w, ComputeState& s) { w.CopyOptions(s.options); }

void SetNoDateDiffFlag(ComputeState& s, bool first, bool diff, bool second) {
    const bool single = (first && !diff && !second) || (!first && !diff && second);
    s.blnNoDateDiffandSameCal = single && s.options.intFirstCal == s.options.intSecondCal;
}

void cmdCompute_Click(ComputeWindow& w, ComputeState& s) {
    if (ComputeRecord* r = w.Record()) [[unlikely]]
        ClearRecord(*r);
    std::string_view first = ReadTrimmedField(w, s, InputField::FirstDate);
    std::string_view diff = ReadTrimmedField(w, s, InputField::DateDiff);
    std::string_view second = ReadTrimmedField(w, s, InputField::SecondDate);

    bool reread = false;  // whether a field may have changed since it was read
    if (first.empty() && diff.empty() && second.empty()) {
        cmdToday_Click(w, 0);
        reread = true;
    } else if (first.empty() && second.empty()) {
        w.SetTheFocus();
        return;
    } else if (!first.empty() && !diff.empty() && !second.empty()) {
        if (!AskWhichFieldToClear(w)) {
            w.SetTheFocus();
            return;
        }
        reread = true;
    }
    if (reread) {
        first = w.FieldView(InputField::FirstDate);
        diff = w.FieldView(InputField::DateDiff);
        second = w.FieldView(InputField::SecondDate);
    }

    // The fields hold the trimmed texts now.
    CaptureOptions(w, s);
    SetNoDateDiffFlag(s, !first.empty(), !diff.empty(), !second.empty());

    const bool onlyFirst = !first.empty() && diff.empty() && second.empty();
    const bool onlySecond = first.empty() && diff.empty() && !second.empty();
    s.rememberReads = !onlyFirst && !onlySecond;
    if (w.DaysSelected() || onlyFirst || onlySecond)
        ComputeInDays(w, s, first, diff, second);
    else
        ComputeInMonths(w, s, first, diff, second);
    w.SetTheFocus();
}

// A field's view ends when that field is set: after a field is evaluated,
// only the emptiness of its view is asked, and the canonical difference is
// read from the state.
void ComputeInDays(ComputeWindow& w, ComputeState& s, std::string_view first, std::string_view diff,
                   std::string_view second) {
    s.rollNote = {};
    if (!second.empty()) {
        if (!EvaluateSecondDate(w, s, second)) return;
        if (diff.empty()) {
            s.lngDateDiff = 0;
            if (!first.empty()) {
                if (!EvaluateFirstDate(w, s, first)) return;
                if (DaysBetweenDates(w, s)) DisplayDateDiff(w, s);
            } else if (FirstDateFromSecond(w, s)) {
                WriteStart(w, s, s.strSecondDateWithCal);
                DisplayFirstDate(w, s);
            }
        } else {
            if (!EvaluateDateDiff(w, s, diff)) return;
            // A first date as well never comes from the Compute button, which
            // has one field cleared first; the second date and the
            // difference decide.
            if (FirstDateFromSecond(w, s, true)) {
                WriteStart(w, s, s.strSecondDateWithCal);
                AppendDifferencePhrase(w, s, false, s.fieldTexts[1],
                                       SpacedDayOrDays(s.lngDateDiff, s.options.language), false, s.lngDateDiff);
                DisplayFirstDate(w, s);
            }
        }
        EndLine(w, s);
        return;
    }
    if (diff.empty()) {
        s.lngDateDiff = 0;
        if (!EvaluateFirstDate(w, s, first)) return;
        if (SecondDateFromFirst(w, s)) {
            WriteStart(w, s, s.strFirstDateWithCal);
            DisplaySecondDate(w, s);
        }
    } else {
        if (!EvaluateDateDiff(w, s, diff)) return;
        if (!EvaluateFirstDate(w, s, first)) return;
        if (SecondDateFromFirst(w, s, true)) {
            WriteStart(w, s, s.strFirstDateWithCal);
            AppendDifferencePhrase(w, s, true, s.fieldTexts[1],
                                   SpacedDayOrDays(s.lngDateDiff, s.options.language), false, s.lngDateDiff);
            DisplaySecondDate(w, s);
        }
    }
    EndLine(w, s);
}

void ComputeInMonths(ComputeWindow& w, ComputeState& s, std::string_view first, std::string_view diff,
                     std::string_view second) {
    s.rollNote = {};
    if (!first.empty() && !second.empty()) {
        ShowProgramTexts(w, s, {TextMonthsTakeOneDate, TextMonthsDaysNowSelected});
        w.SelectDays();
        return;
    }
    if (s.options.intFirstCal != s.options.intSecondCal) {
        ShowProgramTexts(w, s, {TextMonthsNeedOneCalendar, TextMonthsSetTheEmptyField});
        return;
    }
    if (FormOf(s.options.intFirstCal).months == MonthArithmetic::Refused) {
        ShowProgramTexts(w, s, {TextMonthsThreeFormsOnly, TextMonthsTheThreeForms, TextMonthsSelectDays});
        return;
    }
    ReadStatus status = ReadStatus::NotValid;
    const int32_t months = ParseLongText(diff, status);
    if (status != ReadStatus::Read) {
        ShowValidationMessage(w, status == ReadStatus::NotValid ? 4 : 5, s.options.language);
        return;
    }
    if (w.ShowsLine()) {
        TextBuffer& canonical = s.fieldTexts[1];
        canonical.clear();
        AppendGroupedNumber(canonical, months);
        if (w.ShowsFieldTexts()) w.SetFieldText(InputField::DateDiff, canonical);
    }
    const bool lpm = w.FirstDateIsLpmSelected();

    if (first.empty()) {
        if (!EvaluateSecondDate(w, s, second)) return;
        if (AddMonths(w, s.recSecondDate, -months, s.recFirstDate, lpm)) {
            WriteStart(w, s, s.strSecondDateWithCal);
            AppendDifferencePhrase(w, s, false, s.fieldTexts[1],
                                   SpacedMonthOrMonths(months, s.options.language), true, months);
            DisplayFirstDate(w, s);
        }
    } else {
        if (!EvaluateFirstDate(w, s, first)) return;
        if (AddMonths(w, s.recFirstDate, months, s.recSecondDate, lpm)) {
            WriteStart(w, s, s.strFirstDateWithCal);
            AppendDifferencePhrase(w, s, true, s.fieldTexts[1],
                                   SpacedMonthOrMonths(months, s.options.language), true, months);
            DisplaySecondDate(w, s);
        }
    }
    EndLine(w, s);
}
