#include "workdays/holiday_messages.h"

#include "workdays/ics_scan.h"

// The texts name the bounds.
static_assert(MaxCalendarDepth == 32 && MaxCalendarComponents == 100'000 &&
              MaxCalendarProperties == 1'000'000 && MaxEventProperties == 10'000 && MaxLineSemicolons == 32 &&
              IcalKeptValues == 500);

const char* EnglishHolidayMessage(HolidayMessageKind kind) {
    switch (kind) {
        case HolidayMessageKind::FileMissing:
            return "The holiday file was not found; no holidays are used.";
        case HolidayMessageKind::FileUnreadable:
            return "The holiday file cannot be read; no holidays are used.";
        case HolidayMessageKind::FileTooLarge:
            return "The holiday file is larger than 16 MB; no holidays are used.";
        case HolidayMessageKind::NoHolidays:
            return "The holiday file holds no holidays.";
        case HolidayMessageKind::TooManyHolidays:
            return "Too many holidays: the rest of the file was left out.";
        case HolidayMessageKind::MoreMessages:
            return "More lines could not be read from here on.";
        case HolidayMessageKind::LineTooLong:
            return "The line is longer than 1000 characters and was left out.";
        case HolidayMessageKind::NotADate:
            return "Not a date: write YYYY-MM-DD for one day or --MM-DD for every year, then the "
                   "name.";
        case HolidayMessageKind::NoSuchDay:
            return "There is no such day.";
        case HolidayMessageKind::DateOutOfRange:
            return "The date is out of range.";
        case HolidayMessageKind::NotACalendar:
            return "The file is not a readable iCalendar file; no holidays are used.";
        case HolidayMessageKind::CalendarError:
            return "Part of this event could not be read.";
        case HolidayMessageKind::TimedEvent:
            return "The event has a time of day (it is not an all-day event) and was left out.";
        case HolidayMessageKind::NoStartDate:
            return "The event has no start date and was left out.";
        case HolidayMessageKind::RuleNotSupported:
            return "The event repeats by a rule that cannot be followed; it was left out.";
        case HolidayMessageKind::ExceptionsNotApplied:
            return "The event repeats every year; its exceptions are not applied.";
        case HolidayMessageKind::RuleCut:
            return "The event repeats for more than 580 years; only its first 580 years are used.";
        case HolidayMessageKind::CalendarTooDeep:
            return "The file nests components more than 32 deep; no holidays are used.";
        case HolidayMessageKind::TooManyComponents:
            return "The file holds more than 100,000 components (BEGIN lines); no holidays are used.";
        case HolidayMessageKind::TooManyProperties:
            return "The events of the file hold more than 1,000,000 values and parameters; no holidays are "
                   "used.";
        case HolidayMessageKind::EventTooLarge:
            return "The event holds more than 10,000 values and parameters and was left out.";
        case HolidayMessageKind::TooManySemicolons:
            return "The line has more than 32 semicolons (parameters) and was left out.";
        case HolidayMessageKind::TooManyValues:
            return "The line lists more than 500 values; only the first 500 are used.";
        case HolidayMessageKind::StrayEnd:
            return "This END line has no BEGIN before it and was left out.";
        case HolidayMessageKind::MissingEnd:
            return "This component has no END line; it ends with the component around it.";
        case HolidayMessageKind::CalendarCutOff:
            return "The file ends inside this calendar; its events were left out.";
    }
    return "";
}

std::string FormatEnglishHolidayMessage(const HolidayMessage& message) {
    std::string text = EnglishHolidayMessage(message.kind);
    if (message.line <= 0) return text;
    return "Line " + std::to_string(message.line) + ": " + text;
}

void AddHolidayMessage(std::vector<HolidayMessage>& messages, int32_t line, HolidayMessageKind kind) {
    if (messages.size() < MaxHolidayMessages) {
        messages.push_back({line, kind});
    } else if (messages.size() == MaxHolidayMessages) {
        messages.push_back({line, HolidayMessageKind::MoreMessages});
    }
}
