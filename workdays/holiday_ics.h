// An iCalendar file (RFC 5545) as calendar programs export it, read with
// libical. Its all-day events are the holidays:
// - an event on dates (DTSTART;VALUE=DATE) is a holiday on each of its days
//   (DTEND, exclusive, or DURATION in days and weeks; one day without, and
//   with a DTEND on or before DTSTART); RDATE dates are instances of it too,
//   and an EXDATE date takes out the instance that begins on it;
// - an event with a time of day is left out with a message, and so is an
//   event without a start date; a cancelled event is left out silently;
// - a rule (RRULE) is followed from DTSTART on, which is always its first
//   instance and counts toward COUNT (recurrence.h says how each part is
//   read). A rule with COUNT or UNTIL gives days of their own; a rule
//   without an end repeats after a whole number of 400-year cycles and
//   becomes a rule of the holiday list from its first day on (one date
//   every year: a yearly holiday), its instances up to its last exception
//   days of their own. A rule that repeats only after more than
//   MaxHolidayCycles cycles, or that the counting cannot lay out beside the
//   others, is left out with a message, and so are rules of other calendar
//   scales;
// - the work of following rules is bounded for each rule and for the file,
//   and so are the days, dates and rule days the file gives
//   (MaxHolidayEntries) and the memory their names take: beyond a bound a
//   message, and the rule, or the rest of the file, is left out.
// The line of a message about an event is where the event begins
// (BEGIN:VEVENT); a line that libical cannot read is named by its own
// number. How the file's components and lines are found, and the bounds
// checked before libical is given any of it: ics_scan.h. libical is loaded
// by the first file that passes them; without it, CalendarLibraryMissing.
#pragma once

#include <string_view>

#include "workdays/holiday_messages.h"

// The first line that is not blank reads BEGIN:VCALENDAR (any case, after
// an optional UTF-8 byte order mark).
bool LooksLikeCalendar(std::string_view text);

HolidayReadResult ReadHolidayCalendar(std::string_view text);
