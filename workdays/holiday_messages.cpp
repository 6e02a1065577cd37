#include "workdays/holiday_messages.h"

#include <iterator>

#include "workdays/ics_scan.h"

// The texts name the bounds.
static_assert(MaxCalendarDepth == 32 && MaxCalendarComponents == 100'000 &&
              MaxCalendarProperties == 1'000'000 && MaxEventProperties == 10'000 && MaxLineSemicolons == 32 &&
              IcalKeptValues == 500);

namespace {

using K = HolidayMessageKind;

constexpr HolidayMessageRow kRows[] = {
    {K::FileMissing, true, "The holiday file was not found; no holidays are used."},
    {K::FileUnreadable, true, "The holiday file cannot be read; no holidays are used."},
    {K::FileTooLarge, true, "The holiday file is larger than 16 MB; no holidays are used."},
    {K::NoHolidays, false, "The holiday file holds no holidays."},
    {K::TooManyHolidays, false, "Too many holidays: the rest of the file was left out."},
    {K::MoreMessages, false, "More lines could not be read from here on."},
    {K::LineTooLong, false, "The line is longer than 1000 characters and was left out."},
    {K::NotADate, false,
     "Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the name."},
    {K::NoSuchDay, false, "There is no such day."},
    {K::DateOutOfRange, false, "The date is out of range."},
    {K::NotACalendar, true, "The file is not a readable iCalendar file; no holidays are used."},
    {K::CalendarError, false, "Part of this event could not be read."},
    {K::TimedEvent, false, "The event has a time of day (it is not an all-day event) and was left out."},
    {K::NoStartDate, false, "The event has no start date and was left out."},
    {K::RuleNotSupported, false, "The event repeats by a rule that cannot be followed; it was left out."},
    {K::ExceptionsNotApplied, false, "The event repeats every year; its exceptions are not applied."},
    {K::RuleCut, false, "The event repeats for more than 580 years; only its first 580 years are used."},
    {K::RuleTooLong, false, "Following the event's rule takes too long; the event was left out."},
    {K::TooMuchWork, false, "Following the rules takes too long: the rest of the file was left out."},
    {K::CalendarTooDeep, true, "The file nests components more than 32 deep; no holidays are used."},
    {K::TooManyComponents, true,
     "The file holds more than 100,000 components (BEGIN lines); no holidays are used."},
    {K::TooManyProperties, true,
     "The events of the file hold more than 1,000,000 values and parameters; no holidays are used."},
    {K::EventTooLarge, false, "The event holds more than 10,000 values and parameters and was left out."},
    {K::ParametersTooLong, false,
     "The event has a line whose values and parameters together are too long to read; the event was left out."},
    {K::TooManySemicolons, false, "The line has more than 32 semicolons (parameters) and was left out."},
    {K::TooManyValues, false, "The line lists more than 500 values; only the first 500 are used."},
    {K::StrayEnd, false, "This END line has no BEGIN before it and was left out."},
    {K::MissingEnd, false, "This component has no END line; it ends with the component around it."},
    {K::CalendarCutOff, false, "The file ends inside this calendar; its events were left out."},
    {K::CalendarLibraryMissing, true, "The iCalendar library cannot be loaded; no holidays are used."},
    {K::EasterOffsetTooLarge, false, "A rule may lie at most 999 days from Easter."},
    {K::UnknownKey, false, "Unknown qualifier: the keys are from, until, every, if, observed, clash and kind."},
    {K::BadValue, false, "A qualifier has a value it does not take."},
    {K::RepeatedKey, false, "A qualifier is given twice."},
    {K::NoYears, false, "The first year of the rule is after its last year."},
    {K::EveryWithoutFrom, false, "every= counts the years from the first year: give from= too."},
    {K::WorkingDayMoves, false, "A working day does not move: observed= and kind=working do not go together."},
    {K::NotARule, false,
     "Not a rule: write --MM-DAY-N, --MM-DAY-last, --MM-DD+DAY, --MM-DD-DAY or easter+N (DAY: mon to sun), "
     "then the name."},
    {K::RuleTooMuchWork, false, "Counting with this rule together with the others takes too long; it was left out."},
};

// Each kind once.
constexpr bool KindsDistinct() {
    for (size_t i = 0; i < std::size(kRows); ++i)
        for (size_t j = i + 1; j < std::size(kRows); ++j)
            if (kRows[i].kind == kRows[j].kind) return false;
    return true;
}
static_assert(KindsDistinct(), "one row a kind");

const HolidayMessageRow* Row(HolidayMessageKind kind) {
    for (const HolidayMessageRow& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

std::span<const HolidayMessageRow> HolidayMessageRows() { return kRows; }

const char* EnglishHolidayMessage(HolidayMessageKind kind) {
    const HolidayMessageRow* row = Row(kind);
    return row != nullptr ? row->english : "";
}

bool HolidayFileNotUsed(HolidayMessageKind kind) {
    const HolidayMessageRow* row = Row(kind);
    return row != nullptr && row->fileNotUsed;
}

void AddHolidayMessage(std::vector<HolidayMessage>& messages, int32_t line, HolidayMessageKind kind) {
    if (messages.size() < MaxHolidayMessages) {
        messages.push_back({line, kind});
    } else if (messages.size() == MaxHolidayMessages) {
        messages.push_back({line, HolidayMessageKind::MoreMessages});
    }
}
