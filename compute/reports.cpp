// The result lines: the converted or computed date with its form and
// weekday, the counting notes, and the count of days with its breakdown.
// Words come from the report words of the options' language.
#include <charconv>
#include <cstring>

#include "calendar/day_count.h"
#include "calendar/digit_pairs.h"
#include "calendar/iso_ordinal.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/days_off_texts.h"
#include "compute/report_words.h"
#include "compute/roll_note.h"
#include "text/translation.h"
#include "compute/validation_messages.h"

namespace {

const std::string& CountWord(int64_t count, ReportWord one, ReportWord many, int16_t language) {
    return ReportWordText(language, count == 1 || count == -1 ? one : many);
}

// ", 3 months": a part of a breakdown, its unit with its blank (one and
// many).
void AppendPart(ComputeWindow& w, const ComputeState& s, int64_t number, ReportPhrase one, ReportPhrase many,
                bool comma) {
    if (comma) WriteOutput(w, s, ", ");
    if (number >= 0 && number < 100 && s.pane != nullptr) {
        // Nearly every part of a breakdown: its one or two digits moved as
        // two, without a branch on which (the parts of random spans would
        // mispredict it).
        const uint32_t v = uint32_t(number);
        const size_t one = v < 10;
        std::memcpy(s.pane->Room(2), digit_pairs::kPairs + 2 * v + one, 2);
        s.pane->Keep(2 - one);
    } else {
        char digits[24];
        const size_t length = size_t(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
        WriteOutput(w, s, std::string_view(digits, length));
    }
    WriteOutput(w, s, ReportPhraseText(s.options.language, number == 1 || number == -1 ? one : many));
}

void AppendBreakdown(ComputeWindow& w, ComputeState& s) {
    const int32_t n = s.lngDateDiff;
    if (s.options.intIncludeWeekends != 1 || n <= 0) return;
    const CalendarKind kind = s.options.intFirstCal;
    if (kind != s.options.intSecondCal) return;
    const DateForm* form = FindForm(kind);
    const DayCountBreakdown breakdown = form != nullptr ? form->breakdown : DayCountBreakdown::None;
    if (breakdown == DayCountBreakdown::None) return;

    int32_t years = 0;
    int16_t months = 0;
    int16_t weeks = 0;
    int16_t days = 0;
    int32_t status = DaysNotCounted;  // until a breakdown counts
    if (breakdown == DayCountBreakdown::YearsDays && n >= 365) {
        YearsDaysBetween(s.recFirstDate, s.recSecondDate, years, days, status);
    } else if (breakdown == DayCountBreakdown::YearsWeeksDays && n >= 7) {
        IsoWeekDate first;
        IsoWeekDate second;
        first.Jdn = s.recFirstDate.Jdn;
        second.Jdn = s.recSecondDate.Jdn;
        JdnToIsoWeekDate(first);
        JdnToIsoWeekDate(second);
        YearsWeeksDaysBetween(first, second, years, weeks, days, status);
    } else if (breakdown != DayCountBreakdown::YearsWeeksDays && n >= 31) {
        YearsMonthsDaysBetween(s.recFirstDate, s.recSecondDate, years, months, days, status);
    }
    int32_t shownDays = days;
    if (s.options.intIncludeFirstDate == 1) ++shownDays;
    if (status != DaysCounted || (years <= 0 && months <= 0 && weeks <= 0)) return;

    WriteOutput(w, s, " (");
    if (years > 0) AppendPart(w, s, years, ReportPhrase::SpacedYear, ReportPhrase::SpacedYears, false);
    if (months > 0)
        AppendPart(w, s, months, ReportPhrase::SpacedMonth, ReportPhrase::SpacedMonths, years > 0);
    else if (weeks > 0)
        AppendPart(w, s, weeks, ReportPhrase::SpacedWeek, ReportPhrase::SpacedWeeks, years > 0);
    if (shownDays > 0)
        AppendPart(w, s, shownDays, ReportPhrase::SpacedDay, ReportPhrase::SpacedDays,
                   years > 0 || months > 0 || weeks > 0);
    WriteOutput(w, s, ")");
}

// A window that shows the record alone gets no line and no field text:
// the record is filled all the same.
void DisplayComputedDate(ComputeWindow& w, ComputeState& s, bool first) {
    EuroDate& record = first ? s.recFirstDate : s.recSecondDate;
    const bool line = w.ShowsLine();
    if (s.blnNoDateDiffandSameCal) {
        if (line) AppendWeekday(w, s, record);
        if (ComputeRecord* r = w.Record()) [[unlikely]]
            RecordComputedDate(*r, s, first, first ? s.strSecondDateWithCal : s.strFirstDateWithCal,
                               record.Jdn);
        w.SetTheFocus();
        return;
    }
    const CalendarKind kind = first ? s.options.intFirstCal : s.options.intSecondCal;
    if (line) WriteOutput(w, s, " = ");
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    withCal.clear();
    // When only the pane the state holds shows the date (no field shows it
    // and no record is lent), it is written there directly; copying a text
    // just written would make the processor wait for those writes.
    const bool paneOnly = line && s.pane != nullptr && !w.ShowsFieldTexts() && w.Record() == nullptr;
    TextBuffer& text = paneOnly ? *s.pane : withCal;
    // A day its form has no date for (an ordinal date outside years 1 to
    // 9999) is not written.
    if (!AppendJdnInKind(text, record, kind, s.options.dateFormat, s.options.intHyphen, false)) {
        ReportResultOutOfRange(w, s.options.language);
        return;
    }
    if (w.ShowsFieldTexts()) w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
    AppendAbbreviation(text, kind);
    // A first date computed back from the second (or forward, for a
    // negative difference) is counted from where the computation began.
    const int32_t start = first && s.lngDateDiff < 0 ? s.recSecondDate.Jdn : s.recFirstDate.Jdn;
    if (line) {
        // The rest of the line: the date with its form, its long form,
        // weekday, roll note and counting notes.
        if (!paneOnly) WriteOutput(w, s, withCal);
        const FormLongWriter longForm = FormOf(kind).longForm;
        if (longForm != nullptr && s.options.intVerbose == 1) {
            WriteOutput(w, s, " (");
            WriteOutput(w, s, longForm(record.Jdn, s.options.language));
            WriteOutput(w, s, ")");
        }
        AppendWeekday(w, s, record);
        if (s.rollNote.move != RollMove::Stayed) {
            std::string& note = s.scratchText;
            note.clear();
            AppendRollNote(note, s.rollNote.move, s.rollNote.start, s.rollNote.dayOff, kind,
                           s.options.dateFormat, s.options.intHyphen, s.options.language);
            WriteOutput(w, s, note);
        }
        if (s.lngDateDiff != 0 && s.options.intVerbose == 1 && w.DaysSelected())
            AppendCountingNotes(w, s, start);
    }
    if (ComputeRecord* r = w.Record()) [[unlikely]]
        RecordComputedDate(*r, s, first, withCal, start);
    w.SetTheFocus();
}

}  // namespace

const std::string& SpacedDayOrDays(int32_t lngNumDays, int16_t language) {
    const bool one = lngNumDays == 1 || lngNumDays == -1;
    return ReportPhraseText(language, one ? ReportPhrase::SpacedDay : ReportPhrase::SpacedDays);
}

const std::string& SpacedMonthOrMonths(int32_t lngNumMonths, int16_t language) {
    const bool one = lngNumMonths == 1 || lngNumMonths == -1;
    return ReportPhraseText(language, one ? ReportPhrase::SpacedMonth : ReportPhrase::SpacedMonths);
}

const std::string& DayOrDays(int32_t lngNumDays, int16_t language) {
    return CountWord(lngNumDays, ReportWord::Day, ReportWord::Days, language);
}

const std::string& MonthOrMonths(int32_t lngNumMonths, int16_t language) {
    return CountWord(lngNumMonths, ReportWord::Month, ReportWord::Months, language);
}

void AppendWeekday(ComputeWindow& w, const ComputeState& s, const EuroDate& d) {
    WriteOutput(w, s, CommaWeekdayText(s.options.language, DayOfWeek(d.Jdn)));
}

void AppendCountingNotes(ComputeWindow& w, const ComputeState& s) {
    AppendCountingNotes(w, s, s.recFirstDate.Jdn);
}

void AppendCountingNotes(ComputeWindow& w, const ComputeState& s, int32_t start) {
    const int16_t language = s.options.language;
    WriteOutput(w, s, ReportPhraseText(language, s.options.intIncludeFirstDate == 1
                                                     ? ReportPhrase::CommaIncludingFirstDate
                                                     : ReportPhrase::CommaExcludingFirstDate));
    if (s.options.intIncludeWeekends == 0) {
        if (s.options.daysOff == nullptr) {
            WriteOutput(w, s, ReportPhraseText(language, ReportPhrase::CommaNotCountingWeekendDays));
        } else {
            const DaysOffInForce& off = *s.options.daysOff;
            const int32_t other = start == s.recFirstDate.Jdn ? s.recSecondDate.Jdn : s.recFirstDate.Jdn;
            const int64_t holidays =
                HolidaysInCountedSpan(off, start, other, s.options.intIncludeFirstDate == 1);
            // One buffer a thread, kept from line to line.
            thread_local std::string note;
            note.assign(", ");
            AppendDaysOffCountingNote(
                note, off, holidays,
                MakeUpDaysInCountedSpan(off, start, other, s.options.intIncludeFirstDate == 1), language);
            WriteOutput(w, s, note);
        }
    }
}

void DisplayDateDiff(ComputeWindow& w, ComputeState& s) {
    if (w.ShowsLine()) {
        // The count is the difference field's canonical text.
        TextBuffer& count = s.fieldTexts[1];
        count.clear();
        AppendGroupedNumber(count, s.lngDateDiff);
        if (w.ShowsFieldTexts()) w.SetFieldText(InputField::DateDiff, count);
        const int16_t language = s.options.language;
        WriteOutput(w, s, s.strFirstDateWithCal);
        WriteOutput(w, s, ReportPhraseText(language, ReportPhrase::SpacedTo));
        WriteOutput(w, s, s.strSecondDateWithCal);
        WriteOutput(w, s, " = ");
        WriteOutput(w, s, count);
        WriteOutput(w, s, SpacedDayOrDays(s.lngDateDiff, language));
        if (s.options.intVerbose == 1) AppendCountingNotes(w, s);
        AppendBreakdown(w, s);
    }
    if (ComputeRecord* r = w.Record()) [[unlikely]]
        RecordDaysBetween(*r, s);
}

void DisplayFirstDate(ComputeWindow& w, ComputeState& s) { DisplayComputedDate(w, s, true); }

void DisplaySecondDate(ComputeWindow& w, ComputeState& s) { DisplayComputedDate(w, s, false); }
