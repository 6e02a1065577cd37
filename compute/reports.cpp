// The result lines: the converted or computed date with its form and
// weekday, the counting notes, and the count of days with its breakdown.
// Words come from the translation table in intLanguage, lower-cased except
// in German.
#include <charconv>

#include "calendar/day_count.h"
#include "calendar/iso_ordinal.h"
#include "compute/compute.h"
#include "compute/date_forms.h"
#include "compute/days_off_texts.h"
#include "compute/roll_note.h"
#include "text/translation.h"
#include "text/utf8_text.h"
#include "compute/validation_messages.h"

namespace {

constexpr int16_t German = 1;

// The report word in intLanguage, lower-cased unless German; a new string
// each time (short enough to need no heap), so that threads share nothing.
std::string ReportWord(std::string_view english, bool lowerAlways) {
    std::string word = Translate(english, intLanguage);
    if (lowerAlways || intLanguage != German) LowerCaseInPlace(word);
    return word;
}

std::string CountWord(int64_t count, const char* one, const char* many) {
    return ReportWord(count == 1 || count == -1 ? one : many, false);
}

void AppendPart(ComputeWindow& w, int64_t number, const char* one, const char* many, bool comma) {
    if (comma) w.WriteOutput(", ");
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    w.WriteOutput(std::string_view(digits, static_cast<size_t>(end - digits)));
    w.WriteOutput(" ");
    w.WriteOutput(CountWord(number, one, many));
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
    int32_t status = 1;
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
    if (status != 0 || (years <= 0 && months <= 0 && weeks <= 0)) return;

    w.WriteOutput(" (");
    if (years > 0) AppendPart(w, years, "Year", "Years", false);
    if (months > 0)
        AppendPart(w, months, "Month", "Months", years > 0);
    else if (weeks > 0)
        AppendPart(w, weeks, "Week", "Weeks", years > 0);
    if (shownDays > 0) AppendPart(w, shownDays, "Day", "Days", years > 0 || months > 0 || weeks > 0);
    w.WriteOutput(")");
}

void DisplayComputedDate(ComputeWindow& w, ComputeState& s, bool first) {
    EuroDate& record = first ? s.recFirstDate : s.recSecondDate;
    if (s.blnNoDateDiffandSameCal) {
        AppendWeekday(w, record);
        w.SetTheFocus();
        return;
    }
    const CalendarKind kind = first ? s.options.intFirstCal : s.options.intSecondCal;
    w.WriteOutput(" = ");
    TextBuffer& withCal = first ? s.strFirstDateWithCal : s.strSecondDateWithCal;
    withCal.clear();
    // A day its form has no date for (an ordinal date outside years 1 to
    // 9999) is not written.
    if (!AppendJdnInKind(withCal, record, kind, s.options.dateFormat, s.options.intHyphen, false)) {
        ReportResultOutOfRange(w);
        return;
    }
    w.SetFieldText(first ? InputField::FirstDate : InputField::SecondDate, withCal);
    AppendAbbreviation(withCal, kind);
    w.WriteOutput(withCal);
    const FormLongWriter longForm = FormOf(kind).longForm;
    if (longForm != nullptr && s.options.intVerbose == 1) {
        w.WriteOutput(" (");
        w.WriteOutput(longForm(record.Jdn, intLanguage));
        w.WriteOutput(")");
    }
    AppendWeekday(w, record);
    if (s.rollNote.move != RollMove::Stayed) {
        std::string& note = s.scratchText;
        note.clear();
        AppendRollNote(note, s.rollNote.move, s.rollNote.start, s.rollNote.dayOff, kind, s.options.dateFormat,
                       s.options.intHyphen, intLanguage);
        w.WriteOutput(note);
    }
    if (s.lngDateDiff != 0 && s.options.intVerbose == 1 && w.DaysSelected()) {
        // A first date computed back from the second (or forward, for a
        // negative difference) is counted from where the computation began.
        const int32_t start = first && s.lngDateDiff < 0 ? s.recSecondDate.Jdn : s.recFirstDate.Jdn;
        AppendCountingNotes(w, s, start);
    }
    w.SetTheFocus();
}

}  // namespace

std::string DayOrDays(int32_t lngNumDays) { return CountWord(lngNumDays, "Day", "Days"); }

std::string MonthOrMonths(int32_t lngNumMonths) { return CountWord(lngNumMonths, "Month", "Months"); }

void AppendWeekday(ComputeWindow& w, const EuroDate& d) {
    w.WriteOutput(", ");
    w.WriteOutput(DayNames(intLanguage, DayOfWeek(d.Jdn)));
}

void AppendCountingNotes(ComputeWindow& w, const ComputeState& s) {
    AppendCountingNotes(w, s, s.recFirstDate.Jdn);
}

void AppendCountingNotes(ComputeWindow& w, const ComputeState& s, int32_t start) {
    w.WriteOutput(", ");
    w.WriteOutput(Translate(s.options.intIncludeFirstDate == 1 ? "including 1st date" : "excluding 1st date",
                             intLanguage));
    if (s.options.intIncludeWeekends == 0) {
        w.WriteOutput(", ");
        if (s.options.daysOff == nullptr) {
            w.WriteOutput(Translate("not counting weekend days", intLanguage));
        } else {
            const DaysOffInForce& off = *s.options.daysOff;
            const int32_t other = start == s.recFirstDate.Jdn ? s.recSecondDate.Jdn : s.recFirstDate.Jdn;
            const int64_t holidays =
                HolidaysInCountedSpan(off, start, other, s.options.intIncludeFirstDate == 1);
            // One buffer a thread, kept from line to line.
            thread_local std::string note;
            note.clear();
            AppendDaysOffCountingNote(note, off, holidays, intLanguage);
            w.WriteOutput(note);
        }
    }
}

void DisplayDateDiff(ComputeWindow& w, ComputeState& s) {
    w.WriteOutput(s.strFirstDateWithCal);
    w.WriteOutput(" ");
    w.WriteOutput(ReportWord("To", true));
    w.WriteOutput(" ");
    w.WriteOutput(s.strSecondDateWithCal);
    w.WriteOutput(" = ");

    std::string& count = s.scratchText;
    count.clear();
    AppendGroupedNumber(count, s.lngDateDiff);
    w.SetFieldText(InputField::DateDiff, count);
    w.WriteOutput(count);
    w.WriteOutput(" ");
    w.WriteOutput(DayOrDays(s.lngDateDiff));
    if (s.options.intVerbose == 1) AppendCountingNotes(w, s);
    AppendBreakdown(w, s);
}

void DisplayFirstDate(ComputeWindow& w, ComputeState& s) { DisplayComputedDate(w, s, true); }

void DisplaySecondDate(ComputeWindow& w, ComputeState& s) { DisplayComputedDate(w, s, false); }
